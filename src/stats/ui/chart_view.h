#pragma once

#include "stats/chart_data.h"

#include <QBrush>
#include <QChartView>
#include <QFont>
#include <QString>

#include <functional>

class QBarCategoryAxis;
class QBarSet;
class QStackedBarSeries;
class QBarSeries;
class QValueAxis;
class QContextMenuEvent;
class QFontMetricsF;

namespace tw::stats::ui {

// A bar chart that shows one ChartData: per-bar colours (one bar set per
// colour in a stacked series, each category non-zero in one set only), the
// value axis as the statistic left it, the bottom title, and for the digit
// charts the fixed two-line title. Hovering a bar shows its x and y.
// The context menu exports the chart on display as PNG or CSV.
class ChartView : public QChartView
{
    Q_OBJECT

public:
    explicit ChartView(ChartTarget target, QWidget* parent = nullptr);

    // Replaces the chart's content; a statistic without a bottom title keeps the old one.
    void render(const ChartData& content);

    // What the chart shows now: the last data with the title as shown.
    const ChartData& shown() const { return m_shown; }
    ChartTarget target() const { return m_target; }
    QString bottomTitle() const { return m_bottomTitle; }
    // The text the tooltip shows for bar index (empty past the last bar).
    QString toolTipText(int index) const;
    // Every how many bars a number stands under the bottom axis (1: under
    // each; 2: under the bars of even numbers; 10: every tenth cross sum).
    int labelStep() const { return m_labelStep; }
    // Whether a category text of the bottom axis is one of the invisible
    // ones between the labelled bars.
    static bool isBlankCategory(const QString& text);

    // The series the statistics fill (objectName Series2, Series3 or
    // BarSeries1) and, on the main chart, the inactive Series1.
    QStackedBarSeries* series() const { return m_series; }
    QBarSeries* inactiveSeries() const { return m_inactive; }
    QBarSet* colourSet(BarColour colour) const;
    QBarCategoryAxis* bottomAxis() const { return m_bottomAxis; }
    QValueAxis* valueAxis() const { return m_valueAxis; }

    bool savePng(const QString& path);
    bool saveCsv(const QString& path) const;

    // Rich text for the chart's titles: escaped, blanks kept as they are.
    static QString titleHtml(const QString& text);

signals:
    void barHovered(int index, const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onHovered(bool status, int index);
    void fitTexts();
    void takeFonts();
    // The smallest step at which the numbers fit under the bars; 0 when none does.
    int labelStepFor(int count, double width, const QFontMetricsF& metrics) const;

    ChartTarget m_target;
    ChartData m_shown;
    QString m_bottomTitle;
    QStackedBarSeries* m_series = nullptr;
    QBarSeries* m_inactive = nullptr;
    QBarSet* m_sets[3] = {};
    QBarCategoryAxis* m_bottomAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    QFont m_titleFont; // the bottom title's font before fitting
    QFont m_labelFont;
    QBrush m_labelBrush;
    QStringList m_titleLines;  // the chart title above the plot, line by line
    QFont m_chartTitleFont;    // its font before fitting
    double m_fittedWidth = -1; // plot width the fonts were last fitted to
    int m_labelStep = 0;       // see labelStep(); 0 before the first fit
};

// The context menu of a chart: save the picture as PNG or the values as CSV
// (file names proposed as baseName.png / .csv), a failure reported.
void offerChartExport(QWidget* parent, const QPoint& globalPos, const QString& baseName,
                      const std::function<bool(const QString&)>& savePng,
                      const std::function<bool(const QString&)>& saveCsv);

} // namespace tw::stats::ui
