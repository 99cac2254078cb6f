#include "core/startup_settings.h"

#include <algorithm>

namespace tw {

namespace {

// Range and fresh position of every spinner of the main window.
constexpr UpDownRange kUpDowns[] = {
    {1, 21, 279, 50},  {2, 21, 279, 250}, {3, 0, 5, 3},     {4, 0, 5, 1},       {5, 0, 5, 1},
    {6, 4, 6, 5},      {7, 1, 30000, 50}, {8, 1, 14, 12},   {9, 0, 5, 0},       {10, 0, 6, 2},
    {11, 0, 5, 2},     {12, 5, 75, 30},   {13, 5, 75, 30},  {14, 5, 75, 20},    {15, 0, 6, 2},
    {16, 0, 6, 2},     {17, 2, 6, 3},     {18, 4, 500, 10}, {19, 1, 8, 1},      {20, 2, 6, 4},
    {21, 4, 500, 100}, {22, 1, 50, 1},    {23, 0, 14, 10},  {24, 90, 200, 110},
};

// The boxes whose both-unchecked state the start-up undoes.
constexpr int kSaturdayBox = 16;
constexpr int kWednesdayBox = 17;

} // namespace

std::span<const UpDownRange> upDownRanges()
{
    return kUpDowns;
}

std::optional<UpDownRange> upDownRange(int number)
{
    for (const UpDownRange& r : kUpDowns)
        if (r.number == number)
            return r;
    return std::nullopt;
}

std::optional<bool> StartupSettings::storedBool(int number) const
{
    const QString name = QStringLiteral("Chekcbox%1").arg(number);
    if (!m_key.exists(name))
        return std::nullopt;
    try {
        return m_key.readBool(name);
    } catch (const SettingsStore::KindError&) {
        return std::nullopt;
    }
}

bool StartupSettings::checkBox(int number, bool fallback) const
{
    if (number == kSaturdayBox || number == kWednesdayBox) {
        // Both boxes start checked; a statistic over no draws at all is
        // never what a stored pair of unchecked boxes meant.
        const bool saturday = storedBool(kSaturdayBox).value_or(true);
        const bool wednesday = storedBool(kWednesdayBox).value_or(true);
        if (!saturday && !wednesday)
            return true;
        return number == kSaturdayBox ? saturday : wednesday;
    }
    return storedBool(number).value_or(fallback);
}

int StartupSettings::upDown(int number) const
{
    const auto range = upDownRange(number);
    if (!range)
        return 0;
    const QString name = QStringLiteral("UpDown%1").arg(number);
    int position = range->position;
    try {
        if (m_key.exists(name))
            position = m_key.readInteger(name);
    } catch (const SettingsStore::KindError&) {
    }
    return std::clamp(position, range->min, range->max);
}

int StartupSettings::radioIndex(const QString& name, int fallback, int itemCount) const
{
    int index = fallback;
    try {
        if (m_key.exists(name))
            index = m_key.readInteger(name);
    } catch (const SettingsStore::KindError&) {
    }
    return index >= 0 && index < itemCount ? index : -1;
}

QString StartupSettings::string(const QString& name, const QString& fallback) const
{
    const auto v = m_key.value(name);
    return v && v->kind == SettingsStore::Kind::String ? v->string : fallback;
}

DayCount StartupSettings::statisticsStart() const
{
    DayCount start = kFirstDrawDay;
    try {
        if (m_key.exists(QStringLiteral("DateTimePicker2")))
            start = wholeDay(m_key.readDate(QStringLiteral("DateTimePicker2")));
    } catch (const SettingsStore::KindError&) {
        start = kFirstDrawDay;
    }
    if (start > m_today - 7 || start < kFirstDrawDay)
        start = kFirstDrawDay;
    return start;
}

} // namespace tw
