#pragma once

namespace tw::shell::ui {
class TForm1;
struct Windows;
} // namespace tw::shell::ui

namespace tw::app::ui {

using tw::shell::ui::TForm1;
using tw::shell::ui::Windows;

// Connects every feature's window code to the main window's controls. Runs
// once all windows exist (form.windows() is set).
void installFeatures(TForm1& form);

} // namespace tw::app::ui
