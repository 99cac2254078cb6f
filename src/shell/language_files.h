#pragma once

#include "core/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw::shell {

// File names inside the language folder "land" of the program folder.
inline const QString kLanguageFolder = QStringLiteral("land");
inline const QString kBaseTableName = QStringLiteral("bezeich.txt");

// Home + "land" + separator + fileName; home ends with the separator.
QString languageFilePath(const QString& home, const QString& fileName);
// The base caption table of a program folder, Home + "land/bezeich.txt".
QString baseTablePath(const QString& home);

// The lines of one language file, in whatever encoding a Windows editor
// saved it (core/legacy_text.h). An unreadable file is an error; callers
// test for presence first because a missing language file is no error.
Result<QStringList> readLanguageLines(const QString& path);

// Every file of one language, read from the folder of the base table.
// Files that do not exist stay nullopt: a switch then leaves what they would
// replace as it is.
struct LanguageFiles
{
    bool baseTableFound = false;            // false: the switch changes nothing
    QStringList baseTable;                  // "bezeich.txt"
    std::optional<QStringList> translation; // "bezeich.txt." + code
    std::optional<QStringList> radio1;      // "Radio1.txt." + code: RadioGroup1
    std::optional<QStringList> radio2;      // "Radio2.txt." + code: RadioGroup2
    std::optional<QStringList> radio3;      // "Radio3.txt." + code: RadioGroup3 and RadioGroup4
    // The radio groups of the other windows, which the message and caption
    // tables have no place for:
    std::optional<QStringList> radio4;   // "Radio4.txt." + code: RadioGroup1 of Form5 (slip kinds)
    std::optional<QStringList> radio5;   // "Radio5.txt." + code: RadioGroup1 of Form8 (basic layout)
    std::optional<QStringList> messages; // "meldungen.txt." + code: the message table
    // "texte.txt." + code: the program's own texts (core/program_texts.h)
    std::optional<QHash<QString, QString>> programTexts;
};

// Reads the files of language `code` beside baseTableFile. A file that
// exists but cannot be read is an error (and nothing is applied).
Result<LanguageFiles> readLanguageFiles(const QString& baseTableFile, const QString& code);

} // namespace tw::shell
