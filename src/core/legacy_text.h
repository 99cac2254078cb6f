#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tw {

// Text files as the Windows copies of the program, their users' editors and
// this program write them, read and written in one place.

// Windows-1252, the "ANSI" code page of German and Western European Windows.
// It differs from Latin-1 in 0x80..0x9F only; the five bytes it leaves
// undefined there (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1 controls of
// the same value, as Windows reads them, so every byte reads and writes back
// unchanged.
QString decodeWindows1252(QByteArrayView bytes);
// Nothing when the text holds a character the code page has no byte for.
std::optional<QByteArray> encodeWindows1252(QStringView text);

// Text a Windows copy or a Windows editor may have written: a byte-order
// mark decides between UTF-8, UTF-16 LE and UTF-16 BE; without one (and
// after a UTF-8 mark) the bytes are UTF-8 when they are valid UTF-8, else
// Windows-1252. The mark is not part of the text.
QString decodeLegacyText(QByteArrayView bytes);

// The formats read as lines. All of them end a line at CR LF and at LF; the
// rule for a lone CR differs, see splitLines.
enum class TextFormat {
    LanguageFile,  // land/bezeich.txt and its translations, radio and message files
    ValueList,     // .hlw, line n the weight of number n
    MailIni,       // the mail window's INI file
    SettingsFile,  // settings.reg, a registry export
    DrawCsv,       // tippwerk-cli import-csv
    ProgramTexts,  // land/texte.txt.<code>
    TipFile,       // .hlt, saved tips and hand-over files
    ArchiveExport, // the official archive export
    ServiceAnswer, // the number service's text answers
};

// True when a lone CR ends a line of the format.
bool loneCrEndsLine(TextFormat format);

// The lines of a text: CR LF and LF end a line, and a lone CR where the
// format says so (elsewhere it is a character of the line). A line break
// after the last line ends that line and adds no empty one; an empty text
// has no lines.
QStringList splitLines(QStringView text, TextFormat format);

// decodeLegacyText, then splitLines.
QStringList readLegacyLines(QByteArrayView bytes, TextFormat format);
// The lines of a file; one that cannot be opened or read is an error naming
// it.
Result<QStringList> readLegacyFile(const QString& path, TextFormat format);

enum class TextEncoding {
    SystemCodePage, // UTF-8 without byte-order mark on this platform
    Utf16LeWithBom, // what translators on Windows edit
};

// Every line followed by CR LF, the line break of the files' Windows origin
// that every reader (ours and Windows editors) takes.
QByteArray encodeTextLines(const QStringList& lines, TextEncoding encoding);
// Written through a temporary file, so a failure leaves an older file whole.
Status writeTextLines(const QString& path, const QStringList& lines, TextEncoding encoding);

} // namespace tw
