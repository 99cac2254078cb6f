#pragma once

namespace tw::shell::ui {
class TForm1;
}

namespace tw::app::ui {

// Connects every feature's window code to the main window's controls. Runs
// once all windows exist (form.windows() is set).
void installFeatures(tw::shell::ui::TForm1& form);

} // namespace tw::app::ui
