#include "draws/draw_display.h"

#include "core/program_texts.h"

#include <QRegularExpression>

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
    d.day = day;

    d.super6Line = head;
    for (const QString& digit : digitTexts(r, false))
        d.super6Line += two + digit;
    d.super6Number = knownSuper6Text(r);

    d.spiel77Line = head;
    for (const QString& digit : digitTexts(r, true))
        d.spiel77Line += two + digit;
    d.spiel77Number = knownSpiel77Text(r);

    d.numbers = numberSlotsOf(r, secondDrawOfDate);

    d.numbersLine = head;
    for (auto n : r.numbers)
        d.numbersLine += two + QString::number(n);
    d.crossSumLine = uiText("draw.cross_sum").arg(r.crossSum());
    if (kRuleChangeDay > day)
        d.numbersLine += QLatin1Char(' ') + uiText("draw.zusatzzahl") + valueText(knownZusatzzahl(r));
    else
        d.numbersLine += QStringLiteral("   ");
    d.numbersLine +=
        QLatin1Char(' ') + uiText("draw.superzahl") + valueText(knownSuperzahl(r, secondDrawOfDate));
    d.drawBarLine = d.numbersLine;
    return d;
}

DrawDisplay drawDisplayAt(const std::vector<DrawRecord>& records, int index)
{
    return drawDisplay(records[static_cast<size_t>(index)], isSecondDrawOfDate(records, index));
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
    // A mark stands after a blank and before its value (a number or the
    // unknown sign).
    for (const auto& [old, now] :
         {std::pair{from.zusatzzahl, to.zusatzzahl}, std::pair{from.superzahl, to.superzahl}}) {
        if (old.isEmpty())
            continue;
        const QRegularExpression mark(QStringLiteral("(?<= )") + QRegularExpression::escape(old) +
                                      QStringLiteral("(?=\\S)"));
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

int acceptedAfter(const DrawSnapshot& snapshot, int position, const DrawKindFilter& filter)
{
    int n = 0;
    for (int i = std::max(position + 1, 0); i < snapshot.size(); ++i)
        if (filter.accepts(snapshot.records[static_cast<size_t>(i)].day()))
            ++n;
    return n;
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
