#pragma once

#include <QString>

namespace tw {

// The program folder ("Home") that holds the draw file, language files, tip
// files and reports. Always ends with the platform separator.
//  1. $TIPPWERK_HOME when set (tests, portable use);
//  2. the executable's folder when the assets sit beside it and it is writable
//     (a build tree or an unpacked copy);
//  3. otherwise $XDG_DATA_HOME/Tippwerk, seeded once from the installed assets.
QString resolveHome(const QString& executableDir);

// Where the read-only assets of an installed copy live (language files,
// templates, bundled history): beside the executable in a build tree
// ("data" next to it or in the source tree), else <prefix>/share/tippwerk.
QString assetDir(const QString& executableDir);

// Copies the assets (language files, templates, icons, slip pictures, sound,
// manual, bundled history) into Home: those it lacks, and those whose asset
// is newer than the copy in Home.
void seedHome(const QString& home, const QString& assets);

// Path of the bundled draw history inside an asset folder.
QString bundledHistoryPath(const QString& assets);
// Path of the bundled official archive export (the payouts a first start
// puts into the payout store) inside an asset folder.
QString bundledPayoutsPath(const QString& assets);

// The bundled history a first start makes the draw file: the asset
// folder's, else the copy seeded into Home.
QString firstStartHistory(const QString& executableDir, const QString& home);
// Likewise the bundled archive export whose payouts a first start stores.
QString firstStartPayouts(const QString& executableDir, const QString& home);

// Home with the separator appended when it lacks one.
QString withTrailingSeparator(QString dir);

} // namespace tw
