#pragma once

#include "core/result.h"
#include "evaluation/full_check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw::popularity {
class PopularityModel;
}

namespace tw::evaluation {

inline const QString kTipListingFileName = QStringLiteral("Tipp.txt");
// Heads the listing; the product's own name.
inline const QString kListingTitle = QStringLiteral("Vorlanzs Tippwerk");

struct TipListingInput
{
    Grid grid{};                              // the 14 rows, kNoNumber for an empty field
    DayCount day = 0;                         // date of the draw on display
    bool saturdayDraws = true;                // "Samstag Ziehungen"
    bool wednesdayDraws = true;               // "Mittwoch Ziehungen"
    QString tipWord = QStringLiteral("Tipp"); // message 24 of the message table
    QString title = kListingTitle;
    // With a model, each row ends with its popularity factor for class 6.
    const popularity::PopularityModel* popularity = nullptr;
};

// Days from the draw on display to the draw the listing is for: with both
// draw kinds 3 after a Wednesday and 4 otherwise, else a week.
int nextDrawOffset(DayCount day, bool saturdayDraws, bool wednesdayDraws);

// The lines of the listing. A row is listed when its first field holds a
// number; a listed row with an empty or unreadable field is an error and
// nothing is listed.
Result<QStringList> tipListingLines(const TipListingInput& input);

// UTF-8, every line (the last too) ended by CR LF.
QByteArray tipListingBytes(const QStringList& lines);

// Writes Home + "Tipp.txt" atomically and returns its full path.
Result<QString> writeTipListing(const QString& home, const TipListingInput& input);

} // namespace tw::evaluation
