#include "popularity/ui/popularity_feature.h"

#include "core/program_texts.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "popularity/payout_draws.h"
#include "popularity/popularity_chart.h"
#include "popularity/popularity_evaluation.h"
#include "popularity/popularity_text.h"
#include "popularity/ui/popularity_check_dialog.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "stats/ui/chart_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <chrono>

namespace tw::popularity::ui {

struct PopularityFeature::Job
{
    Stamp stamp;
    std::thread thread;
    // Written by the thread before it ends; read after joining it.
    std::optional<Result<PopularityModel>> outcome;
};

namespace {

const char* const kFeatureProperty = "tw.popularityFeature";

// The row's numbers when all six fields hold different numbers 1..49.
std::optional<Combination> rowNumbers(const shell::ui::TForm1& form, int row)
{
    Combination tip{};
    for (int c = 1; c <= 6; ++c) {
        const QLineEdit* field = form.tipField(row, c);
        bool ok = false;
        const int n = field ? field->text().trimmed().toInt(&ok) : 0;
        if (!ok || n < 1 || n > 49)
            return std::nullopt;
        tip[c - 1] = static_cast<std::uint8_t>(n);
    }
    if (!isValidCombination(tip))
        return std::nullopt;
    return tip;
}

} // namespace

PopularityFeature::PopularityFeature(shell::ui::TForm1& form) : QObject(&form), m_form(form)
{
    form.setProperty(kFeatureProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 6; ++c)
            if (QLineEdit* field = form.tipField(r, c))
                connect(field, &QLineEdit::textChanged, this, [this, r] {
                    refitIfStale();
                    refreshRow(r);
                });
    // After the start-up of the first show (it installs the bundled payouts).
    connect(&form, &shell::ui::TForm1::firstShown, this,
            [this] { QTimer::singleShot(0, this, [this] { refitIfStale(); }); });
    // The tool tips are composed here: a switch of the language writes them anew.
    connect(&form, &shell::ui::TForm1::languageSwitched, this, &PopularityFeature::refreshToolTips);
    const auto button = [&form](const char* name) {
        return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    for (const char* name : {"SpeedButton40", "SpeedButton41"})
        if (QAbstractButton* b = button(name))
            connect(b, &QAbstractButton::clicked, this, &PopularityFeature::showNumberChart);
    if (QAbstractButton* b = button("SpeedButton42"))
        connect(b, &QAbstractButton::clicked, this, &PopularityFeature::showCheck);
}

PopularityFeature::~PopularityFeature()
{
    if (m_job && m_job->thread.joinable())
        m_job->thread.join();
}

QString PopularityFeature::storePath() const
{
    return QDir(m_form.f.Home).filePath(draws::kPayoutStoreFileName);
}

PopularityFeature::Stamp PopularityFeature::stamp() const
{
    Stamp s;
    const QFileInfo store(storePath());
    const QFileInfo draws(m_form.f.drawFilePath());
    if (store.exists()) {
        s.storeTime = store.lastModified();
        s.storeSize = store.size();
    }
    if (draws.exists()) {
        s.drawsTime = draws.lastModified();
        s.drawsSize = draws.size();
    }
    return s;
}

void PopularityFeature::refitIfStale()
{
    if (m_form.f.Home.isEmpty())
        return;
    const Stamp now = stamp();
    if (m_job) {
        if (m_job->stamp == now)
            return;
        collect();
    }
    if (m_job || (m_modelStamp && *m_modelStamp == now))
        return;
    startFit(now);
}

void PopularityFeature::startFit(const Stamp& stamp)
{
    m_job = std::make_unique<Job>();
    m_job->stamp = stamp;
    Job* job = m_job.get();
    const QString store = storePath();
    const QString drawFile = m_form.f.drawFilePath();
    job->thread = std::thread([this, job, store, drawFile] {
        job->outcome = fitPopularity(store, drawFile);
        // Queued to the window thread. The destructor joins this thread
        // first, and Qt drops what is still queued for a deleted object.
        QMetaObject::invokeMethod(
            this, [this] { collect(); }, Qt::QueuedConnection);
    });
}

void PopularityFeature::collect()
{
    if (!m_job)
        return;
    if (m_job->thread.joinable())
        m_job->thread.join();
    m_modelStamp = m_job->stamp;
    if (m_job->outcome && m_job->outcome->ok()) {
        m_model = std::move(*m_job->outcome).value();
        m_error.clear();
    } else {
        m_model.reset();
        m_error = m_job->outcome ? m_job->outcome->error().message : QString();
    }
    m_job.reset();
    refreshToolTips();
}

bool PopularityFeature::waitForFit(int timeoutMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_job && std::chrono::steady_clock::now() < until) {
        if (m_job->outcome.has_value()) {
            collect();
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return !m_job;
}

const PopularityModel* PopularityFeature::model()
{
    refitIfStale();
    if (m_job) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        collect();
        QApplication::restoreOverrideCursor();
    }
    return readyModel();
}

void PopularityFeature::refreshRow(int row)
{
    const auto tip = rowNumbers(m_form, row);
    const QString text = (tip && m_model) ? rowToolTip(*m_model, *tip) : QString();
    for (int c = 1; c <= 6; ++c)
        if (QLineEdit* field = m_form.tipField(row, c))
            field->setToolTip(text);
    if (QLabel* sum = m_form.crossSumLabel(row))
        sum->setToolTip(text);
}

void PopularityFeature::refreshToolTips()
{
    for (int r = 1; r <= 14; ++r)
        refreshRow(r);
}

void PopularityFeature::showNumberChart()
{
    const PopularityModel* fitted = model();
    if (!fitted) {
        tw::ui::showError(&m_form, m_error);
        return;
    }
    if (auto* charts = stats::ui::chartActions(m_form)) {
        // Drawn again in the words of a new language from the model then ready.
        charts->showComputed([this] {
            const PopularityModel* now = readyModel();
            return now ? numberPopularityChart(*now) : stats::ChartData{};
        });
        charts->showDiagramTab();
    }
}

void PopularityFeature::showCheck()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto draws = readPayoutDraws(storePath(), m_form.f.drawFilePath());
    std::optional<Result<Evaluation>> evaluation;
    if (draws && !draws->empty())
        evaluation = evaluatePopularity(*draws, defaultFitUntil(draws->back().day));
    QApplication::restoreOverrideCursor();
    if (!draws) {
        tw::ui::showError(&m_form, draws.error().message);
        return;
    }
    if (!evaluation) {
        tw::ui::showError(&m_form, uiText("popularity.no_payouts")
                                       .arg(QDir::toNativeSeparators(storePath()))
                                       .arg(0)
                                       .arg(PopularityModel::kMinimumDraws));
        return;
    }
    if (!*evaluation) {
        tw::ui::showError(&m_form, evaluation->error().message);
        return;
    }
    auto* dialog = new PopularityCheckDialog(**evaluation, &m_form);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

PopularityFeature* popularityFeature(const shell::ui::TForm1& form)
{
    return qobject_cast<PopularityFeature*>(form.property(kFeatureProperty).value<QObject*>());
}

void installPopularity(shell::ui::TForm1& form)
{
    auto* feature = new PopularityFeature(form);
    // Every check of the grid follows an update, an import or a new draw:
    // then the model is fitted anew when the payouts or draws changed.
    if (auto check = form.ops.checkAllTips)
        form.ops.checkAllTips = [check, feature] {
            check();
            feature->refitIfStale();
        };
    form.ops.popularityModel = [feature] { return feature->model(); };
    form.ops.popularityError = [feature] { return feature->lastError(); };
}

} // namespace tw::popularity::ui
