#include "core/random.h"

#include <QDateTime>

namespace tw {

RandomSource& randomSource()
{
    static RandomSource source;
    return source;
}

void seedRandomFromClock()
{
    // Milliseconds since midnight, like a tick count: varies between starts,
    // and any 32-bit pattern is a valid seed.
    const QTime now = QTime::currentTime();
    const auto ms = static_cast<std::uint32_t>(now.msecsSinceStartOfDay());
    const auto date = static_cast<std::uint32_t>(QDate::currentDate().toJulianDay());
    randomSource().setSeed(ms * 2654435761u ^ date);
}

} // namespace tw
