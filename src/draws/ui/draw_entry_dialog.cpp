#include "draws/ui/draw_entry_dialog.h"

#include "app/ui/widgets.h"
#include "core/date.h"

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

QHBoxLayout* digitRow(const QString& caption, const QString& prefix, int count)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption);
    label->setMinimumWidth(70);
    row->addWidget(label);
    for (int i = 1; i <= count; ++i) {
        auto* digit = new QLineEdit(QStringLiteral("0"));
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
    numbers->addWidget(numberSpinner(7, draws::kEntryNumberMin, draws::kEntryNumberMax));
    numbers->addWidget(new QLabel(QStringLiteral("S:")));
    numbers->addWidget(numberSpinner(8, draws::kEntrySuperMin, draws::kEntrySuperMax));
    layout->addLayout(numbers);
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

void TForm3::setValues(const draws::EntryValues& values)
{
    findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(toQDate(values.day));
    auto position = [this](int n, int value) {
        tw::ui::UpDown::find(this, QStringLiteral("UpDown%1").arg(n))->setPosition(value);
    };
    for (int n = 1; n <= 6; ++n)
        position(n, values.numbers[static_cast<size_t>(n - 1)]);
    position(7, values.zusatzzahl);
    position(8, values.superzahl);
    for (size_t i = 0; i < values.spiel77.size(); ++i)
        findChild<QLineEdit*>(QStringLiteral("S77_%1").arg(i + 1))->setText(values.spiel77[i]);
    for (size_t i = 0; i < values.super6.size(); ++i)
        findChild<QLineEdit*>(QStringLiteral("SS_%1").arg(i + 1))->setText(values.super6[i]);
}

draws::EntryValues TForm3::values() const
{
    draws::EntryValues v;
    v.day = dayCount(findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->date());
    auto position = [this](int n) {
        return tw::ui::UpDown::find(this, QStringLiteral("UpDown%1").arg(n))->position();
    };
    for (int n = 1; n <= 6; ++n)
        v.numbers[static_cast<size_t>(n - 1)] = position(n);
    v.zusatzzahl = position(7);
    v.superzahl = position(8);
    for (size_t i = 0; i < v.spiel77.size(); ++i)
        v.spiel77[i] = findChild<QLineEdit*>(QStringLiteral("S77_%1").arg(i + 1))->text();
    for (size_t i = 0; i < v.super6.size(); ++i)
        v.super6[i] = findChild<QLineEdit*>(QStringLiteral("SS_%1").arg(i + 1))->text();
    return v;
}

} // namespace tw::draws::ui
