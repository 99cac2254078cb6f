#include "tips/tip_editing.h"

#include "core/messages.h"

#include <limits>

namespace tw::tips {

void emptyUnlockedRows(TipRows& rows)
{
    for (int r = 1; r <= kRowCount; ++r) {
        if (rows.row(r).locked)
            continue;
        rows.writeRow(r, Tip{});
        rows.setCrossSum(r, 0);
    }
}

std::vector<int> rowsToEmpty(const std::array<bool, kRowCount>& locked)
{
    std::vector<int> out;
    for (int r = 1; r <= kRowCount; ++r)
        if (!locked[r - 1])
            out.push_back(r);
    return out;
}

std::vector<int> preselectedNumbers(const std::array<QString, 6>& fields)
{
    std::vector<int> out;
    for (const QString& text : fields) {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok || v < 1 || v > 49 || QString::number(v) != text)
            break;
        out.push_back(v);
    }
    return out;
}

std::array<QString, 6> fieldsAfterEdit(const std::array<QString, 6>& before,
                                       const std::array<bool, 49>& ticked)
{
    std::array<QString, 6> after = before;
    int field = 0;
    for (int n = 1; n <= 49 && field < 6; ++n)
        if (ticked[n - 1])
            after[field++] = QString::number(n);
    return after;
}

QString glueckszahlTitle(const QStringList& messages)
{
    return messageAt(messages, 30) + QStringLiteral(" (1-99999999)?");
}

QString glueckszahlPrompt(const QStringList& messages)
{
    return messageAt(messages, 31);
}

std::optional<std::int32_t> parseGlueckszahl(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

GlueckszahlOutcome setGlueckszahl(RandomSource& random, const QStringList& messages, const AskText& ask,
                                  GlueckszahlCancel onCancel)
{
    const QString proposal = QString::number(random.below(99999));
    const std::optional<QString> answer =
        ask ? ask(glueckszahlTitle(messages), glueckszahlPrompt(messages), proposal) : std::nullopt;
    GlueckszahlOutcome out;
    if (!answer && onCancel == GlueckszahlCancel::Abandon) {
        out.cancelled = true;
        return out;
    }
    const auto seed = parseGlueckszahl(answer.value_or(proposal));
    if (!seed) {
        out.error = messageAt(messages, 34);
        return out;
    }
    random.setSeed(*seed);
    out.seeded = true;
    out.seed = *seed;
    return out;
}

} // namespace tw::tips
