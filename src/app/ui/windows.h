#pragma once

#include "shell/ui/windows.h"

#include <memory>

namespace tw::app::ui {

// Creates the windows in program order, hands the main window its pointer to
// them and installs every feature on them.
std::unique_ptr<tw::shell::ui::Windows> createWindows();

} // namespace tw::app::ui
