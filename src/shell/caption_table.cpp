#include "shell/caption_table.h"

namespace tw::shell {

std::optional<int> findCaptionEntry(const std::vector<CaptionKey>& entries, const QString& owner,
                                    const QString& component, int start)
{
    const int first = std::max(start, 0);
    const int count = static_cast<int>(entries.size());
    for (int i = first; i < count && i < first + kCaptionSearchWindow; ++i) {
        const CaptionKey& key = entries[static_cast<size_t>(i)];
        if (key.owner.trimmed() == owner && key.component.trimmed() == component)
            return i;
    }
    return std::nullopt;
}

CaptionTable::CaptionTable(QStringList baseLines, std::optional<QStringList> translationLines)
    : m_base(std::move(baseLines)), m_translation(std::move(translationLines))
{
    const qsizetype count = (m_base.size() + 4) / 5;
    m_keys.reserve(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        m_keys.push_back({baseLine(5 * i), baseLine(5 * i + 1)});
}

QString CaptionTable::baseLine(qsizetype n) const
{
    return n < m_base.size() ? m_base.at(n) : QString();
}

CaptionTexts CaptionTable::texts(int entry) const
{
    const qsizetype i = entry;
    if (m_translation) {
        const auto line = [&](qsizetype n) {
            return n < m_translation->size() ? m_translation->at(n) : QString();
        };
        return {line(2 * i), line(2 * i + 1), std::nullopt};
    }
    return {baseLine(5 * i + 2), baseLine(5 * i + 3), baseLine(5 * i + 4)};
}

QStringList baseTableLines(const std::vector<CaptionEntry>& entries)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(entries.size()) * 5);
    for (const CaptionEntry& e : entries)
        lines << e.owner << e.component << e.caption << e.hint << QString::number(e.charset);
    return lines;
}

QStringList translationLines(const std::vector<CaptionEntry>& entries)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(entries.size()) * 2);
    for (const CaptionEntry& e : entries)
        lines << e.caption << e.hint;
    return lines;
}

bool readsAsNumber(const QString& text)
{
    // [blanks] [sign] digits [, digits] [E [sign] digits] [blanks], with at
    // least one digit before the exponent; no thousands separators.
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 128)
            ++i;
        return i - from;
    };
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype mantissa = digits();
    if (i < n && t.at(i) == QLatin1Char(',')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

std::optional<int> parseCharset(const QString& line)
{
    bool ok = false;
    const int value = line.trimmed().toInt(&ok, 10);
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

} // namespace tw::shell
