#pragma once

#include "draws/draw_record.h"

#include <QString>

#include <vector>

namespace tw::draws {

// The statistics page of one numbered draw: "layer.php" with
// "content=statistik/gwz_lotto.php&nr=N".
inline const QString kStatisticsPagePath = QStringLiteral("layer.php");
inline const QString kStatisticsContent = QStringLiteral("statistik/gwz_lotto.php");

struct StatisticsPage
{
    bool hasDraw = false;          // the page contains "Ausspielung"
    std::vector<DrawRecord> draws; // one, or draws A and B of the same date
    QString error;                 // set when the page broke off: draws holds what was read before
};

// Cuts the draw(s) out of the page by its text markers (case-sensitive),
// as the page lays them out: the date in bold after "Ausspielung", the ball
// images "kugeln/<n>.<ext>" after "Lottozahlen" (a seventh is the
// Zusatzzahl), the Superzahl in bold after "Superzahl". What a page does not
// give (a seventh ball, a Superzahl, Spiel 77 and Super 6, which no page
// carries) is stored as unknown, and so is any value the era rules rule out
// (draw B never has a Superzahl).
StatisticsPage parseStatisticsPage(const QString& html);

} // namespace tw::draws
