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
    std::function<void()> Komplettcheck;     // tip check of the whole grid
    std::function<void()> SpeedButton5Click; // show the draw on/after DateTimePicker1 and check
    std::function<void()> TippwerkClick;     // update the draw file from the number service
    // Runs the step once the update (or another draw-file job) that runs in
    // the background has finished, at once when none runs.
    std::function<void(std::function<void()>)> afterDrawJob;
    std::function<void()> SpeedButton2Click;       // number frequency chart
    std::function<bool(const QString&)> Textladen; // load a tip file into the grid
    std::function<void()> SpeedButton12Click;      // print the slip
    std::function<void()> SpeedButton17Click;      // online hand-over (the print dialog's result 2)
    std::function<QString()> OnlineSpielClick;     // write the hand-over file, returns its full name
    std::function<void(int)> switchLanguage;       // UI language by index 0..8
    std::function<void()> seedRandomFromClock;
    std::function<void()> showPayouts; // redraw the payout chart (after an archive import)
    // The popularity model of the payouts in Home, fitted when needed;
    // nullptr when there are none, popularityError() then says why.
    std::function<const popularity::PopularityModel*()> popularityModel;
    std::function<QString()> popularityError;

    // Statistics that other features run and then read back from the main
    // chart (tw::stats::ui::mainChartData): overdue numbers, runs of two,
    // three and four, Superzahl frequency and Superzahl overdue.
    std::function<void()> Button5Click;
    std::function<void()> Button2Click;
    std::function<void()> Button3Click;
    std::function<void()> Button4Click;
    std::function<void()> SpeedButton3Click;
    std::function<void()> Button8Click;
};

} // namespace tw::shell::ui
