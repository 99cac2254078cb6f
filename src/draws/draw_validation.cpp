#include "draws/draw_validation.h"

#include <QDate>

#include <algorithm>

namespace tw::draws {

int drawsAllowedOn(DayCount day)
{
    const int year = toQDate(day).year();
    return isWednesday(day) && year >= 1986 && year <= 2000 ? 2 : 1;
}

template <size_t N> static bool digitsValid(const std::array<std::uint8_t, N>& digits)
{
    const bool unknown = std::all_of(digits.begin(), digits.end(), [](auto d) { return d == kUnknownValue; });
    return unknown || std::all_of(digits.begin(), digits.end(), [](auto d) { return d <= 9; });
}

std::optional<DrawField> drawFault(const DrawRecord& record, DayCount today)
{
    std::array<std::uint8_t, 6> numbers = record.numbers;
    std::sort(numbers.begin(), numbers.end());
    if (numbers.front() < 1 || numbers.back() > 49 ||
        std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end())
        return DrawField::Numbers;
    const auto z = record.zusatzzahl;
    if (!(z == kUnknownValue || z == 0 || (z >= 1 && z <= 49)))
        return DrawField::Zusatzzahl;
    if (!(record.superzahl == kUnknownValue || record.superzahl <= 9))
        return DrawField::Superzahl;
    if (!digitsValid(record.spiel77))
        return DrawField::Spiel77;
    if (!digitsValid(record.super6))
        return DrawField::Super6;
    // Whole days only: the record stores the day as a double.
    if (record.date != static_cast<double>(record.day()) || record.day() < kFirstDrawDay ||
        record.day() > today + 7)
        return DrawField::Date;
    return std::nullopt;
}

std::optional<DrawField> drawFault(const DrawRecord& record, const std::vector<DrawRecord>& existing,
                                   DayCount today)
{
    if (auto fault = drawFault(record, today))
        return fault;
    const DayCount day = record.day();
    const auto sameDay = std::count_if(existing.begin(), existing.end(),
                                       [day](const DrawRecord& r) { return r.day() == day; });
    if (sameDay >= drawsAllowedOn(day))
        return DrawField::SameDay;
    return std::nullopt;
}

} // namespace tw::draws
