#include "popularity/ui/popularity_check_dialog.h"

#include "core/atomic_file.h"
#include "core/program_texts.h"
#include "popularity/combination.h"
#include "popularity/popularity_chart.h"
#include "stats/ui/chart_view.h"

#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace tw::popularity::ui {

namespace {

QString share(double value)
{
    return programLocale().toString(value, 'f', 3);
}

const QColor kClassColour[] = {QColor(200, 0, 0), QColor(0, 128, 0), QColor(0, 0, 200)};

} // namespace

PopularityCheckDialog::PopularityCheckDialog(const Evaluation& evaluation, QWidget* parent)
    : QDialog(parent), m_csv(heldOutCsv(evaluation))
{
    setObjectName(QStringLiteral("PopularityCheck"));
    setWindowTitle(uiText("popularity.check_window"));
    auto* chart = new QChart;
    chart->setTitle(uiText("popularity.check_title")
                        .arg(evaluation.fittedDraws)
                        .arg(formatShortDate(evaluation.fitUntil))
                        .arg(evaluation.heldOutDraws));
    double low = 0, high = 0;
    for (const auto& p : evaluation.points) {
        low = std::min({low, p.actual, p.predicted});
        high = std::max({high, p.actual, p.predicted});
    }
    low -= 0.05;
    high += 0.05;
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setTitleText(uiText("popularity.check_predicted"));
    y->setTitleText(uiText("popularity.check_actual"));
    for (QValueAxis* axis : {x, y}) {
        axis->setRange(low, high);
        axis->setLabelFormat(QStringLiteral("%.1f"));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* agree = new QLineSeries;
    agree->setObjectName(QStringLiteral("Agreement"));
    agree->setName(uiText("popularity.check_agreement"));
    agree->append(low, low);
    agree->append(high, high);
    agree->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    chart->addSeries(agree);
    agree->attachAxis(x);
    agree->attachAxis(y);

    for (size_t i = 0; i < evaluation.scores.size() && i < std::size(kClassColour); ++i) {
        const ClassScore& score = evaluation.scores[i];
        auto* series = new QScatterSeries;
        series->setObjectName(QStringLiteral("Class%1").arg(score.prizeClass));
        series->setName(
            uiText("popularity.check_series")
                .arg(score.prizeClass)
                .arg(hitsOfClass(score.prizeClass))
                .arg(share(score.model), score.baseline ? share(*score.baseline) : QStringLiteral("–")));
        series->setMarkerSize(6);
        series->setColor(kClassColour[i]);
        series->setBorderColor(kClassColour[i]);
        for (const auto& p : evaluation.points)
            if (p.prizeClass == score.prizeClass)
                series->append(p.predicted, p.actual);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);

    m_view = new QChartView(chart, this);
    m_view->setObjectName(QStringLiteral("PopularityCheckChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    resize(720, 640);
}

bool PopularityCheckDialog::savePng(const QString& path)
{
    return m_view->grab().save(path, "PNG");
}

bool PopularityCheckDialog::saveCsv(const QString& path) const
{
    return writeFileAtomically(path, m_csv.toUtf8()).ok();
}

void PopularityCheckDialog::contextMenuEvent(QContextMenuEvent* event)
{
    stats::ui::offerChartExport(
        this, event->globalPos(), QStringLiteral("Beliebtheit"),
        [this](const QString& path) { return savePng(path); },
        [this](const QString& path) { return saveCsv(path); });
}

} // namespace tw::popularity::ui
