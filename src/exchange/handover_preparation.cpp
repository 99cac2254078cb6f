#include "exchange/handover_preparation.h"

#include "core/messages.h"
#include "core/startup_settings.h"
#include "exchange/basket_link.h"
#include "stats/digit_stats.h"

namespace tw::exchange {

HandOverRules HandOverRules::load(const SettingsStore::Key& key, DayCount today)
{
    const StartupSettings stored(key, today);
    HandOverRules r;
    r.superzahlOption = stored.radioIndex(kSuperzahlOptionValue, 3);
    r.slipNumberLevel = stored.radioIndex(kSlipNumberOptionValue, 5);
    r.excludeRecent = stored.checkBox(33);
    r.recentDraws = stored.upDown(19);
    r.renewSlipNumber = stored.checkBox(36);
    r.tipCount = stored.upDown(8);
    // The portal choice holds two items; another stored text selects none
    // of them and the first stays.
    const QString portal = stored.string(kPortalChoiceValue);
    r.portal = portal == kRedirectPortal ? kRedirectPortal : kDefaultPortal;
    r.statisticsStart = stored.statisticsStart();
    r.saturday = stored.checkBox(16);
    r.wednesday = stored.checkBox(17);
    return r;
}

stats::StatsParams superzahlWindow(const HandOverRules& rules, const draws::DrawSnapshot& history)
{
    stats::StatsParams p;
    p.start = rules.statisticsStart;
    p.end = history.empty() ? rules.statisticsStart : history.records.back().day();
    p.saturday = rules.saturday;
    p.wednesday = rules.wednesday;
    p.messages = defaultMessageTable();
    return p;
}

int handOverSuperzahl(int option, bool excludeRecent, int recentDraws, const SuperzahlChart& chart,
                      const print::RandomSource& random)
{
    print::SuperzahlChoice choice;
    choice.option = option;
    choice.exclude = excludeRecent && option != 2;
    choice.recent = recentDraws;
    std::array<double, 10> frequency{}, outstanding{};
    if (choice.option == 1)
        frequency = chart(true);
    if (choice.option == 2 || choice.exclude)
        outstanding = chart(false);
    return print::chooseSuperzahl(choice, frequency, outstanding, random);
}

print::SlipDigits newHandOverSlipNumber(const HandOverRules& rules, bool glueck,
                                        const draws::DrawSnapshot& history, const print::RandomSource& random,
                                        print::GlueckChecker* checker)
{
    const stats::StatsParams window = superzahlWindow(rules, history);
    print::SlipNumberRequest generate;
    generate.superzahl = handOverSuperzahl(
        rules.superzahlOption, rules.excludeRecent, rules.recentDraws,
        [&](bool frequency) { return stats::superzahlValues(history, window, frequency); }, random);
    generate.level = rules.slipNumberLevel;
    generate.glueck = glueck;
    return print::generateSlipNumber(history, generate, random, checker).digits;
}

} // namespace tw::exchange
