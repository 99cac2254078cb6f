#include "draws/draw_display.h"

#include "core/program_texts.h"

#include <QRegularExpression>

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

DrawLineWords drawLineWords(DayCount day)
{
    return {shortDayName(day), uiText("draw.zusatzzahl"), uiText("draw.superzahl"), uiText("draw.cross_sum")};
}

QString retranslateDrawLine(const QString& line, const DrawLineWords& from, const DrawLineWords& to)
{
    const QStringList around = from.crossSum.split(QStringLiteral("%1"));
    if (around.size() == 2) {
        const QRegularExpression crossSum(QLatin1Char('^') + QRegularExpression::escape(around[0]) +
                                          QStringLiteral("(\\d+)") + QRegularExpression::escape(around[1]) +
                                          QLatin1Char('$'));
        if (const auto m = crossSum.match(line); m.hasMatch())
            return QString(to.crossSum).replace(QStringLiteral("%1"), m.captured(1));
    }
    if (from.weekday.isEmpty() || !line.startsWith(from.weekday + QLatin1Char(' ')))
        return line;
    QString out = to.weekday + line.mid(from.weekday.size());
    // A mark stands after a blank and before its number.
    for (const auto& [old, now] :
         {std::pair{from.zusatzzahl, to.zusatzzahl}, std::pair{from.superzahl, to.superzahl}}) {
        if (old.isEmpty())
            continue;
        const QRegularExpression mark(QStringLiteral("(?<= )") + QRegularExpression::escape(old) +
                                      QStringLiteral("(?=\\d)"));
        out.replace(mark, now);
    }
    return out;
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
