#pragma once

#include "draws/draw_file.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tw::draws {

// The texts and fields of the draw on display, computed from one record.
// Values the draw does not know show as "–" ("S:–", "Z:–", a dash per digit).
struct DrawDisplay
{
    DayCount day = 0;             // date of the draw; also the date the window shows as picked
    std::array<int, 9> numbers{}; // 1..6 numbers, 7 Zusatzzahl, 8 Superzahl (unknown: kUnknownValue)
    QString spiel77Number;        // "1234567", empty when unknown
    QString super6Number;         // "123456", empty when unknown
    QString super6Line;           // Super 6 line
    QString spiel77Line;          // Spiel 77 line
    QString numbersLine;          // numbers line of the "Datenbank" tab
    QString crossSumLine;         // "QS: " + cross sum
    QString drawBarLine;          // draw bar: same text as numbersLine
};

// The display of a record; the B draw of a date has no Superzahl.
DrawDisplay drawDisplay(const DrawRecord& record, bool secondDrawOfDate);
// The display of records[index], the B-draw rule taken from the file.
DrawDisplay drawDisplayAt(const std::vector<DrawRecord>& records, int index);

// The digits of a group as the draw lines show them: each digit, or "–"
// for each place of an unknown group.
QStringList digitTexts(const DrawRecord& record, bool spiel77);

// The words of the draw lines in the language shown, for one day: its short
// weekday, the marks before the Zusatzzahl and the Superzahl, the cross sum
// line (with %1 for the sum).
struct DrawLineWords
{
    QString weekday;
    QString zusatzzahl;
    QString superzahl;
    QString crossSum;
};
DrawLineWords drawLineWords(DayCount day);

// A draw line already shown, in the words of another language: the weekday
// it starts with, the Zusatzzahl and Superzahl marks, or the whole cross sum
// line. Numbers, dates and spacing stay as they are; a line that reads in
// neither way is returned unchanged.
QString retranslateDrawLine(const QString& line, const DrawLineWords& from, const DrawLineWords& to);

// The Zusatzzahl box is offered only while the compared date lies before the
// day the Zusatzzahl ended.
inline bool zusatzBoxVisible(DayCount comparedDate)
{
    return kRuleChangeDay > comparedDate;
}

// Check box 35 as the draw display leaves it. Hidden it is also unchecked,
// so once a display has hidden it the box stays off, shown again or not,
// until the user checks it anew; only a shown, checked box counts.
struct ZusatzBox
{
    bool checked = false;
    bool visible = true;

    void follow(DayCount comparedDate)
    {
        visible = zusatzBoxVisible(comparedDate);
        if (!visible)
            checked = false;
    }
    bool counts() const { return checked && visible; }
};

// Which draw kinds the stepping shows ("Samstag Ziehungen", "Mittwoch Ziehungen").
// Draws on other weekdays (early holiday draws) always pass.
struct DrawKindFilter
{
    bool saturday = true;
    bool wednesday = true;
    bool accepts(DayCount day) const
    {
        if (isSaturdayDraw(day))
            return saturday;
        if (isWednesdayDraw(day))
            return wednesday;
        return true;
    }
};

// Result of a step: the new Position and whether a record is shown (an empty
// file shows nothing and sets Position to 0).
struct StepResult
{
    int position = 0;
    bool shown = false;
};

// One step back from position, skipping deselected kinds; stops at the first record.
StepResult stepPrevious(const DrawSnapshot& snapshot, int position, const DrawKindFilter& filter);
// One step forward, skipping deselected kinds; at the end of the file it
// turns back to the nearest earlier selected draw (or the first record).
StepResult stepNext(const DrawSnapshot& snapshot, int position, const DrawKindFilter& filter);
// The records after position whose kind the filter admits: the draws a
// replay stepping on from there still reaches.
int acceptedAfter(const DrawSnapshot& snapshot, int position, const DrawKindFilter& filter);

} // namespace tw::draws
