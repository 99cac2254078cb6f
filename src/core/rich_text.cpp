#include "core/rich_text.h"

#include <cstdint>

namespace tw {

QByteArray rtfEscaped(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case u'\\':
            out += "\\\\";
            continue;
        case u'{':
            out += "\\{";
            continue;
        case u'}':
            out += "\\}";
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case u'\r':
        case u'\n':
            // A paragraph holds one line; a stray break would start a
            // paragraph of its own in some readers and not in others.
            out += ' ';
            continue;
        default:
            break;
        }
        if (u >= 0x20 && u < 0x7f) {
            out += static_cast<char>(u);
        } else if (u < 0x20 || u == 0x7f) {
            out += ' ';
        } else {
            // \uN takes a signed 16-bit value; "?" is what readers without
            // Unicode show. A surrogate pair is written as its two halves.
            out += "\\u" + QByteArray::number(static_cast<int>(static_cast<std::int16_t>(u))) + '?';
        }
    }
    return out;
}

QByteArray rtfDocument(const QStringList& paragraphs)
{
    QByteArray doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                     "\\viewkind4\\pard\\f0\\fs20 ";
    for (const QString& p : paragraphs)
        doc += rtfEscaped(p) + "\\par\r\n";
    doc += "}\r\n";
    return doc;
}

} // namespace tw
