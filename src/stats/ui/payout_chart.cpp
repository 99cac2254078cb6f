#include "stats/ui/payout_chart.h"

#include "core/program_texts.h"
#include "draws/payout_store.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"

#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tw::stats::ui {

namespace {

// Noon of the draw's day, so no time zone moves a point to another day.
double msecsOf(DayCount day)
{
    return static_cast<double>(QDateTime(toQDate(day), QTime(12, 0)).toMSecsSinceEpoch());
}

double euros(std::int64_t cents)
{
    return static_cast<double>(cents) / 100.0;
}

// A round upper end for an axis whose largest value is `top`.
double roundedTop(double top)
{
    if (top <= 0)
        return 1;
    const double step = std::pow(10.0, std::floor(std::log10(top)));
    return std::ceil(top * 1.05 / step) * step;
}

} // namespace

PayoutChartView::PayoutChartView(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("PayoutChart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    setChart(chart);

    m_payouts = new QLineSeries(chart);
    m_payouts->setObjectName(QStringLiteral("PayoutSeries"));
    m_payouts->setPointsVisible(false);
    QPen payoutPen(QColor(0, 128, 0));
    payoutPen.setWidthF(2.0);
    m_payouts->setPen(payoutPen);
    m_jackpots = new QScatterSeries(chart);
    m_jackpots->setObjectName(QStringLiteral("JackpotSeries"));
    m_jackpots->setMarkerSize(6);
    m_jackpots->setColor(QColor(220, 50, 47));
    m_jackpots->setBorderColor(QColor(220, 50, 47));
    m_winners = new QLineSeries(chart);
    m_winners->setObjectName(QStringLiteral("WinnersSeries"));
    QPen winnersPen(QColor(120, 120, 120));
    winnersPen.setWidthF(1.0);
    winnersPen.setStyle(Qt::DotLine);
    m_winners->setPen(winnersPen);
    for (QXYSeries* s : {static_cast<QXYSeries*>(m_payouts), static_cast<QXYSeries*>(m_jackpots),
                         static_cast<QXYSeries*>(m_winners)})
        chart->addSeries(s);

    m_time = new QDateTimeAxis(chart);
    m_time->setFormat(QStringLiteral("MM.yyyy"));
    m_euros = new QValueAxis(chart);
    m_euros->setLabelFormat(QStringLiteral("%.0f"));
    m_count = new QValueAxis(chart);
    m_count->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_time, Qt::AlignBottom);
    chart->addAxis(m_euros, Qt::AlignLeft);
    chart->addAxis(m_count, Qt::AlignRight);
    for (QXYSeries* s : {static_cast<QXYSeries*>(m_payouts), static_cast<QXYSeries*>(m_jackpots)}) {
        s->attachAxis(m_time);
        s->attachAxis(m_euros);
    }
    m_winners->attachAxis(m_time);
    m_winners->attachAxis(m_count);

    for (QXYSeries* s : {static_cast<QXYSeries*>(m_payouts), static_cast<QXYSeries*>(m_jackpots),
                         static_cast<QXYSeries*>(m_winners)})
        connect(s, &QXYSeries::hovered, this, &PayoutChartView::hovered);
    setMinimumHeight(160);
}

void PayoutChartView::render(const PayoutSeries& series)
{
    m_shown = series;
    QList<QPointF> payouts;
    QList<QPointF> jackpots;
    QList<QPointF> winners;
    double topEuros = 0;
    double topCount = 0;
    for (const PayoutPoint& p : series.points) {
        const double x = msecsOf(p.day);
        if (p.outcome == draws::ClassOutcome::Winners) {
            payouts << QPointF(x, euros(p.payoutCents));
            winners << QPointF(x, static_cast<double>(p.winners));
            topCount = std::max(topCount, static_cast<double>(p.winners));
        } else if (p.outcome == draws::ClassOutcome::NoWinner) {
            jackpots << QPointF(x, euros(p.payoutCents));
            winners << QPointF(x, 0);
        } else {
            continue;
        }
        topEuros = std::max(topEuros, euros(p.payoutCents));
    }
    m_payouts->replace(payouts);
    m_jackpots->replace(jackpots);
    m_winners->replace(winners);
    m_payouts->setName(uiText("payouts.series_payout"));
    m_jackpots->setName(uiText("payouts.series_jackpot"));
    m_winners->setName(uiText("payouts.series_winners"));
    // A series without points has no entry in the legend.
    const auto markers = chart()->legend()->markers();
    for (QLegendMarker* marker : markers)
        marker->setVisible(!static_cast<QXYSeries*>(marker->series())->points().isEmpty());

    QString title = series.prizeClass > 0 ? payoutChartTitle(series.prizeClass) : QString();
    if (series.points.empty())
        title += QStringLiteral(": ") + uiText("payouts.no_draws");
    chart()->setTitle(title);
    m_euros->setTitleText(uiText("payouts.axis_euro"));
    m_count->setTitleText(uiText("payouts.series_winners"));
    if (!series.points.empty()) {
        const double first = msecsOf(series.points.front().day);
        const double last = msecsOf(series.points.back().day);
        m_time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first) - 86400000LL),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last) + 86400000LL));
    }
    m_euros->setRange(0, roundedTop(topEuros));
    m_euros->applyNiceNumbers();
    m_count->setRange(0, roundedTop(topCount));
    m_count->applyNiceNumbers();
}

QString PayoutChartView::toolTipNear(double msecs) const
{
    const PayoutPoint* nearest = nullptr;
    double distance = 0;
    for (const PayoutPoint& p : m_shown.points) {
        const double d = std::abs(msecsOf(p.day) - msecs);
        if (!nearest || d < distance) {
            nearest = &p;
            distance = d;
        }
    }
    return nearest ? payoutPointText(*nearest) : QString();
}

void PayoutChartView::hovered(const QPointF& point, bool state)
{
    if (state)
        QToolTip::showText(QCursor::pos(), toolTipNear(point.x()), this);
    else
        QToolTip::hideText();
}

PayoutChartActions::PayoutChartActions(shell::ui::TForm1& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("PayoutChartActions"));
    if (auto* holder = form.findChild<QWidget*>(QStringLiteral("ChartQuoten"))) {
        m_view = new PayoutChartView(holder);
        if (holder->layout())
            holder->layout()->addWidget(m_view);
    }
    if (auto* klasse = tw::ui::UpDown::find(&form, QStringLiteral("UpDownQuotenKlasse")))
        connect(klasse, &tw::ui::UpDown::positionChanged, this, [this] { showPayouts(); });
    // Drawn when the page comes up, so a start does not read the store for
    // a page nobody looks at.
    if (auto* page = form.findChild<QWidget*>(QStringLiteral("TabSheet4")))
        page->installEventFilter(this);
    // The chart's title, series and axes in the new language.
    connect(&form, &shell::ui::TForm1::languageSwitched, this, [this] {
        if (m_view && m_view->isVisible())
            showPayouts();
    });
}

bool PayoutChartActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        showPayouts();
    return QObject::eventFilter(watched, event);
}

void PayoutChartActions::showPayouts()
{
    if (!m_view)
        return;
    m_payouts.setPath(m_form.f.Home + draws::kPayoutStoreFileName);
    const draws::PayoutTable& table = m_payouts.table();
    if (const QString error = m_payouts.takeError(); !error.isEmpty())
        m_form.setStatusPanel(1, error);
    auto* klasse = tw::ui::UpDown::find(&m_form, QStringLiteral("UpDownQuotenKlasse"));
    const int k = klasse ? klasse->position() : draws::kPrizeClasses;
    m_view->render(payoutSeries(table, k, kFirstDrawDay, std::numeric_limits<DayCount>::max()));
}

void installPayoutChart(shell::ui::TForm1& form)
{
    auto* actions = new PayoutChartActions(form);
    form.ops.showPayouts = [actions] { actions->showPayouts(); };
}

} // namespace tw::stats::ui
