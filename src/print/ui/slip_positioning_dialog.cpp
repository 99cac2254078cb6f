#include "print/ui/slip_positioning_dialog.h"

#include "app/ui/widgets.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tw::print::ui {

namespace {

QLineEdit* field(int number, const char* text)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text));
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    edit->setMaximumWidth(90);
    return edit;
}

struct BoxRow
{
    const char* caption;
    int top; // edit for "Oben:"
    const char* topDefault;
    int left; // edit for "Links:"
    const char* leftDefault;
};

} // namespace

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Positionierung des Scheindruckes"));

    auto* layout = new QVBoxLayout(this);
    auto* layoutChoice = new tw::ui::RadioGroup(QStringLiteral("Grundstuktur"));
    layoutChoice->setObjectName(QStringLiteral("RadioGroup1"));
    layoutChoice->setItems({QStringLiteral("Tipps in Blöcken mit Aufteilung 7x7 => 6x2"),
                            QStringLiteral("Zahlen eines Tipps waagerechte 49x1 => 1x12"),
                            QStringLiteral("Tipps in Blöcken mit Aufteilung 7x7 => 3x5")});
    layoutChoice->setItemIndex(0);
    layout->addWidget(layoutChoice);

    auto* steps = new QGridLayout;
    const std::pair<const char*, std::pair<int, const char*>> stepRows[] = {
        {"Feldhöhe:", {1, "14"}},
        {"Feldweite:", {2, "14"}},
        {"Links-Korrektur:", {3, "3"}},
        {"Korrektur 2.Reihe:", {4, "0"}},
    };
    int r = 0;
    for (const auto& [caption, edit] : stepRows) {
        steps->addWidget(new QLabel(QString::fromUtf8(caption)), r, 0);
        steps->addWidget(field(edit.first, edit.second), r, 1);
        ++r;
    }
    layout->addLayout(steps);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Oben:")), 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Links:")), 0, 2);
    const BoxRow boxRows[] = {
        {"Spiel 77  Ja:", 5, "258", 6, "162"},
        {"Spiel 77  Nein:", 7, "258", 8, "204"},
        {"Super 6 Ja:", 9, "258", 10, "285"},
        {"Super 6  Nein:", 12, "258", 11, "325"},
        {"Glücksspirale Ja:", 16, "258", 18, "285"},
        {"Glücksspirale Nein:", 22, "258", 20, "325"},
        {"Mittwoch:", 13, "216", 15, "545"},
        {"Samstag:", 17, "216", 19, "449"},
        {"Sa/Mi:", 21, "", 23, ""},
    };
    r = 1;
    for (const BoxRow& row : boxRows) {
        boxes->addWidget(new QLabel(QString::fromUtf8(row.caption)), r, 0);
        boxes->addWidget(field(row.top, row.topDefault), r, 1);
        boxes->addWidget(field(row.left, row.leftDefault), r, 2);
        ++r;
    }
    layout->addLayout(boxes);

    auto* picture = new QGridLayout;
    picture->addWidget(new QLabel(QStringLiteral("Bilddatei des Scheines (jpg)")), 0, 0);
    auto* pictureEdit = field(14, "schein.jpg");
    pictureEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    picture->addWidget(pictureEdit, 0, 1);
    layout->addLayout(picture);

    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(ok);
}

} // namespace tw::print::ui
