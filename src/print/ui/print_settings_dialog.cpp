#include "print/ui/print_settings_dialog.h"

#include "app/ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tw::print::ui {

namespace {

template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QSpinBox* spinner(const char* edit, const char* upDown, int min, int max, int position)
{
    auto* spin = named(new QSpinBox, edit);
    new tw::ui::UpDown(QString::fromLatin1(upDown), spin, min, max, position);
    return spin;
}

const QStringList& slipKinds()
{
    static const QStringList kinds{
        QStringLiteral("Sachsen ... "),
        QStringLiteral("Brandenburg "),
        QStringLiteral("Baden-Württemberg"),
        QStringLiteral("Mecklenburg-Vorpommern"),
        QStringLiteral("Nordrhein-Westfalen"),
        QStringLiteral("Berlin"),
        QStringLiteral("Saarland"),
        QStringLiteral("Niedersachsen"),
        QStringLiteral("Hessen"),
        QStringLiteral("Sachsen-Anhalt"),
        QStringLiteral("Bayern"),
        QStringLiteral("Rheinland-Pfalz"),
        QStringLiteral("Hamburg"),
        QStringLiteral("Schleswig Holstein"),
        QStringLiteral("Luxenburg"),
        QStringLiteral("Selbst definierte Positionierung"),
    };
    return kinds;
}

} // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Druckeeinstellungen für den Lottoschein"));

    auto* layout = new QVBoxLayout(this);

    auto* days = new QHBoxLayout;
    days->addWidget(named(new QCheckBox(QStringLiteral("Samstag")), "CheckBox1"));
    days->addWidget(named(new QCheckBox(QStringLiteral("Mittwoch")), "CheckBox2"));
    days->addStretch(1);
    layout->addLayout(days);

    auto* games = new QHBoxLayout;
    for (auto [name, caption] : {std::pair{"CheckBox3", "Spiel 77"}, std::pair{"CheckBox4", "Super 6"},
                                 std::pair{"CheckBox6", "Glücksspirale"}}) {
        auto* box = named(new QCheckBox(QString::fromUtf8(caption)), name);
        box->setTristate(true);
        games->addWidget(box);
    }
    auto* extra = named(new QCheckBox(QStringLiteral("Extra")), "CheckBox7");
    extra->setVisible(false);
    games->addWidget(extra);
    games->addStretch(1);
    layout->addLayout(games);

    auto* cost = new QHBoxLayout;
    cost->addWidget(named(new QLabel(QStringLiteral("Kosten:")), "Label3"));
    cost->addWidget(named(new QLabel, "Label4"));
    cost->addStretch(1);
    layout->addLayout(cost);

    auto* kind = named(new tw::ui::RadioGroup(QStringLiteral("Auswahl der Landeslotterie ")), "RadioGroup1");
    kind->setItems(slipKinds());
    kind->setItemIndex(0);
    layout->addWidget(kind);

    auto* offsets = new QFormLayout;
    offsets->addRow(QStringLiteral("Oben:"), spinner("Edit1", "UpDown1", 0, 500, 39));
    offsets->addRow(QStringLiteral("Links"), spinner("Edit2", "UpDown2", 0, 200, 47));
    auto* adjust = named(new QPushButton(QStringLiteral("anpassen")), "anpassen");
    adjust->setEnabled(false);
    offsets->addRow(QString(), adjust);
    layout->addLayout(offsets);

    auto* printer = new QHBoxLayout;
    auto* font = named(new QPushButton(QStringLiteral("Schriftart")), "SpeedButton1");
    printer->addWidget(font);
    auto* setup = named(new QToolButton, "Button1");
    setup->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    tw::ui::setHint(setup, QStringLiteral("Drucker einrichten"));
    printer->addWidget(setup);
    printer->addWidget(named(new QComboBox, "ComboBox1"), 1);
    printer->addWidget(named(new QLabel, "Label6"));
    layout->addLayout(printer);

    layout->addWidget(named(new QCheckBox(QStringLiteral("Schein zum Test mit anzeigen")), "CheckBox5"));

    auto* slipNumber = new QHBoxLayout;
    for (int i = 3; i <= 9; ++i) {
        const QByteArray edit = "Edit" + QByteArray::number(i);
        const QByteArray upDown = "UpDown" + QByteArray::number(i);
        QSpinBox* digit = spinner(edit.constData(), upDown.constData(), 0, 9, 0);
        digit->setVisible(false);
        slipNumber->addWidget(digit);
    }
    auto* generate = named(new QToolButton, "SpeedButton2");
    tw::ui::setHint(generate, QStringLiteral("Neu Losnummer welche noch nie gezogen wurde erzeugen"));
    auto* checkNumber = named(new QToolButton, "SpeedButton3");
    tw::ui::setHint(checkNumber, QStringLiteral("Suchen ob diese Losnr schon gezogen wurde"));
    for (QToolButton* b : {generate, checkNumber}) {
        b->setVisible(false);
        slipNumber->addWidget(b);
    }
    slipNumber->addStretch(1);
    layout->addLayout(slipNumber);

    auto* target = named(new tw::ui::RadioGroup(QStringLiteral("Tippschein abgeben bei...")), "RadioGroup2");
    target->setItems(
        {QStringLiteral("Lottoland"), QStringLiteral("Lottohelden"), QStringLiteral("Click-Script")});
    target->setItemIndex(2);
    target->setVisible(false);
    layout->addWidget(target);

    auto* handOverNote =
        named(new QLabel(QStringLiteral(
                  "Klicken Sie auf Warenkorb um den Tipp direkt an Ihre Landeslotterie zu "
                  "übergeben.           Mit \"Abgabehelfer\" können eigene Scripts zur Übergabe "
                  "des Tipps verwendet werden.")),
              "Label5");
    handOverNote->setWordWrap(true);
    handOverNote->setAlignment(Qt::AlignCenter);
    handOverNote->setVisible(false);
    layout->addWidget(handOverNote);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(named(new QPushButton(QStringLiteral("Abbrechen")), "BitBtn1"));
    buttons->addWidget(named(new QPushButton(QStringLiteral("Drucken")), "BitBtn2"));
    auto* helper = named(new QPushButton(QStringLiteral("Abgabehelfer")), "BitBtn3");
    helper->setVisible(false);
    buttons->addWidget(helper);
    buttons->addWidget(named(new QPushButton(QStringLiteral("Warenkorb")), "InWarenkorb"));
    layout->addLayout(buttons);
}

} // namespace tw::print::ui
