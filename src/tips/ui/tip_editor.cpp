#include "tips/ui/tip_editor.h"

#include "core/random.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/windows.h"
#include "tips/tip_editing.h"
#include "tips/ui/form_messages.h"
#include "tips/ui/number_form.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace tw::tips::ui {

namespace {

// The number N of a field named EditN.
int fieldNumber(const QLineEdit* field)
{
    return field ? field->objectName().mid(4).toInt() : 0;
}

} // namespace

TipEditor::TipEditor(tw::shell::ui::TForm1& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("TipEditor"));
    for (int r = 1; r <= kRowCount; ++r)
        if (auto* button = qobject_cast<QAbstractButton*>(form.tipEditButton(r)))
            connect(button, &QAbstractButton::clicked, this, [this, r] { editTipRow(r); });
    if (auto* clear = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton11")))
        connect(clear, &QAbstractButton::clicked, this, &TipEditor::confirmAndClearTips);
    if (auto* lucky = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton13")))
        connect(lucky, &QAbstractButton::clicked, this, &TipEditor::seedFromGlueckszahl);
}

TForm6* TipEditor::numberForm() const
{
    return m_form.windows() ? m_form.windows()->form6 : nullptr;
}

void TipEditor::runTipCheck()
{
    if (m_form.ops.checkAllTips)
        m_form.ops.checkAllTips();
}

void TipEditor::editTipRow(int row)
{
    TForm6* form6 = numberForm();
    if (!form6)
        return;
    form6->setWindowTitle(QStringLiteral("%1. ").arg(row) + m_form.message(24));
    editTipFields(fieldNumber(m_form.tipField(row, 1)), fieldNumber(m_form.tipField(row, 6)));
}

void TipEditor::editTipFields(int anfang, int ende)
{
    TForm6* form6 = numberForm();
    if (!form6)
        return;
    std::array<QLineEdit*, 6> fields{};
    std::array<QString, 6> before;
    for (int i = 0; i < 6 && anfang + i <= ende; ++i) {
        fields[i] = m_form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(anfang + i));
        if (fields[i])
            before[i] = fields[i]->text();
    }
    form6->setTipMode(form6->windowTitle());
    form6->preselect(preselectedNumbers(before));
    if (form6->exec() == TForm6::mrOk) {
        const std::array<QString, 6> after = fieldsAfterEdit(before, form6->ticked());
        for (int i = 0; i < 6; ++i)
            if (fields[i])
                fields[i]->setText(after[i]);
    }
    form6->setWeightMode(m_form.message(36));
    runTipCheck();
}

void TipEditor::confirmAndClearTips()
{
    if (tw::ui::askYesNo(&m_form, m_form.message(50), m_form.message(51)))
        clearUnlockedTips();
}

void TipEditor::clearUnlockedTips()
{
    for (int r = 1; r <= kRowCount; ++r) {
        if (m_form.rowLocked(r))
            continue;
        for (int c = 1; c <= 6; ++c)
            if (QLineEdit* field = m_form.tipField(r, c))
                field->clear();
        if (QLabel* hits = m_form.hitLabel(r))
            hits->clear();
        if (QLabel* sum = m_form.crossSumLabel(r))
            sum->clear();
    }
    // The generator holds the check off while it fills the grid; the rows
    // kept must still be checked.
    const QScopedValueRollback checks(m_form.f.checkEnabled, true);
    runTipCheck();
}

void TipEditor::seedFromGlueckszahl()
{
    const auto ask = [this](const QString& title, const QString& prompt, const QString& proposal) {
        return tw::ui::dialogs().inputText(&m_form, title, prompt, proposal);
    };
    const GlueckszahlOutcome outcome = setGlueckszahl(tw::randomSource(), messageTable(m_form), ask);
    if (!outcome.seeded)
        tw::ui::showError(&m_form, outcome.error);
}

} // namespace tw::tips::ui
