#pragma once

#include "core/date.h"
#include "core/settings_store.h"
#include "core/settings_table.h"

#include <QString>

#include <optional>

namespace tw {

// The stored settings as a start of the program leaves them in its
// controls, for readers without the window (the command line, the
// hand-over); defaults, kinds and ranges are the settings table's:
//  - a spinner takes a stored position clamped into its range;
//  - "Samstag Ziehungen" and "Mittwoch Ziehungen" are both checked when the
//    settings hold both unchecked;
//  - the statistics start is the first draw when it is missing, unreadable,
//    before the first draw or within the last seven days;
//  - a radio group index outside the group's items selects nothing (-1).
// A value of another kind than expected keeps the default.
class StartupSettings
{
public:
    StartupSettings(const SettingsStore::Key& key, DayCount today) : m_key(key), m_today(today) {}

    bool checkBox(int number) const;
    int upDown(int number) const;
    int radioIndex(const QString& name, int itemCount) const;
    QString string(const QString& name) const;
    DayCount statisticsStart() const;

private:
    const SettingsStore::Key& m_key;
    DayCount m_today;
};

// The statistics start a start of the program shows for a stored value
// (nullopt: none or unreadable): the first draw for none, for a date before
// the first draw and for one within the seven days before today.
DayCount statisticsStartFor(std::optional<double> stored, DayCount today);

} // namespace tw
