#pragma once

#include "core/result.h"
#include "draws/draw_display.h"
#include "draws/draw_file.h"

#include <QString>

namespace tw::evaluation {

inline const QString kNoDrawFileMessage = QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein");

// The draw shown for a picked date: the first record dated on or after it,
// else the last record of the file.
struct DrawSearch
{
    enum class Outcome {
        NoFile, // the draw file was missing; an empty one was created (see createError)
        Empty,  // the file holds no record: nothing new is shown
        Shown,
    };

    Outcome outcome = Outcome::Empty;
    DayCount workingDate = 0; // the picked date rounded to whole days
    int position = 0;         // index of the record shown (0 when nothing is shown)
    // For Shown: the fields and lines of the draw. super6Line/spiel77Line/numbersLine
    // carry this search's own separators; drawBarLine repeats numbersLine.
    draws::DrawDisplay display;
    DayCount pickerDate = 0; // what the window's draw date is set to
    QString createError;     // NoFile: why the empty file could not be created, if it could not
    QString tailWarning;     // the file ends in a torn record, which was ignored; empty otherwise

    bool shown() const { return outcome == Outcome::Shown; }
    bool runsFullCheck() const { return outcome != Outcome::NoFile; }
};

// Rounds a picker's date-time to whole days as the search compares them.
DayCount roundToDay(double pickedDate);

// The index of the first record on or after `day`, the last index when none
// is, -1 for an empty snapshot.
int recordOnOrAfter(const draws::DrawSnapshot& snapshot, DayCount day);

// Search in a snapshot already read.
DrawSearch searchDraw(const draws::DrawSnapshot& snapshot, double pickedDate);

// The whole operation on the draw file: a missing file is created empty
// (NoFile); an unreadable one is an error.
Result<DrawSearch> searchDrawFile(const QString& path, double pickedDate);

} // namespace tw::evaluation
