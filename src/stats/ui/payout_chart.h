#pragma once

#include "draws/payout_cache.h"
#include "stats/payout_series.h"

#include <QChartView>
#include <QObject>

class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace tw::shell::ui {
class TForm1;
}

namespace tw::stats::ui {

// The payout of one prize class over time: the payout per winner as a line
// (euros, left axis), the draws nobody won as points at the jackpot carried
// over, and the number of winners as a second line (right axis). Hovering a
// point shows its draw, winners and payout.
class PayoutChartView : public QChartView
{
    Q_OBJECT

public:
    explicit PayoutChartView(QWidget* parent = nullptr);

    void render(const PayoutSeries& series);
    const PayoutSeries& shown() const { return m_shown; }

    QLineSeries* payoutLine() const { return m_payouts; }
    QScatterSeries* jackpotPoints() const { return m_jackpots; }
    QLineSeries* winnersLine() const { return m_winners; }
    // The tool tip of the draw nearest to a day on the chart ("" for none).
    QString toolTipNear(double msecsSinceEpoch) const;

private:
    void hovered(const QPointF& point, bool state);

    PayoutSeries m_shown;
    QLineSeries* m_payouts = nullptr;
    QScatterSeries* m_jackpots = nullptr;
    QLineSeries* m_winners = nullptr;
    QDateTimeAxis* m_time = nullptr;
    QValueAxis* m_euros = nullptr;
    QValueAxis* m_count = nullptr;
};

// The window side of the payout chart on the "Datenbank" tab: the class
// chosen in EditQuotenKlasse, the store in Home, redrawn when the class
// changes, when the page is shown and after an import (ops.showPayouts).
class PayoutChartActions : public QObject
{
    Q_OBJECT

public:
    explicit PayoutChartActions(shell::ui::TForm1& form);

    void showPayouts();
    PayoutChartView* view() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    shell::ui::TForm1& m_form;
    PayoutChartView* m_view = nullptr;
    draws::PayoutCache m_payouts;
};

void installPayoutChart(shell::ui::TForm1& form);

} // namespace tw::stats::ui
