#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw::app {

// Language files are written by translators on Windows as often as here, so
// their reader accepts what Windows editors save: a byte-order mark decides
// between UTF-8, UTF-16 LE and UTF-16 BE; without one the bytes are UTF-8
// when they are valid UTF-8, else Windows-1252 (the usual "ANSI" of German
// and Western European systems).
QString decodeLanguageText(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);

// Lines split on CR LF or LF. A line break after the last line ends that
// line and adds no empty one; an empty text has no lines.
QStringList splitTextLines(const QString& text);

// The lines of a language file. An unreadable file is an error; callers test
// for presence first because a missing language file is no error.
Result<QStringList> readLanguageLines(const QString& path);

enum class TextEncoding {
    SystemCodePage, // UTF-8 without byte-order mark on this platform
    Utf16LeWithBom, // what the translation files are saved in
};

// Every line followed by CR LF, the line break of the files' Windows origin
// that every reader (ours and Windows editors) takes.
QByteArray encodeTextLines(const QStringList& lines, TextEncoding encoding);
// Written through a temporary file, so a failure leaves an older file whole.
Status writeTextLines(const QString& path, const QStringList& lines, TextEncoding encoding);

} // namespace tw::app
