#pragma once

namespace tw::app::ui {
class TForm1;
}

namespace tw::stats::ui {

// The charts of the window, the frequency course, the history search and the
// tip distribution: creates the chart views and connects every control.
void installStatistics(app::ui::TForm1& form);

} // namespace tw::stats::ui
