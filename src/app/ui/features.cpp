#include "app/ui/features.h"

#include "core/random.h"
#include "draws/ui/archive_import_actions.h"
#include "draws/ui/draw_database_actions.h"
#include "draws/ui/draw_stepping.h"
#include "evaluation/ui/tip_check.h"
#include "exchange/ui/online_handover_actions.h"
#include "exchange/ui/tip_file_wiring.h"
#include "exchange/ui/tip_mail_action.h"
#include "popularity/ui/popularity_feature.h"
#include "print/ui/slip_print_wiring.h"
#include "shell/ui/language_menu.h"
#include "shell/ui/main_window.h"
#include "shell/ui/windows.h"
#include "stats/ui/payout_chart.h"
#include "stats/ui/statistics_feature.h"
#include "tips/ui/analysis_actions.h"
#include "tips/ui/tip_generator.h"

namespace tw::app::ui {

using namespace tw::shell;
using namespace tw::shell::ui;

// Each subsystem's window code (draw stepping and update, charts, generator,
// tip check, printing, hand-over, mail, languages) is created here: it finds
// its controls on the form by objectName and connects its handlers. The
// window itself stays free of feature logic.
void installFeatures(TForm1& form)
{
    form.ops.seedRandomFromClock = [] { tw::seedRandomFromClock(); };
    tw::tips::ui::installTipGeneration(form);
    tw::draws::ui::installDrawDatabase(form);
    tw::draws::ui::installArchiveImport(form);
    tw::stats::ui::installStatistics(form);
    tw::stats::ui::installPayoutChart(form);
    tw::evaluation::ui::installTipCheck(form);
    tw::popularity::ui::installPopularity(form);
    tw::draws::ui::installDrawStepping(form);
    tw::exchange::ui::OnlineHandOverActions::install(form);
    tw::exchange::ui::installTipFiles(form);
    tw::print::ui::installSlipPrinting(form);
    tw::tips::ui::installAnalyses(form);
    LanguageMenu::install(&form, form.f, form.ops, [&form] { return form.windows()->inCreationOrder(); });
    tw::exchange::ui::TipMailAction::install(form);
}

} // namespace tw::app::ui
