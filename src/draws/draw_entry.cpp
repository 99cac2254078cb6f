#include "draws/draw_entry.h"

#include "core/program_texts.h"
#include "draws/draw_file_writer.h"

#include <QFileInfo>

#include <algorithm>

namespace tw::draws {

static const DayCount kFirstWednesdayDraw = 31567; // 04.06.1986
static const DayCount kMendedDrawDay = 35130;      // 06.03.1996

bool entryHasZusatzzahl(DayCount day)
{
    return hasZusatzzahl(day);
}

bool entryHasSuperzahl(DayCount day)
{
    return superzahlExisted(day, false);
}

DrawRecord entryTemplate(const DrawSnapshot& snapshot, DayCount shownDay)
{
    for (int i = 0; i < snapshot.size(); ++i)
        if (snapshot.records[static_cast<size_t>(i)].day() == shownDay)
            return withUnknownsMarked(snapshot.records[static_cast<size_t>(i)],
                                      isSecondDrawOfDate(snapshot.records, i));
    if (!snapshot.empty())
        return withUnknownsMarked(snapshot.records.back(),
                                  isSecondDrawOfDate(snapshot.records, snapshot.size() - 1));
    DrawRecord empty;
    empty.date = shownDay;
    return withUnknownsMarked(empty, false);
}

EntryValues entryValuesFrom(const DrawRecord& record)
{
    EntryValues v;
    v.day = record.day();
    for (size_t i = 0; i < 6; ++i)
        v.numbers[i] = std::clamp<int>(record.numbers[i], kEntryNumberMin, kEntryNumberMax);
    v.zusatzzahl = knownZusatzzahl(record);
    // The window edits one draw of its date, which is never a draw B.
    v.superzahl = knownSuperzahl(record, false);
    if (spiel77Known(record))
        for (size_t i = 0; i < 7; ++i)
            v.spiel77[i] = QString::number(record.spiel77[i]);
    if (super6Known(record))
        for (size_t i = 0; i < 6; ++i)
            v.super6[i] = QString::number(record.super6[i]);
    return v;
}

template <size_t N>
static Status readDigits(const std::array<QString, N>& texts, std::array<std::uint8_t, N>& out,
                         const QString& game)
{
    // Every edit of a game left empty: its number is not known.
    if (std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.trimmed().isEmpty(); })) {
        out.fill(kUnknownValue);
        return {};
    }
    for (size_t i = 0; i < N; ++i) {
        bool ok = false;
        const int digit = texts[i].trimmed().toInt(&ok, 10);
        if (!ok)
            return Error{uiText("error.not_an_integer").arg(texts[i])};
        // A stored "digit" of 12 would turn the number into eight characters.
        if (digit < 0 || digit > 9)
            return Error{uiText("error.not_a_digit").arg(game, texts[i])};
        out[i] = static_cast<std::uint8_t>(digit);
    }
    return {};
}

Result<DrawRecord> recordFromEntry(const EntryValues& values)
{
    DrawRecord r;
    r.date = values.day;
    std::array<int, 6> numbers = values.numbers;
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < 6; ++i)
        r.numbers[i] = static_cast<std::uint8_t>(std::clamp(numbers[i], kEntryNumberMin, kEntryNumberMax));
    r.zusatzzahl =
        values.zusatzzahl
            ? static_cast<std::uint8_t>(std::clamp(*values.zusatzzahl, kEntryNumberMin, kEntryNumberMax))
            : kUnknownValue;
    r.superzahl =
        values.superzahl
            ? static_cast<std::uint8_t>(std::clamp(*values.superzahl, kEntrySuperMin, kEntrySuperMax))
            : kUnknownValue;
    if (auto st = readDigits(values.spiel77, r.spiel77, QStringLiteral("Spiel 77")); !st)
        return st.error();
    if (auto st = readDigits(values.super6, r.super6, QStringLiteral("Super 6")); !st)
        return st.error();
    // A value a draw of that date cannot have had is not stored, whatever a
    // disabled field still held.
    return withUnknownsMarked(r, false);
}

std::vector<DrawRecord> insertDraw(const std::vector<DrawRecord>& records, const DrawRecord& record)
{
    const DayCount day = record.day();
    if (records.empty() || day > records.back().day()) {
        std::vector<DrawRecord> out = records;
        out.push_back(record);
        return out;
    }
    std::vector<DrawRecord> out;
    out.reserve(records.size() + 1);
    bool written = false;
    for (DrawRecord r : records) {
        const DayCount d = r.day();
        if (isWednesday(d) && d < kFirstWednesdayDraw)
            continue;
        if (!written && d >= day) {
            out.push_back(record);
            written = true;
        }
        if (d == kMendedDrawDay && r.numbers[0] == 3) {
            r.numbers[1] = 10;
            r.numbers[2] = 13;
            r.numbers[3] = 14;
            r.numbers[4] = 19;
        }
        if (d == day)
            continue;
        out.push_back(r);
    }
    // Only when every later record was one of the dropped Wednesdays.
    if (!written)
        out.push_back(record);
    return out;
}

std::vector<DrawRecord> withoutDay(const std::vector<DrawRecord>& records, DayCount day)
{
    std::vector<DrawRecord> out;
    out.reserve(records.size());
    for (const auto& r : records)
        if (r.day() != day)
            out.push_back(r);
    return out;
}

Status enterDraw(const QString& drawFile, const DrawRecord& record)
{
    return editDrawFile(drawFile, [&](std::vector<DrawRecord>& records) -> Result<bool> {
        records = insertDraw(records, record);
        return true;
    });
}

Status deleteDrawsOfDay(const QString& drawFile, DayCount day)
{
    if (!QFileInfo::exists(drawFile))
        return readDrawFile(drawFile).error();
    return editDrawFile(drawFile, [&](std::vector<DrawRecord>& records) -> Result<bool> {
        records = withoutDay(records, day);
        return true;
    });
}

} // namespace tw::draws
