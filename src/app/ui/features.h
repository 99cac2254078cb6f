#pragma once

namespace tw::app::ui {

class TForm1;

// Connects every feature's window code to the main window's controls. Runs
// once all windows exist (form.windows() is set).
void installFeatures(TForm1& form);

} // namespace tw::app::ui
