#pragma once

#include "draws/draw_file.h"
#include "support/test_support.h"

#include <QDir>

#include <array>
#include <cstdint>

namespace tw::test {

// The bundled history of data/, read once per test program; empty when it
// cannot be read (a test then fails on its size).
inline const draws::DrawSnapshot& bundledHistory()
{
    static const draws::DrawSnapshot snapshot = [] {
        auto s = draws::readDrawFile(QDir(assetDir()).filePath(QStringLiteral("Zahlen08.dat.bundled")));
        return s ? *s : draws::DrawSnapshot{};
    }();
    return snapshot;
}

// A draw of six numbers and a Zusatzzahl (0: none) on `day`, nothing else.
inline draws::DrawRecord draw(DayCount day, std::array<std::uint8_t, 6> numbers, std::uint8_t zusatz = 0)
{
    draws::DrawRecord r;
    r.date = day;
    r.numbers = numbers;
    r.zusatzzahl = zusatz;
    return r;
}

} // namespace tw::test
