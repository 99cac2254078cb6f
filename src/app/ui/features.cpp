#include "app/ui/features.h"

#include "app/ui/language_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/windows.h"
#include "core/random.h"
#include "exchange/ui/tip_mail_action.h"

namespace tw::app::ui {

// Each subsystem's window code (draw stepping and update, charts, generator,
// tip check, printing, hand-over, mail, languages) is created here: it finds
// its controls on the form by objectName and connects its handlers. The
// window itself stays free of feature logic.
void installFeatures(TForm1& form)
{
    form.ops.seedRandomFromClock = [] { tw::seedRandomFromClock(); };
    LanguageMenu::install(&form, form.f, form.ops, [&form] { return form.windows()->inCreationOrder(); });
    tw::exchange::ui::TipMailAction::install(form);
}

} // namespace tw::app::ui
