#pragma once

#include "core/date.h"

#include <QList>

#include <functional>
#include <memory>

class QWidget;

namespace tw {
class SettingsStore;
}

namespace tw::print::ui {
class PrinterLayer;
class TForm5;
class TForm4;
class TForm8;
} // namespace tw::print::ui
namespace tw::draws::ui {
class TForm3;
}
namespace tw::tips::ui {
class TForm6;
}
namespace tw::exchange::ui {
class TMailerForm;
class TVKSForm;
} // namespace tw::exchange::ui

namespace tw::shell::ui {

class TForm1;

// The program's windows. The program creates them (app/ui/windows.h) once at start, in this order, and
// live until the program ends; the dialogs belong to the program, not to
// the main window, and are deleted in reverse order.
struct Windows
{
    TForm1* form1 = nullptr;
    tw::print::ui::TForm5* form5 = nullptr;
    tw::draws::ui::TForm3* form3 = nullptr;
    tw::print::ui::TForm4* form4 = nullptr;
    tw::tips::ui::TForm6* form6 = nullptr;
    tw::print::ui::TForm8* form8 = nullptr;
    tw::exchange::ui::TMailerForm* mailer = nullptr;
    tw::exchange::ui::TVKSForm* vks = nullptr;
    // The printers and papers the print settings window chooses from.
    std::unique_ptr<tw::print::ui::PrinterLayer> printers;
    // The program's settings and clock, set by Program once the windows
    // exist; features that write settings outside start-up and shutdown
    // (the print dialog's confirmation) or need today's date read them here.
    SettingsStore* store = nullptr;
    std::function<DayCount()> today;

    Windows() = default;
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
    ~Windows();

    // All eight, in creation order (a language switch walks them so).
    QList<QWidget*> inCreationOrder() const;
    QWidget* form5Widget() const;
    QWidget* form6Widget() const;
};

} // namespace tw::shell::ui
