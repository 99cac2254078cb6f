#include "core/startup_settings.h"

#include <algorithm>

namespace tw {

namespace {

// The boxes whose both-unchecked state the start-up undoes.
constexpr int kSaturdayBox = 16;
constexpr int kWednesdayBox = 17;

} // namespace

bool StartupSettings::checkBox(int number) const
{
    const settings::Setting* setting = settings::find(checkBoxValue(number));
    if (!setting)
        return false;
    if (number == kSaturdayBox || number == kWednesdayBox) {
        // Both boxes start checked; a statistic over no draws at all is
        // never what a stored pair of unchecked boxes meant.
        const bool saturday =
            settings::valueOrFallback(m_key, settings::at(checkBoxValue(kSaturdayBox))).toBool();
        const bool wednesday =
            settings::valueOrFallback(m_key, settings::at(checkBoxValue(kWednesdayBox))).toBool();
        if (!saturday && !wednesday)
            return true;
        return number == kSaturdayBox ? saturday : wednesday;
    }
    return settings::valueOrFallback(m_key, *setting).toBool();
}

int StartupSettings::upDown(int number) const
{
    const settings::Setting* setting = settings::find(upDownValue(number));
    return setting ? settings::valueOrFallback(m_key, *setting).toInt() : 0;
}

int StartupSettings::radioIndex(const QString& name, int itemCount) const
{
    const int index = settings::valueOrFallback(m_key, settings::at(name)).toInt();
    return index >= 0 && index < itemCount ? index : -1;
}

QString StartupSettings::string(const QString& name) const
{
    return settings::valueOrFallback(m_key, settings::at(name)).toString();
}

DayCount StartupSettings::statisticsStart() const
{
    std::optional<double> stored;
    try {
        if (auto value = settings::read(m_key, settings::at(kStatisticsStartValue)))
            stored = value->toDouble();
    } catch (const SettingsStore::KindError&) {
    }
    return statisticsStartFor(stored, m_today);
}

DayCount statisticsStartFor(std::optional<double> stored, DayCount today)
{
    const DayCount start = stored ? wholeDay(*stored) : kFirstDrawDay;
    return start > today - 7 || start < kFirstDrawDay ? kFirstDrawDay : start;
}

} // namespace tw
