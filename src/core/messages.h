#pragma once

#include <QString>
#include <QStringList>

namespace tw {

// The numbered run-time texts of the program (the hidden memo of the main
// window holds the live copy; a language switch replaces it as a whole).
// Index = message number; 27, 35, 52 and 53 are reserved and empty.
constexpr int kMessageCount = 56;
QStringList defaultMessageTable();

// Line n of a table as it stands, or an empty text when the table is short.
inline QString messageAt(const QStringList& table, int n)
{
    return (n >= 0 && n < table.size()) ? table.at(n) : QString();
}

} // namespace tw
