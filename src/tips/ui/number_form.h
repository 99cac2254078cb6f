#pragma once

#include "tips/candidate_pool.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace tw::tips::ui {

// "Welche Zahlen für die Berechnung": the 49 numbers as check boxes laid out
// like a slip. Weight mode (the generator's pool): each box's hint holds the
// number's weight. Tip mode (editing a row): tick six numbers, or let
// "Zufall" pick them.
class TForm6 : public QDialog
{
    Q_OBJECT
public:
    // The form's results, numbered as the buttons' standard kinds.
    enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4 };

    explicit TForm6(QWidget* parent = nullptr);

    QCheckBox* checkBox(int number) const { return m_boxes[number - 1]; }
    QString weight(int number) const;
    void setWeight(int number, const QString& weight);
    QString statusText() const;
    QColor boxBackground(int number) const;
    void setBoxBackground(int number, const QColor& colour);
    static QColor tooltipBackground();

    // Weight mode: "Rechnen" shown, "Zufall" hidden.
    void setWeightMode(const QString& caption);
    // Tip mode: "Rechnen" hidden, "Zufall" shown, six numbers.
    void setTipMode(const QString& caption);

    // A list into the boxes and hints, exactly as it holds them (the pool's
    // weights, a loaded value list), and back.
    void showWeights(const WeightList& list);
    WeightList weights() const;

    // Tip mode: unticks all, then ticks these numbers in yellow.
    void preselect(const std::vector<int>& numbers);
    std::array<bool, 49> ticked() const;

    // The random choice of tip mode: how many numbers it picks, the place it
    // fills next (1 up; the places before are fixed) and the numbers by place.
    int randomCount = 0;
    int randomPlace = 1;
    std::array<int, 27> randomNumbers{}; // 1..26 used
    // The click being handled was a right click: the weight goes down.
    bool lowerWeight = false;

public Q_SLOTS:
    // A box ticked or unticked (CheckBox1 .. CheckBox49): its weight goes up
    // by one, or down after a right click.
    void adjustWeight(int number);
    // The value list to a file and back (SpeedButton1, SpeedButton2).
    void saveWeightList();
    void loadWeightList();
    // "Rechnen" (BitBtn3): the weights checked, the form closed for the run.
    void confirmWeights();
    // "Zufall" (BitBtn4): starts the random choice; each further click fixes
    // one more number, the last one stops it.
    void pickAtRandom();
    // One frame of the random choice (Timer1).
    void showRandomFrame();

    // Closing the form, with any result, stops the random choice.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGridLayout* buildNumberGrid();
    QHBoxLayout* buildButtons();
    void writeStatus(int number);
    void stopRandomChoice();
    void resetBoxes();
    // Ticks a box for the form itself (preselection, random choice): in tip
    // mode weights mean nothing, and a weight change must not untick it.
    void tick(int number);

    bool m_tipMode = false;
    bool m_silent = false;

    std::array<QCheckBox*, 49> m_boxes{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_abort = nullptr;
    QPushButton* m_rechnen = nullptr;
    QPushButton* m_zufall = nullptr;
    QToolButton* m_save = nullptr;
    QToolButton* m_load = nullptr;
    QTimer* m_timer = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_panel = nullptr;
};

} // namespace tw::tips::ui
