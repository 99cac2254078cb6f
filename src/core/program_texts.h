#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QString>

#include <string_view>

namespace tw {

// The program's own texts: status lines, questions, reports and captions
// that the numbered message table has no place for. Each text has a stable
// key ("update.unreachable"); the German table is built into the program,
// the other languages come from "land/texte.txt.<code>" and are loaded by a
// language switch. A key that the loaded language lacks shows its German
// text, a key no table knows shows the key itself (so a typo is visible).
//
// File layout: UTF-8 (a byte-order mark is allowed), one "key=text" a line,
// blank lines and lines starting with "#" ignored; in a text "\n" is a line
// break and "\\" a backslash. Placeholders are Qt's %1, %2, ...
QString uiText(std::string_view key);

// The name of a language's file inside the language folder.
QString programTextsFileName(const QString& code);

// Parses the file layout above; an error names the line.
Result<QHash<QString, QString>> parseProgramTexts(const QByteArray& bytes);

// Replaces the current language's texts; German fills what they lack.
void setProgramTexts(QHash<QString, QString> texts);
// Back to the built-in German table.
void useGermanProgramTexts();

// The locale of the language shown: the decimal sign of the numbers in the
// charts and the like. German until a switch chooses another language.
QLocale programLocale();
void setProgramLocale(const QLocale& locale);

// The built-in German table (every key the program knows).
const QHash<QString, QString>& germanProgramTexts();

} // namespace tw
