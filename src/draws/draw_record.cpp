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

QString DrawRecord::spiel77Text() const
{
    return digitsText(spiel77.data(), 7);
}
QString DrawRecord::super6Text() const
{
    return digitsText(super6.data(), 6);
}

bool superzahlExisted(DayCount drawDay, bool secondDrawOfDate)
{
    if (secondDrawOfDate)
        return false;
    if (isWednesday(drawDay))
        return drawDay >= kFirstWednesdaySuperzahlDay;
    return drawDay >= kFirstSaturdaySuperzahlDay;
}

std::optional<int> knownZusatzzahl(const DrawRecord& record)
{
    if (!hasZusatzzahl(record.day()) || record.zusatzzahl < 1 || record.zusatzzahl > 49)
        return std::nullopt;
    return record.zusatzzahl;
}

std::optional<int> knownSuperzahl(const DrawRecord& record, bool secondDrawOfDate)
{
    if (record.superzahl > 9 || !superzahlExisted(record.day(), secondDrawOfDate))
        return std::nullopt;
    return record.superzahl;
}

template <size_t N> static bool digitsKnown(const std::array<std::uint8_t, N>& digits)
{
    bool anyNonZero = false;
    for (auto d : digits) {
        if (d > 9)
            return false;
        anyNonZero = anyNonZero || d != 0;
    }
    return anyNonZero;
}

bool spiel77Known(const DrawRecord& record)
{
    return digitsKnown(record.spiel77);
}
bool super6Known(const DrawRecord& record)
{
    return digitsKnown(record.super6);
}

bool isSecondDrawOfDate(const std::vector<DrawRecord>& records, int index)
{
    if (index <= 0 || index >= static_cast<int>(records.size()))
        return false;
    return records[static_cast<size_t>(index)].day() == records[static_cast<size_t>(index - 1)].day();
}

std::optional<int> knownSuperzahlAt(const std::vector<DrawRecord>& records, int index)
{
    if (index < 0 || index >= static_cast<int>(records.size()))
        return std::nullopt;
    return knownSuperzahl(records[static_cast<size_t>(index)], isSecondDrawOfDate(records, index));
}

void markSuperzahlUnknown(DrawRecord& record)
{
    record.superzahl = kUnknownValue;
}
void markZusatzzahlUnknown(DrawRecord& record)
{
    record.zusatzzahl = kUnknownValue;
}
void markSpiel77Unknown(DrawRecord& record)
{
    record.spiel77.fill(kUnknownValue);
}
void markSuper6Unknown(DrawRecord& record)
{
    record.super6.fill(kUnknownValue);
}

DrawRecord withUnknownsMarked(const DrawRecord& record, bool secondDrawOfDate)
{
    DrawRecord r = record;
    if (!knownZusatzzahl(r))
        markZusatzzahlUnknown(r);
    if (!knownSuperzahl(r, secondDrawOfDate))
        markSuperzahlUnknown(r);
    if (!spiel77Known(r))
        markSpiel77Unknown(r);
    if (!super6Known(r))
        markSuper6Unknown(r);
    return r;
}

void markUnknowns(std::vector<DrawRecord>& records)
{
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const bool second = isSecondDrawOfDate(records, i);
        records[static_cast<size_t>(i)] = withUnknownsMarked(records[static_cast<size_t>(i)], second);
    }
}

std::array<int, 9> numberSlotsOf(const DrawRecord& record, bool secondDrawOfDate)
{
    std::array<int, 9> numbers{};
    for (size_t i = 0; i < 6; ++i)
        numbers[i + 1] = record.numbers[i];
    numbers[7] = knownZusatzzahl(record).value_or(kUnknownValue);
    numbers[8] = knownSuperzahl(record, secondDrawOfDate).value_or(kUnknownValue);
    return numbers;
}

QString valueText(std::optional<int> value)
{
    return value ? QString::number(*value) : QString(QChar(kUnknownSign));
}

QString knownSpiel77Text(const DrawRecord& record)
{
    return spiel77Known(record) ? record.spiel77Text() : QString();
}

QString knownSuper6Text(const DrawRecord& record)
{
    return super6Known(record) ? record.super6Text() : QString();
}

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
