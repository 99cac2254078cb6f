#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw {

// A rich-text document of plain paragraphs, one per line, in the program's
// font. Only 7-bit characters are written: backslash and braces are escaped,
// everything else outside ASCII becomes a Unicode control word, so the file
// reads the same in every word processor whatever its code page.
QByteArray rtfDocument(const QStringList& paragraphs);

// One text escaped for the body of a rich-text document.
QByteArray rtfEscaped(const QString& text);

} // namespace tw
