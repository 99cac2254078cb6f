#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw {

// Text files that may come from a Windows copy of the program: an optional
// UTF-8 byte order mark is dropped; bytes that are not valid UTF-8 are read
// as Windows-1252, the code page those copies wrote.
QString decodeLegacyText(const QByteArray& bytes);

// Splits text into lines ended by CR LF, LF or a lone CR. A final line end
// does not start another (empty) line.
QStringList splitLines(const QString& text);

} // namespace tw
