#include "print/ui/slip_positioning.h"

#include "shell/ui/widgets.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tw::print::ui {

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Positionierung des Scheindruckes"));
    auto* outer = new QVBoxLayout(this);

    m_layoutGroup = new tw::ui::RadioGroup(QStringLiteral("Grundstuktur"), this);
    m_layoutGroup->setObjectName(QStringLiteral("RadioGroup1"));
    m_layoutGroup->setItems({QStringLiteral("Tipps in Blöcken mit Aufteilung 7x7 => 6x2"),
                             QStringLiteral("Zahlen eines Tipps waagerechte 49x1 => 1x12"),
                             QStringLiteral("Tipps in Blöcken mit Aufteilung 7x7 => 3x5")});
    outer->addWidget(m_layoutGroup);

    for (int n = 1; n <= 23; ++n) {
        m_edits[n] = new QLineEdit(this);
        m_edits[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
    }

    auto* grid = new QGridLayout;
    int row = 0;
    // Named, in the order of the window, so that a language switch finds them.
    int labels = 0;
    const auto label = [&](const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QStringLiteral("Label%1").arg(++labels));
        return l;
    };
    auto single = [&](const char* caption, int edit) {
        grid->addWidget(label(QString::fromUtf8(caption)), row, 0);
        grid->addWidget(m_edits[edit], row, 1, 1, 3);
        ++row;
    };
    single("Feldhöhe:", 1);
    single("Feldweite:", 2);
    single("Links-Korrektur:", 3);
    single("Korrektur 2.Reihe:", 4);
    grid->addWidget(label(QStringLiteral("Oben:")), row, 1);
    grid->addWidget(label(QStringLiteral("Links:")), row, 2);
    ++row;
    auto pair = [&](const char* caption, int oben, int links) {
        grid->addWidget(label(QString::fromUtf8(caption)), row, 0);
        grid->addWidget(m_edits[oben], row, 1);
        grid->addWidget(m_edits[links], row, 2);
        ++row;
    };
    pair("Spiel 77  Ja:", 5, 6);
    pair("Spiel 77  Nein:", 7, 8);
    pair("Super 6 Ja:", 9, 10);
    pair("Super 6  Nein:", 12, 11);
    pair("Glücksspirale Ja:", 16, 18);
    pair("Glücksspirale Nein:", 22, 20);
    pair("Mittwoch:", 13, 15);
    pair("Samstag:", 17, 19);
    pair("Sa/Mi:", 21, 23);
    single("Bilddatei des Scheines (jpg)", 14);
    outer->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);

    setValues(PositioningValues::defaults());
}

PositioningValues TForm8::values() const
{
    PositioningValues v;
    v.layout = layout();
    for (int n = 1; n <= 23; ++n)
        v.edit[n] = m_edits[n]->text();
    return v;
}

void TForm8::setValues(const PositioningValues& values)
{
    setLayout(values.layout);
    for (int n = 1; n <= 23; ++n)
        m_edits[n]->setText(values.edit[n]);
}

int TForm8::layout() const
{
    return m_layoutGroup->itemIndex();
}

void TForm8::setLayout(int layout)
{
    m_layoutGroup->setItemIndex(layout);
}

} // namespace tw::print::ui
