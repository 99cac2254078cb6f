#include "app/ui/windows.h"

#include "app/ui/features.h"
#include "draws/ui/draw_entry_dialog.h"
#include "exchange/ui/mailer_form.h"
#include "exchange/ui/script_choice_dialog.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/printer_layer.h"
#include "print/ui/slip_page.h"
#include "print/ui/slip_positioning.h"
#include "shell/ui/main_window.h"
#include "tips/ui/number_form.h"

// The windows are the features' own classes: the shell only names them, so
// the list that owns them is completed here, where all of them are known.
namespace tw::shell::ui {

Windows::~Windows()
{
    const QList<QWidget*> all = inCreationOrder();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        delete *it;
}

QList<QWidget*> Windows::inCreationOrder() const
{
    QList<QWidget*> list;
    for (QWidget* w : std::initializer_list<QWidget*>{form1, form5, form3, form4, form6, form8, mailer, vks})
        if (w)
            list << w;
    return list;
}

QWidget* Windows::form5Widget() const
{
    return form5;
}

QWidget* Windows::form6Widget() const
{
    return form6;
}

} // namespace tw::shell::ui

namespace tw::app::ui {

using namespace tw::shell::ui;

std::unique_ptr<Windows> createWindows()
{
    auto windows = std::make_unique<Windows>();
    windows->form1 = new TForm1;
    windows->printers = std::make_unique<tw::print::ui::PrinterLayer>();
    windows->form5 = new tw::print::ui::TForm5(windows->printers.get(), nullptr);
    windows->form3 = new tw::draws::ui::TForm3;
    windows->form4 = new tw::print::ui::TForm4;
    windows->form6 = new tw::tips::ui::TForm6;
    windows->form8 = new tw::print::ui::TForm8;
    windows->form5->setPositioning(windows->form8);
    windows->mailer = new tw::exchange::ui::TMailerForm;
    windows->vks = new tw::exchange::ui::TVKSForm;
    windows->form1->setWindows(windows.get());
    // Features reach the dialogs through form.windows(), so they come last.
    installFeatures(*windows->form1);
    return windows;
}

} // namespace tw::app::ui
