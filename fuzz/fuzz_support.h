#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tw::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A broken property is a crash for libFuzzer: it keeps the input and stops.
[[noreturn]] inline void fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "property broken: %s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

inline void check(bool ok, const char* what, const QString& detail = {})
{
    if (!ok)
        fail(what, detail);
}

// Inputs made of a few text lines and a binary tail (a draw file) are
// written as the lines, a line "%%", then the tail, so a seed can be put
// together from a real command line and a real piece of the draw file.
struct Sections
{
    QList<QByteArray> lines;
    QByteArray tail;
};

inline Sections splitSections(const QByteArray& input)
{
    Sections s;
    static const QByteArray marker("\n%%\n");
    qsizetype cut = input.startsWith("%%\n") ? 0 : input.indexOf(marker);
    QByteArray head;
    if (cut < 0) {
        head = input;
    } else if (cut == 0 && input.startsWith("%%\n")) {
        s.tail = input.mid(3);
    } else {
        head = input.left(cut);
        s.tail = input.mid(cut + marker.size());
    }
    if (!head.isEmpty())
        s.lines = head.split('\n');
    return s;
}

} // namespace tw::fuzz
