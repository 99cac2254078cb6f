#include "stats/ui/chart_view.h"

#include "core/program_texts.h"
#include "core/save_file.h"
#include "shell/ui/dialogs.h"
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
#include <limits>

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

QString numberText(double v)
{
    return programLocale().toString(v, 'g', 12);
}

// The text of an unlabelled category: a category axis wants every text
// distinct, and a row of zero-width spaces of its own length is both
// distinct and invisible.
QString blankCategory(int index)
{
    return QString(index + 1, QChar(0x200B));
}

// The steps between labelled bars where not every bar can carry its number.
constexpr int kLabelSteps[] = {1, 2, 5, 10, 20, 50, 100, 200};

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
    m_labelBrush = m_bottomAxis->labelsBrush();
    // A line for every bar (hundreds of cross sums) would grey the plot.
    m_bottomAxis->setGridLineVisible(false);
    m_bottomAxis->setTitleBrush(QColor(0, 0, 128)); // navy
    m_valueAxis = new QValueAxis(chart);
    m_valueAxis->setObjectName(QStringLiteral("LeftAxis"));
    chart->addAxis(m_bottomAxis, Qt::AlignBottom);
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_series->attachAxis(m_bottomAxis);
    m_series->attachAxis(m_valueAxis);
    if (m_inactive) {
        m_inactive->attachAxis(m_bottomAxis);
        m_inactive->attachAxis(m_valueAxis);
    }
    setChart(chart);
    takeFonts();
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

bool ChartView::isBlankCategory(const QString& text)
{
    return !text.isEmpty() && text == QString(text.size(), QChar(0x200B));
}

QString ChartView::titleHtml(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

void ChartView::render(const ChartData& content)
{
    const QString keptTitle = m_bottomTitle;
    m_shown = content;
    m_shown.target = m_target;
    if (content.bottomTitle)
        m_bottomTitle = *content.bottomTitle;
    else
        m_shown.bottomTitle = keptTitle;

    QList<qreal> values[3];
    double lo = 0, hi = 0;
    for (const auto& p : content.points) {
        for (int i = 0; i < 3; ++i)
            values[i] << (kColours[i] == p.colour ? p.y : 0.0);
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    m_labelStep = 0; // the categories are set anew by fitTexts() below
    for (int i = 0; i < 3; ++i) {
        m_sets[i]->remove(0, m_sets[i]->count());
        m_sets[i]->append(values[i]);
    }

    chart()->setLocalizeNumbers(true);
    chart()->setLocale(programLocale());
    if (const std::optional<DrawnValueAxis> axis = drawnValueAxis(content)) {
        m_valueAxis->setRange(axis->minimum, axis->maximum);
        m_valueAxis->setTickType(QValueAxis::TicksDynamic);
        m_valueAxis->setTickAnchor(0);
        m_valueAxis->setTickInterval(axis->step);
    } else {
        m_valueAxis->setTickType(QValueAxis::TicksFixed);
        m_valueAxis->setRange(lo, std::max(hi, lo + 1));
        m_valueAxis->applyNiceNumbers();
    }
    // The language's decimal sign needs a format with a precision; as many
    // decimals as the grid step has.
    const double tick =
        m_valueAxis->tickType() == QValueAxis::TicksDynamic
            ? m_valueAxis->tickInterval()
            : (m_valueAxis->max() - m_valueAxis->min()) / std::max(1, m_valueAxis->tickCount() - 1);
    // As many decimals as the step needs to be written exactly: 0,25 needs two.
    int decimals = 0;
    while (decimals < 6 &&
           std::fabs(tick * std::pow(10.0, decimals) - std::round(tick * std::pow(10.0, decimals))) >
               1e-6 * std::pow(10.0, decimals))
        ++decimals;
    m_valueAxis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    m_bottomAxis->setTitleText(titleHtml(m_bottomTitle));
    m_bottomAxis->setTitleVisible(!m_bottomTitle.isEmpty());

    // The digit charts always carry their fixed title; the main chart shows none.
    m_titleLines = content.titleLines;
    if (m_target != ChartTarget::Main)
        m_titleLines = digitChartTitle();
    QStringList lines;
    for (const auto& line : std::as_const(m_titleLines))
        lines << titleHtml(line);
    chart()->setTitle(lines.join(QStringLiteral("<br>")));
    fitTexts();
}

// The chart's fonts follow the widget's, which the window scales with its
// size: the bottom title a quarter larger and bold, the rest as the window.
void ChartView::takeFonts()
{
    QFont base = font();
    if (base.pointSizeF() <= 0)
        base.setPointSizeF(base.pixelSize() * 0.75);
    m_labelFont = base;
    m_titleFont = base;
    m_titleFont.setPointSizeF(std::max(11.0, base.pointSizeF() * 1.25));
    m_titleFont.setBold(true);
    m_chartTitleFont = base;
    m_valueAxis->setLabelsFont(base);
}

void ChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        takeFonts();
        fitTexts();
    }
}

int ChartView::labelStepFor(int count, double width, const QFontMetricsF& metrics) const
{
    QString widest;
    for (const ChartPoint& p : m_shown.points) {
        const QString text = QString::number(p.x, 'g', 12);
        if (text.size() > widest.size())
            widest = text;
    }
    const double perBar = width / std::max(count, 1);
    const double needed = metrics.horizontalAdvance(widest) + 6;
    for (int step : kLabelSteps)
        if (perBar * step >= needed)
            return step;
    return 0;
}

// The axis elides what does not fit: the numbers under 49 bars and the long
// one-line titles ("Paare mit") would lose their values. Shrink the fonts
// down to a readable minimum instead.
void ChartView::fitTexts()
{
    constexpr double kSmallest = 6.5;
    constexpr double kSmallestLabel = 7.0;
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

    // Upright numbers under every bar, shrunk as far as still readable;
    // where even that does not fit, under every second, fifth, tenth ... bar.
    QFont labels = m_labelFont;
    labels.setPointSizeF(points(labels));
    const int count = m_shown.size();
    int step = 1;
    if (count > 0) {
        const double base = points(m_labelFont);
        const auto neededStep = [&] {
            const int needed = labelStepFor(count, width, QFontMetricsF(labels));
            return needed == 0 ? std::numeric_limits<int>::max() : needed;
        };
        for (int candidate : kLabelSteps) {
            step = candidate;
            labels.setPointSizeF(base);
            // Fewer numbers keep nearly the window's size: small print is
            // worth it only for a number under every bar.
            const double smallest = candidate == 1 ? kSmallestLabel : std::max(kSmallestLabel, base - 1.5);
            while (labels.pointSizeF() > smallest && neededStep() > candidate)
                labels.setPointSizeF(labels.pointSizeF() - 0.5);
            if (neededStep() <= candidate)
                break;
        }
    }
    if (step != m_labelStep || m_bottomAxis->count() != count) {
        QStringList categories;
        for (int i = 0; i < count; ++i) {
            const double x = m_shown.points[static_cast<size_t>(i)].x;
            const bool labelled = step == 1 || std::fmod(x, step) == 0;
            categories << (labelled ? QString::number(x, 'g', 12) : blankCategory(i));
        }
        m_bottomAxis->clear();
        m_bottomAxis->append(categories);
        m_labelStep = step;
    }
    m_bottomAxis->setLabelsAngle(0);
    // An emptied chart keeps drawing the labels of its last categories.
    m_bottomAxis->setLabelsBrush(count > 0 ? m_labelBrush : QBrush(Qt::transparent));
    // The axis elides by a stricter rule than the room there is: its own
    // share per bar, even where the neighbours carry no label.
    m_bottomAxis->setTruncateLabels(false);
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
    offerChartExport(
        this, event->globalPos(), QStringLiteral("Diagramm"),
        [this](const QString& path) { return savePng(path); },
        [this](const QString& path) { return saveCsv(path); });
}

void offerChartExport(QWidget* parent, const QPoint& globalPos, const QString& baseName,
                      const std::function<bool(const QString&)>& savePng,
                      const std::function<bool(const QString&)>& saveCsv)
{
    QMenu menu(parent);
    QAction* png = menu.addAction(uiText("chart.save_png"));
    menu.addAction(uiText("chart.save_csv"));
    QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    const bool asPng = chosen == png;
    const QString path =
        tw::ui::dialogs().saveFileName(parent, chosen->text().remove(QStringLiteral(" …")),
                                       baseName + (asPng ? QStringLiteral(".png") : QStringLiteral(".csv")),
                                       asPng ? uiText("chart.png_filter") : uiText("chart.csv_filter"),
                                       asPng ? QStringLiteral("png") : QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const bool ok = asPng ? savePng(path) : saveCsv(path);
    if (!ok)
        tw::ui::showError(parent, uiText("chart.not_written").arg(path));
}

} // namespace tw::stats::ui
