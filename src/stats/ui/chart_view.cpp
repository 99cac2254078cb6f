#include "stats/ui/chart_view.h"
#include "core/save_file.h"

#include "app/ui/dialogs.h"
#include "stats/digit_stats.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QMenu>
#include <QSaveFile>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tw::stats::ui {

namespace {

const char* seriesName(ChartTarget target)
{
    switch (target) {
    case ChartTarget::Super6:
        return "Series3";
    case ChartTarget::Spiel77:
        return "BarSeries1";
    case ChartTarget::Main:
        break;
    }
    return "Series2";
}

const char* chartName(ChartTarget target)
{
    switch (target) {
    case ChartTarget::Super6:
        return "Chart2";
    case ChartTarget::Spiel77:
        return "Chart3";
    case ChartTarget::Main:
        break;
    }
    return "Chart1";
}

constexpr BarColour kColours[3] = {BarColour::Green, BarColour::Red, BarColour::Blue};

QColor toColor(BarColour c)
{
    const Rgb rgb = rgbOf(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

// A round step for the value axis' grid, about six lines over the range:
// the range itself stays as the statistic set it, only the lines fall on
// round values. Counts never get a line between two whole numbers.
double gridStep(double range, bool wholeNumbers)
{
    const double raw = std::max(range, 1e-9) / 6.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double step = f * magnitude;
        if (step < raw)
            continue;
        if (wholeNumbers && (step < 1.0 || step != std::floor(step)))
            continue;
        return step;
    }
    return wholeNumbers ? std::max(1.0, std::ceil(raw)) : raw;
}

QString numberText(double v)
{
    return QString::number(v, 'g', 12);
}

} // namespace

ChartView::ChartView(ChartTarget target, QWidget* parent) : QChartView(parent), m_target(target)
{
    setObjectName(QString::fromLatin1(chartName(target)) + QStringLiteral("View"));
    auto* chart = new QChart;
    chart->setObjectName(QString::fromLatin1(chartName(target)));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);

    m_series = new QStackedBarSeries(chart);
    m_series->setObjectName(QString::fromLatin1(seriesName(target)));
    m_series->setName(m_series->objectName());
    m_series->setBarWidth(0.8);
    m_series->setLabelsVisible(false);
    for (int i = 0; i < 3; ++i) {
        m_sets[i] = new QBarSet(QString::fromLatin1(colourName(kColours[i])));
        m_sets[i]->setColor(toColor(kColours[i]));
        m_sets[i]->setBorderColor(toColor(kColours[i]).darker(130));
        m_series->append(m_sets[i]);
    }
    chart->addSeries(m_series);
    if (target == ChartTarget::Main) {
        // The second bar series of the main chart; every statistic leaves it inactive.
        m_inactive = new QBarSeries(chart);
        m_inactive->setObjectName(QStringLiteral("Series1"));
        m_inactive->setName(QStringLiteral("Series1"));
        m_inactive->setLabelsVisible(false);
        chart->addSeries(m_inactive);
        m_inactive->setVisible(false);
    }

    m_bottomAxis = new QBarCategoryAxis(chart);
    m_bottomAxis->setObjectName(QStringLiteral("BottomAxis"));
    QFont titleFont = m_bottomAxis->titleFont();
    titleFont.setPointSizeF(std::max(11.0, titleFont.pointSizeF() * 1.25));
    titleFont.setBold(true);
    m_bottomAxis->setTitleFont(titleFont);
    m_titleFont = titleFont;
    m_labelFont = m_bottomAxis->labelsFont();
    m_labelBrush = m_bottomAxis->labelsBrush();
    m_bottomAxis->setTitleBrush(QColor(0, 0, 128)); // navy
    m_valueAxis = new QValueAxis(chart);
    m_valueAxis->setObjectName(QStringLiteral("LeftAxis"));
    m_valueAxis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(m_bottomAxis, Qt::AlignBottom);
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_series->attachAxis(m_bottomAxis);
    m_series->attachAxis(m_valueAxis);
    if (m_inactive) {
        m_inactive->attachAxis(m_bottomAxis);
        m_inactive->attachAxis(m_valueAxis);
    }
    setChart(chart);
    m_chartTitleFont = chart->titleFont();
    // The fonts depend on the plot area, which is laid out only after a
    // render or a resize; a fit against the area of the moment before would
    // leave labels too wide for their bars.
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        if (std::abs(area.width() - m_fittedWidth) >= 1.0)
            QMetaObject::invokeMethod(
                this, [this] { fitTexts(); }, Qt::QueuedConnection);
    });
    if (target != ChartTarget::Main)
        render(ChartData{}); // empty, but with the fixed title from the start
    setRenderHint(QPainter::Antialiasing);

    connect(m_series, &QAbstractBarSeries::hovered, this,
            [this](bool status, int index, QBarSet*) { onHovered(status, index); });
    m_shown.target = target;
}

QBarSet* ChartView::colourSet(BarColour colour) const
{
    for (int i = 0; i < 3; ++i)
        if (kColours[i] == colour)
            return m_sets[i];
    return nullptr;
}

QString ChartView::titleHtml(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

void ChartView::render(const ChartData& data)
{
    const QString keptTitle = m_bottomTitle;
    m_shown = data;
    m_shown.target = m_target;
    if (data.bottomTitle)
        m_bottomTitle = *data.bottomTitle;
    else
        m_shown.bottomTitle = keptTitle;

    QStringList categories;
    QList<qreal> values[3];
    double lo = 0, hi = 0;
    for (const auto& p : data.points) {
        categories << numberText(p.x);
        for (int i = 0; i < 3; ++i)
            values[i] << (kColours[i] == p.colour ? p.y : 0.0);
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    // Category texts must be unique; the statistics give distinct x values.
    m_bottomAxis->clear();
    m_bottomAxis->append(categories);
    for (int i = 0; i < 3; ++i) {
        m_sets[i]->remove(0, m_sets[i]->count());
        m_sets[i]->append(values[i]);
    }

    if (data.valueAxis.automatic) {
        m_valueAxis->setTickType(QValueAxis::TicksFixed);
        m_valueAxis->setRange(lo, std::max(hi, lo + 1));
        m_valueAxis->applyNiceNumbers();
    } else {
        // A single value has no extent; give the axis one unit so it can be drawn.
        const double max = data.valueAxis.maximum > data.valueAxis.minimum ? data.valueAxis.maximum
                                                                           : data.valueAxis.minimum + 1;
        m_valueAxis->setRange(data.valueAxis.minimum, max);
        const bool whole = std::all_of(data.points.begin(), data.points.end(),
                                       [](const ChartPoint& p) { return p.y == std::floor(p.y); });
        m_valueAxis->setTickType(QValueAxis::TicksDynamic);
        m_valueAxis->setTickAnchor(0);
        m_valueAxis->setTickInterval(gridStep(max - data.valueAxis.minimum, whole));
    }
    m_bottomAxis->setTitleText(titleHtml(m_bottomTitle));
    m_bottomAxis->setTitleVisible(!m_bottomTitle.isEmpty());

    // The digit charts always carry their fixed title; the main chart shows none.
    m_titleLines = data.titleLines;
    if (m_target != ChartTarget::Main)
        m_titleLines = digitChartTitle();
    QStringList lines;
    for (const auto& line : std::as_const(m_titleLines))
        lines << titleHtml(line);
    chart()->setTitle(lines.join(QStringLiteral("<br>")));
    fitTexts();
}

// The axis elides what does not fit: the numbers under 49 bars and the long
// one-line titles ("Paare mit") would lose their values. Shrink the fonts
// down to a readable minimum instead.
void ChartView::fitTexts()
{
    constexpr double kSmallest = 6.5;
    const QRectF plot = chart()->plotArea();
    m_fittedWidth = plot.width();
    const double width =
        std::max(100.0, plot.width() > 0 ? plot.width() : double(viewport()->width()) - 80.0);
    const auto points = [](const QFont& font) {
        return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    };

    QFont title = m_titleFont;
    title.setPointSizeF(points(title));
    while (title.pointSizeF() > kSmallest &&
           QFontMetricsF(title).horizontalAdvance(m_bottomTitle) + 8 > width)
        title.setPointSizeF(title.pointSizeF() - 0.5);
    m_bottomAxis->setTitleFont(title);

    // The chart title elides to one line where its longest line does not
    // fit, losing the second line altogether.
    QFont chartTitle = m_chartTitleFont;
    chartTitle.setPointSizeF(points(chartTitle));
    const double chartWidth = std::max(100.0, double(viewport()->width()) - 40.0);
    const auto titleFits = [&] {
        for (const QString& line : std::as_const(m_titleLines))
            if (QFontMetricsF(chartTitle).horizontalAdvance(line) + 8 > chartWidth)
                return false;
        return true;
    };
    while (chartTitle.pointSizeF() > kSmallest && !titleFits())
        chartTitle.setPointSizeF(chartTitle.pointSizeF() - 0.5);
    chart()->setTitleFont(chartTitle);

    QFont labels = m_labelFont;
    labels.setPointSizeF(points(labels));
    const int count = m_bottomAxis->count();
    if (count > 0) {
        QString widest;
        for (const QString& c : m_bottomAxis->categories())
            if (c.size() > widest.size())
                widest = c;
        const double perBar = width / count;
        const auto fits = [&] { return QFontMetricsF(labels).horizontalAdvance(widest) + 2 <= perBar; };
        while (labels.pointSizeF() > kSmallest && !fits())
            labels.setPointSizeF(labels.pointSizeF() - 0.5);
        // Too narrow for upright numbers (49 bars in a small window): turned
        // on their side they need only a line's height. Where even that
        // overlaps (hundreds of cross sums) a row of elided dots says
        // nothing; the labels are drawn invisibly (hiding them makes the
        // axis elide its title) and the bar's tool tip tells.
        const bool upright = fits();
        const bool sideways = !upright && QFontMetricsF(labels).ascent() <= perBar;
        m_bottomAxis->setLabelsAngle(sideways ? -90 : 0);
        m_bottomAxis->setLabelsBrush(upright || sideways ? m_labelBrush : QBrush(Qt::transparent));
        // The axis elides by a stricter rule than the room there is.
        m_bottomAxis->setTruncateLabels(!upright && !sideways);
    } else {
        // An emptied chart keeps drawing the labels of its last categories.
        m_bottomAxis->setLabelsBrush(QBrush(Qt::transparent));
    }
    m_bottomAxis->setLabelsFont(labels);
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    fitTexts();
    // The plot area follows the new size only once the chart laid out again.
    QMetaObject::invokeMethod(
        this, [this] { fitTexts(); }, Qt::QueuedConnection);
}

QString ChartView::toolTipText(int index) const
{
    if (index < 0 || index >= m_shown.size())
        return {};
    const auto& p = m_shown.points[static_cast<size_t>(index)];
    return QStringLiteral("%1: %2").arg(numberText(p.x), numberText(p.y));
}

void ChartView::onHovered(bool status, int index)
{
    if (!status) {
        QToolTip::hideText();
        return;
    }
    const QString text = toolTipText(index);
    QToolTip::showText(QCursor::pos(), text, this);
    emit barHovered(index, text);
}

bool ChartView::savePng(const QString& path)
{
    return grab().save(path, "PNG");
}

bool ChartView::saveCsv(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    return writeAndCommit(file, toCsv(m_shown).toUtf8()).isEmpty();
}

void ChartView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* png = menu.addAction(tr("Diagramm als PNG speichern …"));
    menu.addAction(tr("Werte als CSV speichern …"));
    QAction* chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    const bool asPng = chosen == png;
    const QString path = tw::ui::dialogs().saveFileName(
        this, chosen->text().remove(QStringLiteral(" …")),
        asPng ? QStringLiteral("Diagramm.png") : QStringLiteral("Diagramm.csv"),
        asPng ? tr("PNG-Bilder (*.png)") : tr("CSV-Dateien (*.csv)"),
        asPng ? QStringLiteral("png") : QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const bool ok = asPng ? savePng(path) : saveCsv(path);
    if (!ok)
        tw::ui::showError(this, tr("Die Datei %1 konnte nicht geschrieben werden.").arg(path));
}

} // namespace tw::stats::ui
