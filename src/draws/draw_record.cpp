#include "draws/draw_record.h"

#include <cstring>

namespace tw::draws {

int DrawRecord::crossSum() const
{
    int sum = 0;
    for (auto n : numbers)
        sum += n;
    return sum;
}

static QString digitsText(const std::uint8_t* digits, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::number(digits[i]);
    return text;
}

QString DrawRecord::spiel77Text() const { return digitsText(spiel77.data(), 7); }
QString DrawRecord::super6Text() const { return digitsText(super6.data(), 6); }

void encodeRecord(const DrawRecord& r, char* out)
{
    static_assert(sizeof(double) == 8);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &r.date, 8);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
    for (int i = 0; i < 6; ++i)
        out[8 + i] = static_cast<char>(r.numbers[static_cast<size_t>(i)]);
    out[14] = static_cast<char>(r.zusatzzahl);
    out[15] = static_cast<char>(r.superzahl);
    for (int i = 0; i < 7; ++i)
        out[16 + i] = static_cast<char>(r.spiel77[static_cast<size_t>(i)]);
    for (int i = 0; i < 6; ++i)
        out[23 + i] = static_cast<char>(r.super6[static_cast<size_t>(i)]);
    out[29] = out[30] = out[31] = 0;
}

QByteArray encodeRecord(const DrawRecord& record)
{
    QByteArray bytes(DrawRecord::kSize, '\0');
    encodeRecord(record, bytes.data());
    return bytes;
}

DrawRecord decodeRecord(const char* in, bool oldLayout)
{
    DrawRecord r;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    std::memcpy(&r.date, &bits, 8);
    for (int i = 0; i < 6; ++i)
        r.numbers[static_cast<size_t>(i)] = static_cast<std::uint8_t>(in[8 + i]);
    r.zusatzzahl = static_cast<std::uint8_t>(in[14]);
    r.superzahl = static_cast<std::uint8_t>(in[15]);
    if (!oldLayout) {
        for (int i = 0; i < 7; ++i)
            r.spiel77[static_cast<size_t>(i)] = static_cast<std::uint8_t>(in[16 + i]);
        for (int i = 0; i < 6; ++i)
            r.super6[static_cast<size_t>(i)] = static_cast<std::uint8_t>(in[23 + i]);
    }
    return r;
}

} // namespace tw::draws
