#pragma once

namespace tw::shell::ui {
class TForm1;
}

namespace tw::stats::ui {

// The charts of the window, the frequency course, the history search and the
// tip distribution: creates the chart views and connects every control.
void installStatistics(shell::ui::TForm1& form);

} // namespace tw::stats::ui
