#include "draws/ui/draw_entry_dialog.h"

#include "app/ui/widgets.h"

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
        numbers->addWidget(numberSpinner(n, 1, 49));
    numbers->addWidget(new QLabel(QStringLiteral("Z:")));
    numbers->addWidget(numberSpinner(7, 1, 49));
    numbers->addWidget(new QLabel(QStringLiteral("S:")));
    numbers->addWidget(numberSpinner(8, 0, 9));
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

} // namespace tw::draws::ui
