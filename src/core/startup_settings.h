#pragma once

#include "core/date.h"
#include "core/settings_store.h"

#include <QString>

#include <optional>
#include <span>

namespace tw {

// A spinner of the main window ("UpDown" + number): its range and the
// position of a fresh installation. The window builds its spinners from
// this table, and every reader of stored values outside the window clamps
// with it, so both see the same values.
struct UpDownRange
{
    int number;
    int min;
    int max;
    int position;
};
std::span<const UpDownRange> upDownRanges();
std::optional<UpDownRange> upDownRange(int number);

// The stored settings as a start of the program leaves them in its
// controls, for readers without the window (the command line):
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

    bool checkBox(int number, bool fallback) const;
    int upDown(int number) const;
    int radioIndex(const QString& name, int fallback, int itemCount) const;
    QString string(const QString& name, const QString& fallback) const;
    DayCount statisticsStart() const;

private:
    std::optional<bool> storedBool(int number) const;

    const SettingsStore::Key& m_key;
    DayCount m_today;
};

} // namespace tw
