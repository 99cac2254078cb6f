#pragma once

#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::stats::ui {

class ChartView;

// The statistics of the "Diagramm", "Super6" and "Spiel 77" tabs and their
// shortcuts on "Berechnung" and "Datenbank". Every handler reads the
// statistics window from the controls, runs its statistic over a fresh
// snapshot of the draw file and renders the result into its chart.
class ChartActions : public QObject
{
    Q_OBJECT
public:
    explicit ChartActions(shell::ui::TForm1& form);

    // Number distribution (start-up, generator and frequency course call it).
    void showNumberDistribution();
    // Overdue numbers; switches to "Diagramm".
    void showOverdueNumbers();
    // Cross sums; the tab is not switched.
    void showCrossSums();
    // "Diagramm" first, then the cross sums (SpeedButton17, Label88).
    void showCrossSumsOnDiagramTab();

    // Runs of two, three, four; each switches to "Diagramm" when done.
    void showPairRuns();
    void showTripleRuns();
    void showQuadrupleRuns();
    // "Paare mit" the number of UpDown22, and the "nächste" step.
    void showPairsWith();
    void showPairsWithNextNumber();

    // Superzahl charts.
    void showSuperzahlFrequency();
    void runSuperzahlFrequency();
    void showSuperzahlOverdue();

    // Super 6 digits (position 1..6, 7 all) and Spiel 77 digits (1..7, 8 all).
    void showSuper6Digits(int position);
    void showSpiel77Digits(int position);

    // Primes, odd, even numbers per draw; each switches to "Diagramm".
    void showPrimesPerDraw();
    void showOddPerDraw();
    void showEvenPerDraw();

    // Tip distribution of the grid; switches to "Diagramm".
    void showTipDistribution();

    // Redraws the chart a frequency course names (1..5); false for any other identifier.
    bool redrawChart(int chartId);

    // The chart identifier of the chart drawn last (what BitBtn20 remembers).
    int chartId() const { return m_chartId; }

    ChartView* mainView() const { return m_main; }
    ChartView* super6View() const { return m_super6; }
    ChartView* spiel77View() const { return m_spiel77; }

    // The window parameters as the controls hold them now.
    StatsParams readParams() const;
    // Renders a statistic's result into its chart, with its status text and window start.
    void show(const ChartData& data);
    // Makes "Diagramm" the current main tab.
    void showDiagramTab();
    // Shows a chart another feature computes without the draw file (the
    // popularity of the numbers); a language switch computes it again.
    void showComputed(std::function<ChartData()> compute);

    // The position last charted on "Super6" (1..6, 7 all) and "Spiel 77"
    // (1..7, 8 all); a tab that has shown no chart yet opens with it.
    int super6Position() const { return m_super6Position; }
    int spiel77Position() const { return m_spiel77Position; }

    // Draws every chart shown again from what it was computed with, in the
    // words of the language now chosen.
    void retranslateCharts();
    // A digit tab that has shown no chart yet draws the one of its position.
    void openDigitTab();

private:
    using Compute = std::function<ChartData(const draws::DrawSnapshot&, const StatsParams&)>;
    // What a chart on display was computed from.
    struct Shown
    {
        Compute compute;
        StatsParams params;
        bool needsDraws = true;
    };

    // Whether a draw file that cannot be read is said in an error box.
    enum class UnreadableFile { Told, Silent };
    // Runs one statistic over a fresh snapshot of the draw file: window
    // dates into workingDate/dfb, render. A file that cannot be read leaves
    // the chart as it was (Silent: the dates too).
    bool run(const Compute& compute, UnreadableFile unreadable = UnreadableFile::Told);
    // The digit chart of the Super 6 or Spiel 77 tab at its position.
    void runDigits(ChartTarget target, UnreadableFile unreadable);

    shell::ui::TForm1& m_form;
    ChartView* m_main = nullptr;
    ChartView* m_super6 = nullptr;
    ChartView* m_spiel77 = nullptr;
    int m_chartId = 0;
    int m_super6Position = 7;
    int m_spiel77Position = 8;
    std::array<std::optional<Shown>, 3> m_shown;
    std::optional<ChartTarget> m_lastTarget;
};

// Creates the chart views in Chart1, Chart2 and Chart3 and connects every
// chart button, label and shortcut of the window.
ChartActions* installChartActions(shell::ui::TForm1& form);
// The installed actions of a form, nullptr before installChartActions().
ChartActions* chartActions(const shell::ui::TForm1& form);
// What the main chart (Chart1) shows now: the points, axis and titles the
// last statistic left. The generator, slip printing and the hand-over run a
// statistic and read it back here. Empty data before any statistic ran.
const ChartData& mainChartData(const shell::ui::TForm1& form);
// The ten values of the window's Superzahl statistic, how often each digit
// was drawn (`frequency`) or how long it is overdue, as the slip number and
// the hand-over choose their Superzahl from them: the window's own button
// draws the chart and it is read back. A window without the chart buttons
// counts over its draw file in its statistics window (`today` where a date
// picker is missing); a file that cannot be read counts nothing, so every
// digit ties.
std::array<double, 10> windowSuperzahlValues(shell::ui::TForm1& form, bool frequency, DayCount today);

} // namespace tw::stats::ui
