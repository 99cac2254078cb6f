#include "draws/draw_display.h"

#include "core/program_texts.h"

namespace tw::draws {

DrawDisplay drawDisplay(const DrawRecord& r)
{
    DrawDisplay d;
    const DayCount day = r.day();
    const QString head = formatDrawDate(day) + QStringLiteral("  ");
    const QString two = QStringLiteral("  ");
    d.datum1 = day;

    d.label77 = head;
    for (auto digit : r.super6)
        d.label77 += two + QString::number(digit);
    d.super6Zahl = r.super6Text();

    d.label79 = head;
    for (auto digit : r.spiel77)
        d.label79 += two + QString::number(digit);
    d.spiel77Zahl = r.spiel77Text();

    for (int i = 0; i < 6; ++i)
        d.zahl[static_cast<size_t>(i + 1)] = r.numbers[static_cast<size_t>(i)];
    d.zahl[7] = r.zusatzzahl;
    d.zahl[8] = r.superzahl;

    d.label29 = head;
    for (auto n : r.numbers)
        d.label29 += two + QString::number(n);
    d.label13 = uiText("draw.cross_sum").arg(r.crossSum());
    if (kRuleChangeDay > day)
        d.label29 += QLatin1Char(' ') + uiText("draw.zusatzzahl") + QString::number(r.zusatzzahl);
    else
        d.label29 += QStringLiteral("   ");
    d.label29 += QLatin1Char(' ') + uiText("draw.superzahl") + QString::number(r.superzahl);
    d.label35 = d.label29;
    return d;
}

StepResult stepPrevious(const DrawSnapshot& snapshot, int position, const DrawKindFilter& filter)
{
    if (snapshot.empty())
        return {0, false};
    int p = clampPosition(snapshot, std::max(position - 1, 0));
    while (p > 0 && !filter.accepts(snapshot.records[static_cast<size_t>(p)].day()))
        --p;
    return {p, true};
}

StepResult stepNext(const DrawSnapshot& snapshot, int position, const DrawKindFilter& filter)
{
    if (snapshot.empty())
        return {0, false};
    const int last = snapshot.size() - 1;
    int p = clampPosition(snapshot, position + 1);
    while (p < last && !filter.accepts(snapshot.records[static_cast<size_t>(p)].day()))
        ++p;
    if (!filter.accepts(snapshot.records[static_cast<size_t>(p)].day())) {
        while (p > 0 && !filter.accepts(snapshot.records[static_cast<size_t>(p)].day()))
            --p;
    }
    return {p, true};
}

} // namespace tw::draws
