#include "draws/draw_display.h"

namespace tw::draws {

QStringList digitTexts(const DrawRecord& record, bool spiel77)
{
    const bool known = spiel77 ? spiel77Known(record) : super6Known(record);
    const std::uint8_t* digits = spiel77 ? record.spiel77.data() : record.super6.data();
    const int count = spiel77 ? 7 : 6;
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << (known ? QString::number(digits[i]) : QString(QChar(kUnknownSign)));
    return texts;
}

DrawDisplay drawDisplay(const DrawRecord& r, bool secondDrawOfDate)
{
    DrawDisplay d;
    const DayCount day = r.day();
    const QString head = formatDrawDate(day) + QStringLiteral("  ");
    const QString two = QStringLiteral("  ");
    d.datum1 = day;

    d.label77 = head;
    for (const QString& digit : digitTexts(r, false))
        d.label77 += two + digit;
    d.super6Zahl = knownSuper6Text(r);

    d.label79 = head;
    for (const QString& digit : digitTexts(r, true))
        d.label79 += two + digit;
    d.spiel77Zahl = knownSpiel77Text(r);

    d.zahl = zahlOf(r, secondDrawOfDate);

    d.label29 = head;
    for (auto n : r.numbers)
        d.label29 += two + QString::number(n);
    d.label13 = QStringLiteral("QS: ") + QString::number(r.crossSum());
    if (kRuleChangeDay > day)
        d.label29 += QStringLiteral(" Z:") + valueText(knownZusatzzahl(r));
    else
        d.label29 += QStringLiteral("   ");
    d.label29 += QStringLiteral(" S:") + valueText(knownSuperzahl(r, secondDrawOfDate));
    d.label35 = d.label29;
    return d;
}

DrawDisplay drawDisplayAt(const std::vector<DrawRecord>& records, int index)
{
    return drawDisplay(records[static_cast<size_t>(index)], isSecondDrawOfDate(records, index));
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
