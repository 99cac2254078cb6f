#pragma once

#include "core/date.h"
#include "core/result.h"
#include "core/tip_grid.h"
#include "exchange/handover_play.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace tw::exchange {

// Replaces every occurrence of `search` in `buffer`, ignoring case. The
// search goes on right after each inserted text, so a replacement that
// contains the search text is never replaced again. Returns the number of
// replacements.
int replaceAll(QString& buffer, const QString& search, const QString& replacement);

// What the placeholders of a click-script template stand for: the tip grid
// and the choices of the print dialog when it closed.
struct ClickScriptInput
{
    TipGrid grid;
    HandOverPlay play;
    std::array<QString, 7> losDigits; // texts of the seven slip-number digit fields
};

inline const QString kTipFilePlaceholder = QStringLiteral("[TIPPDATEI]");
inline const QString kReadyMessage =
    QStringLiteral("Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!");

// Every placeholder but "[TIPPDATEI]" with its text: "[Z1_1]" … "[Z6_1]", row by row to row 14, then the
// message, the days, the games and the seven slip-number digits.
std::vector<std::pair<QString, QString>> placeholderTexts(const ClickScriptInput& input);

struct FilledScript
{
    QString text;
    bool tipFileNeeded = false; // the template asked for the tip file
};
// Fills a template in one pass: `tipFilePath` replaces "[TIPPDATEI]", and
// no inserted text is searched for placeholders again. The caller writes
// the tip file when tipFileNeeded is set (the template itself asked).
FilledScript fillClickScript(QString templateText, const ClickScriptInput& input, const QString& tipFilePath);

// Home/Script: where the templates live.
QString clickScriptFolder(const QString& home);
// The template chosen when none was stored yet.
QString defaultClickScriptPath(const QString& home);
// Full paths of the "*.vks" files (not folders) in Home/Script, in the order
// the file system lists them.
QStringList clickScriptTemplates(const QString& home);
// Home/Tipps/yyyymmdd.vks for today.
QString filledScriptPath(const QString& home, DayCount today);

// A template as text: UTF-8, or Windows-1252 for one written on Windows.
Result<QString> readClickScriptTemplate(const QString& path);
// Writes the filled script (UTF-8), creating Home/Tipps when it is missing.
Status writeFilledScript(const QString& path, const QString& text);

} // namespace tw::exchange
