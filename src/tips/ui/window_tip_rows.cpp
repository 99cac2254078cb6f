#include "tips/ui/window_tip_rows.h"

#include "shell/ui/main_window.h"

#include <QLabel>
#include <QLineEdit>

namespace tw::tips::ui {

namespace {

// A locked row's label is pure red; every other colour means unlocked.
const QColor kLockedRed(255, 0, 0);

} // namespace

WindowTipRows::WindowTipRows(const tw::shell::ui::TForm1& form)
{
    for (int r = 1; r <= kRowCount; ++r) {
        Row& row = m_rows[r - 1];
        row.label = form.rowLabel(r);
        for (int c = 1; c <= 6; ++c)
            row.fields[c - 1] = form.tipField(r, c);
        row.crossSum = form.crossSumLabel(r);
    }
}

TipRowInput WindowTipRows::row(int r) const
{
    const Row& row = m_rows[r - 1];
    TipRowInput in;
    in.locked = row.label && row.label->palette().color(QPalette::WindowText) == kLockedRed;
    for (int c = 0; c < 6; ++c)
        if (row.fields[c])
            in.fields[c] = row.fields[c]->text();
    return in;
}

void WindowTipRows::writeRow(int r, const Tip& tip)
{
    Row& row = m_rows[r - 1];
    for (int c = 0; c < 6; ++c)
        if (row.fields[c])
            row.fields[c]->setText(tip[c] ? QString::number(tip[c]) : QString());
}

void WindowTipRows::setCrossSum(int r, int crossSum)
{
    if (QLabel* label = m_rows[r - 1].crossSum)
        label->setText(crossSum ? QString::number(crossSum) : QString());
}

} // namespace tw::tips::ui
