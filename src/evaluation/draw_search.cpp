#include "evaluation/draw_search.h"

#include <QFileInfo>

#include <cmath>

namespace tw::evaluation {

namespace {

QString digitLine(DayCount day, const QStringList& digits)
{
    QString line = formatDrawDate(day) + QStringLiteral("   ");
    for (const QString& digit : digits)
        line += digit + u' ';
    return line;
}

} // namespace

DayCount roundToDay(double pickedDate)
{
    // Half days round to the even day, as the date arithmetic of the
    // original program did.
    return static_cast<DayCount>(std::nearbyint(pickedDate));
}

int recordOnOrAfter(const draws::DrawSnapshot& snapshot, DayCount day)
{
    for (int i = 0; i < snapshot.size(); ++i) {
        if (snapshot.records[static_cast<size_t>(i)].date >= day)
            return i;
    }
    return snapshot.size() - 1;
}

DrawSearch searchDraw(const draws::DrawSnapshot& snapshot, double pickedDate)
{
    DrawSearch s;
    s.workingDate = roundToDay(pickedDate);
    const int index = recordOnOrAfter(snapshot, s.workingDate);
    if (index < 0) {
        s.outcome = DrawSearch::Outcome::Empty;
        return s;
    }
    s.outcome = DrawSearch::Outcome::Shown;
    s.position = index;
    const draws::DrawRecord& record = snapshot.records[static_cast<size_t>(index)];
    s.display = draws::drawDisplayAt(snapshot.records, index);
    const DayCount day = s.display.day;
    s.pickerDate = day;

    s.display.super6Line = digitLine(day, draws::digitTexts(record, false));
    s.display.spiel77Line = digitLine(day, draws::digitTexts(record, true));
    // The first record of a longer file gets one blank more after its date.
    if (index == 0 && snapshot.size() > 1)
        s.display.numbersLine.insert(formatDrawDate(day).size(), u' ');
    s.display.drawBarLine = s.display.numbersLine;
    return s;
}

Result<DrawSearch> searchDrawFile(const QString& path, double pickedDate)
{
    if (!QFileInfo::exists(path)) {
        DrawSearch s;
        s.outcome = DrawSearch::Outcome::NoFile;
        const Status created = draws::ensureDrawFile(path);
        if (!created)
            s.createError = created.error().message;
        return s;
    }
    Result<draws::DrawSnapshot> snapshot = draws::readDrawFile(path);
    if (!snapshot)
        return snapshot.error();
    DrawSearch s = searchDraw(*snapshot, pickedDate);
    s.tailWarning = draws::trailingBytesWarning(path, *snapshot);
    return s;
}

} // namespace tw::evaluation
