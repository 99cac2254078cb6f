#pragma once

#include "tips/generator_run.h"

#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;

namespace tw::shell::ui {
class TForm1;
}

namespace tw::tips::ui {

// The tip grid of the main window as the generator reads and writes it:
// the lock is the row label's colour, the numbers are the six fields. The
// controls are looked up once, since a locked row is read at every attempt.
class WindowTipRows : public TipRows
{
public:
    explicit WindowTipRows(const tw::shell::ui::TForm1& form);

    TipRowInput row(int row) const override;
    void writeRow(int row, const Tip& tip) override;
    // 0 (an empty row) empties the label.
    void setCrossSum(int row, int crossSum) override;

private:
    struct Row
    {
        QPointer<QLabel> label;
        std::array<QPointer<QLineEdit>, 6> fields;
        QPointer<QLabel> crossSum;
    };
    std::array<Row, kRowCount> m_rows;
};

} // namespace tw::tips::ui
