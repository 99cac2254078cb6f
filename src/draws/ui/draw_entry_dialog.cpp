#include "draws/ui/draw_entry_dialog.h"

#include "core/date.h"
#include "shell/ui/widgets.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tw::draws::ui {

namespace {

QSpinBox* numberSpinner(int n, int min, int max)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(QStringLiteral("Edit%1").arg(n));
    spin->setAlignment(Qt::AlignRight);
    new tw::ui::UpDown(QStringLiteral("UpDown%1").arg(n), spin, min, max, min);
    return spin;
}

// The Zusatzzahl and the Superzahl may be unknown: one position below their
// range shows "–" and stands for it.
constexpr int kZusatzzahlUnknown = draws::kEntryNumberMin - 1;
constexpr int kSuperzahlUnknown = draws::kEntrySuperMin - 1;

QSpinBox* optionalSpinner(int n, int unknown, int max)
{
    QSpinBox* spin = numberSpinner(n, unknown, max);
    spin->setSpecialValueText(QString(QChar(draws::kUnknownSign)));
    return spin;
}

tw::ui::UpDown* upDown(const QObject* dialog, int n)
{
    return tw::ui::UpDown::find(dialog, QStringLiteral("UpDown%1").arg(n));
}

std::optional<int> optionalPosition(const QObject* dialog, int n, int unknown)
{
    const tw::ui::UpDown* spinner = upDown(dialog, n);
    if (!spinner->associate()->isEnabled() || spinner->position() == unknown)
        return std::nullopt;
    return spinner->position();
}

QHBoxLayout* digitRow(const QString& caption, const QString& prefix, int count)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption);
    label->setMinimumWidth(70);
    row->addWidget(label);
    for (int i = 1; i <= count; ++i) {
        auto* digit = new QLineEdit;
        digit->setObjectName(prefix + QString::number(i));
        digit->setMaxLength(1);
        digit->setFixedWidth(28);
        digit->setAlignment(Qt::AlignCenter);
        row->addWidget(digit);
    }
    row->addStretch(1);
    return row;
}

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));

    auto* layout = new QVBoxLayout(this);
    auto* date = new QDateEdit;
    date->setObjectName(QStringLiteral("DateTimePicker1"));
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    layout->addWidget(date);

    auto* numbers = new QHBoxLayout;
    for (int n = 1; n <= 6; ++n)
        numbers->addWidget(numberSpinner(n, draws::kEntryNumberMin, draws::kEntryNumberMax));
    numbers->addWidget(new QLabel(QStringLiteral("Z:")));
    numbers->addWidget(optionalSpinner(7, kZusatzzahlUnknown, draws::kEntryNumberMax));
    numbers->addWidget(new QLabel(QStringLiteral("S:")));
    numbers->addWidget(optionalSpinner(8, kSuperzahlUnknown, draws::kEntrySuperMax));
    layout->addLayout(numbers);
    connect(date, &QDateEdit::dateChanged, this, [this](QDate day) { offerFieldsFor(dayCount(day)); });
    layout->addLayout(digitRow(QStringLiteral("Spiel 77:"), QStringLiteral("S77_"), 7));
    layout->addLayout(digitRow(QStringLiteral("Super 6:"), QStringLiteral("SS_"), 6));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"));
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void TForm3::offerFieldsFor(DayCount day)
{
    // A draw of that date had no such number: the field shows "–" and the
    // entry stores it as unknown.
    const auto offer = [this](int n, bool offered, int unknown) {
        tw::ui::UpDown* spinner = upDown(this, n);
        if (!offered)
            spinner->setPosition(unknown);
        spinner->associate()->setEnabled(offered);
    };
    offer(7, draws::entryHasZusatzzahl(day), kZusatzzahlUnknown);
    offer(8, draws::entryHasSuperzahl(day), kSuperzahlUnknown);
}

void TForm3::setValues(const draws::EntryValues& values)
{
    auto position = [this](int n, int value) { upDown(this, n)->setPosition(value); };
    for (int n = 1; n <= 6; ++n)
        position(n, values.numbers[static_cast<size_t>(n - 1)]);
    position(7, values.zusatzzahl.value_or(kZusatzzahlUnknown));
    position(8, values.superzahl.value_or(kSuperzahlUnknown));
    auto* date = findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
    date->setDate(toQDate(values.day));
    // Also when the date was the same already.
    offerFieldsFor(values.day);
    for (size_t i = 0; i < values.spiel77.size(); ++i)
        findChild<QLineEdit*>(QStringLiteral("S77_%1").arg(i + 1))->setText(values.spiel77[i]);
    for (size_t i = 0; i < values.super6.size(); ++i)
        findChild<QLineEdit*>(QStringLiteral("SS_%1").arg(i + 1))->setText(values.super6[i]);
}

draws::EntryValues TForm3::values() const
{
    draws::EntryValues v;
    v.day = dayCount(findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->date());
    for (int n = 1; n <= 6; ++n)
        v.numbers[static_cast<size_t>(n - 1)] = upDown(this, n)->position();
    v.zusatzzahl = optionalPosition(this, 7, kZusatzzahlUnknown);
    v.superzahl = optionalPosition(this, 8, kSuperzahlUnknown);
    for (size_t i = 0; i < v.spiel77.size(); ++i)
        v.spiel77[i] = findChild<QLineEdit*>(QStringLiteral("S77_%1").arg(i + 1))->text();
    for (size_t i = 0; i < v.super6.size(); ++i)
        v.super6[i] = findChild<QLineEdit*>(QStringLiteral("SS_%1").arg(i + 1))->text();
    return v;
}

} // namespace tw::draws::ui
