#pragma once

#include "popularity/popularity_evaluation.h"

#include <QDialog>

class QChartView;

namespace tw::popularity::ui {

// The check of the model in a picture: for each held-out draw and class 4,
// 6 and 8 the predicted against the actual log ratio, with the line where
// the two agree and the R² of the model and of the linear baseline in the
// legend. The context menu saves the picture (PNG) or the points (CSV).
class PopularityCheckDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PopularityCheckDialog(const Evaluation& evaluation, QWidget* parent = nullptr);

    QChartView* chartView() const { return m_view; }
    bool savePng(const QString& path);
    bool saveCsv(const QString& path) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QChartView* m_view = nullptr;
    QString m_csv;
};

} // namespace tw::popularity::ui
