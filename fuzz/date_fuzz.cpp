// Date texts typed into the program or read from files and options.
#include "fuzz_support.h"

#include "core/date.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const auto day = parseShortDate(text);
    if (!day)
        return 0;
    // The day is the one the text names (a two-digit year in 1950..2049).
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    const QDate date = toQDate(*day);
    fuzz::check(parts.size() == 3 && date.day() == parts[0].toInt() && date.month() == parts[1].toInt() &&
                    (parts[2].size() <= 2
                         ? date.year() % 100 == parts[2].toInt() && date.year() >= 1950 && date.year() < 2050
                         : date.year() == parts[2].toInt()),
                "the day is the one the text names", text + " -> " + formatShortDate(*day));
    // An accepted date is a real day: it shows as a date and reads back as
    // the same day, and the draw-day arithmetic works on it.
    const QString shown = formatShortDate(*day);
    fuzz::check(toQDate(*day).isValid(), "an accepted date is a valid day", text);
    fuzz::check(parseShortDate(shown) == day, "a shown date reads back as the same day",
                text + " -> " + shown);
    (void)formatDrawDate(*day);
    (void)formatCompactDate(*day);
    const DayCount next = nextDrawDay(*day);
    fuzz::check(next >= *day && next - *day <= 4, "the next draw day is at most four days later", text);
    return 0;
}
