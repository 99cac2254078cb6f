#include "tips/ui/number_form.h"

#include "app/ui/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tw::tips::ui {

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int n = 1; n <= 49; ++n) {
        auto* box = new QCheckBox(QString::number(n));
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        box->setChecked(true);
        tw::ui::setHint(box, QStringLiteral("1"));
        grid->addWidget(box, (n - 1) / 7, (n - 1) % 7);
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* save = new QToolButton;
    save->setObjectName(QStringLiteral("SpeedButton1"));
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    tw::ui::setHint(save, QStringLiteral("Speichern der Liste"));
    auto* load = new QToolButton;
    load->setObjectName(QStringLiteral("SpeedButton2"));
    load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    tw::ui::setHint(load, QStringLiteral("Laden der Liste"));
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addStretch(1);
    const std::pair<const char*, const char*> named[] = {
        {"BitBtn4", "&Zufall"}, {"BitBtn1", "OK"}, {"BitBtn3", "&Rechnen"}, {"BitBtn2", "Abbrechen"}};
    for (const auto& [name, caption] : named) {
        auto* b = new QPushButton(QString::fromUtf8(caption));
        b->setObjectName(QString::fromLatin1(name));
        // "Zufall" belongs to the tip mode, which its caller switches on.
        if (qstrcmp(name, "BitBtn4") == 0)
            b->setVisible(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    auto* status = new QStatusBar;
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    layout->addWidget(status);

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(25);
}

} // namespace tw::tips::ui
