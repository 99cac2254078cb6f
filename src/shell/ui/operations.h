#pragma once

#include <QString>

#include <functional>

namespace tw::popularity {
class PopularityModel;
}

namespace tw::shell::ui {

// Operations that one feature's window code offers to the others (a button's
// handler called from elsewhere: the update runs the draw search, the
// generator runs the tip check, start-up runs several). Each feature fills in
// its entries when it is installed; an empty entry means the feature is not
// part of this build, and callers skip it.
struct Operations
{
    std::function<void()> checkAllTips;           // tip check of the whole grid
    std::function<void()> showPickedDrawAndCheck; // show the draw on/after the picked date, check the grid
    std::function<void()> updateDraws;            // update the draw file from the number service
    // Runs the step once the update (or another draw-file job) that runs in
    // the background has finished, at once when none runs.
    std::function<void(std::function<void()>)> afterDrawJob;
    std::function<void()> showNumberDistribution;    // number frequency chart
    std::function<bool(const QString&)> loadTipFile; // load a tip file into the grid
    std::function<void()> printSlip;                 // print the slip
    std::function<void()> handOverTips;              // online hand-over (the print dialog's result 2)
    std::function<QString()> writeHandOverTipFile;   // write the hand-over file, returns its full name
    std::function<void(int)> switchLanguage;         // UI language by index 0..8
    std::function<void()> seedRandomFromClock;
    std::function<void()> showPayouts; // redraw the payout chart (after an archive import)
    // The popularity model of the payouts in Home, fitted when needed;
    // nullptr when there are none, popularityError() then says why.
    std::function<const popularity::PopularityModel*()> popularityModel;
    std::function<QString()> popularityError;

    // Statistics that other features run and then read back from the main
    // chart (tw::stats::ui::mainChartData).
    std::function<void()> showOverdueNumbers;
    std::function<void()> showPairRuns;
    std::function<void()> showTripleRuns;
    std::function<void()> showQuadrupleRuns;
    // The Superzahl frequency, leaving the chart a frequency course redraws as it was.
    std::function<void()> runSuperzahlFrequency;
    std::function<void()> showSuperzahlOverdue;
};

} // namespace tw::shell::ui
