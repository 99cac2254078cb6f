#pragma once

#include "core/date.h"
#include "core/result.h"
#include "core/settings_store.h"
#include "core/tip_grid.h"
#include "draws/draw_file.h"
#include "print/slip_number.h"
#include "stats/stats_params.h"

#include <QString>

#include <array>
#include <functional>

namespace tw::exchange {

// The main window's settings a hand-over follows, as a start of the program
// leaves them in its controls (StartupSettings).
struct HandOverRules
{
    int superzahlOption = 0;      // "Superzahl Option"
    int slipNumberLevel = 3;      // "Super6, Spiel77 und Gluecksspirale Option"
    bool excludeRecent = false;   // "Superzahlen der letzten Ziehungen nicht verwenden"
    int recentDraws = 1;          // ... of the last this many draws
    bool renewSlipNumber = true;  // "Schein Nr. automatisch erzeugen beim Abgeben"
    int tipCount = 12;            // rows handed over
    QString portal;               // Lottoportal: "Lottoland" or "Lottohelden"
    DayCount statisticsStart = 0; // start of the statistics window
    bool saturday = true;         // "Samstag Ziehungen"
    bool wednesday = true;        // "Mittwoch Ziehungen"

    static HandOverRules load(const SettingsStore::Key& key, DayCount today);
};

// The statistics window the Superzahl choice reads: the stored window up to
// the draw shown (the newest).
stats::StatsParams superzahlWindow(const HandOverRules& rules, const draws::DrawSnapshot& history);

// The Superzahl digit of a new slip by the Superzahl option (chosen as the
// print preparation chooses it). `chart(true)` gives the frequency chart,
// `chart(false)` the overdue chart; each is asked for only when the option
// needs it, as the window presses the buttons behind them.
using SuperzahlChart = std::function<std::array<double, 10>(bool frequency)>;
int handOverSuperzahl(int option, bool excludeRecent, int recentDraws, const SuperzahlChart& chart,
                      const print::RandomSource& random);

// A new slip number for a hand-over (print::handOverSlipStart says when
// one is made): the Superzahl digit by the Superzahl option, then a number
// at the strictness level; with Glücksspirale played (`glueck`) it is
// checked with the service.
print::SlipDigits newHandOverSlipNumber(const HandOverRules& rules, bool glueck,
                                        const draws::DrawSnapshot& history, const print::RandomSource& random,
                                        print::GlueckChecker* checker);

} // namespace tw::exchange
