#pragma once

#include "core/result.h"
#include "popularity/popularity_model.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::popularity::ui {

// The popularity model in the window: fitted on every draw with payouts of
// the payout store and the draw file in Home, off the window thread after
// start-up and again whenever either file changed; the factor of each
// complete row in its tool tip; the chart of the numbers' popularity and the
// check of the model against the later draws.
class PopularityFeature : public QObject
{
    Q_OBJECT
public:
    explicit PopularityFeature(shell::ui::TForm1& form);
    ~PopularityFeature() override;

    // The model of the files as they are now; fits it here when it is not
    // ready (waiting for a fit in the background). Nothing when there is
    // nothing to fit: lastError() says why.
    const PopularityModel* model();
    // The model as far as it is ready, without waiting or fitting.
    const PopularityModel* readyModel() const { return m_model ? &*m_model : nullptr; }
    const QString& lastError() const { return m_error; }
    // Waits for a fit in the background to end (tests); true when none runs.
    bool waitForFit(int timeoutMs);

    // The tool tips of the grid's rows from the model as far as it is ready.
    void refreshToolTips();
    // Starts a fit in the background when the payout store or the draw file
    // changed since the model was made; the tool tips follow when it is done.
    void refitIfStale();
    // "Beliebtheit": the numbers' popularity on "Diagramm".
    void showNumberChart();
    // "Prüfung": the model fitted up to three years before the newest draw
    // against the draws after that.
    void showCheck();

private:
    struct Stamp
    {
        QDateTime storeTime, drawsTime;
        qint64 storeSize = -1, drawsSize = -1;
        bool operator==(const Stamp&) const = default;
    };
    struct Job;

    Stamp stamp() const;
    QString storePath() const;
    void startFit(const Stamp& stamp);
    // Takes the result of the fit in the background, waiting for it.
    void collect();
    void refreshRow(int row);

    shell::ui::TForm1& m_form;
    std::optional<PopularityModel> m_model;
    QString m_error;
    std::optional<Stamp> m_modelStamp; // the files the model (or error) is of
    std::unique_ptr<Job> m_job;
};

// The feature of a window; nullptr before installPopularity().
PopularityFeature* popularityFeature(const shell::ui::TForm1& form);
void installPopularity(shell::ui::TForm1& form);

} // namespace tw::popularity::ui
