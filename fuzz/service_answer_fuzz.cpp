// Answer bodies of the number service: one line per draw day asked for.
#include "fuzz_support.h"

#include "draws/service_answer.h"

using namespace tw;
using namespace tw::draws;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = fuzz::bytesOf(data, size);
    const QStringList lines = answerLines(body);
    for (const QString& line : lines)
        fuzz::check(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds no line break", line);
    if (!lines.isEmpty())
        fuzz::check(answerLines((lines.join(u'\n') + u'\n').toUtf8()) == lines,
                    "lines joined split the same");

    // The update asks for one day at a time; the record gets that day,
    // whatever the first field says.
    const DayCount asked = dayCount(2019, 10, 5);
    for (const QString& line : lines) {
        const auto record = parseAnswerLine(line, asked);
        if (!record)
            continue;
        fuzz::check(record->date == asked, "the record has the day asked for", line);
        // What the update stores: the draw with the unknown marks. Written
        // as the service answers and read again, it is the same draw.
        for (const bool second : {false, true}) {
            const DrawRecord stored = withUnknownsMarked(*record, second);
            const QString written = formatAnswerLine(stored, second);
            const auto again = parseAnswerLine(written, asked);
            fuzz::check(again.has_value(), "a written answer line parses", written);
            fuzz::check(withUnknownsMarked(*again, second) == stored,
                        "a written answer line reads back unchanged", written);
        }
    }
    for (const QString& field : QString::fromUtf8(body).split(u',')) {
        if (const auto n = parseWholeNumber(field))
            fuzz::check(*n > -1000000000000000000LL && *n < 1000000000000000000LL, "a whole number fits",
                        field);
    }
    return 0;
}
