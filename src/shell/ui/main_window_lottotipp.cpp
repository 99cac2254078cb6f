// The "Lottotipp" page: draw bar, tip grid and the actions on the tips.
#include "shell/tip_grid.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace tw::shell::ui {

using namespace parts;

namespace {

QToolButton* iconButton(QToolButton* button, const QIcon& icon)
{
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    button->setToolButtonStyle(button->text().isEmpty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextBesideIcon);
    return button;
}

// Tool buttons in the action column look and size like the push buttons.
QToolButton* wide(QToolButton* button)
{
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(26);
    return button;
}

QLabel* columnTitle(const QString& text)
{
    auto* label = new QLabel(text);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QWidget* TForm1::buildLottotipp()
{
    QWidget* page = makePage(QStringLiteral("TabSheet1"));
    QVBoxLayout* layout = scrolledContent(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildDrawBar());

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    // Grid and actions stay together in the middle of a wide window.
    body->addStretch(1);
    body->addWidget(buildTipGrid(), 0, Qt::AlignTop);
    body->addWidget(buildTipActions(), 0);
    body->addStretch(1);
    layout->addLayout(body, 1);

    // Scratch buffers and the message table: never shown.
    layout->addWidget(make<QPlainTextEdit>(QStringLiteral("Memo2")));
    layout->addWidget(make<QTextEdit>(QStringLiteral("RichEdit1")));
    return page;
}

// The draw on display with stepping and update.
QWidget* TForm1::buildDrawBar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("DrawBar"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Base);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 4, 6, 4);
    auto* previous = iconButton(make<QToolButton>(QStringLiteral("SpeedButton6")), glyphs::arrow(false));
    auto* drawLine = make<QLabel>(QStringLiteral("Label35"));
    drawLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    drawLine->setMinimumWidth(200);
    auto* crossSum = make<QLabel>(QStringLiteral("Label13"));
    crossSum->setMinimumWidth(70);
    auto* next = iconButton(make<QToolButton>(QStringLiteral("SpeedButton7")), glyphs::arrow(true));
    auto* update = iconButton(make<QToolButton>(QStringLiteral("SpeedButton10")), glyphs::refresh());
    for (QToolButton* b : {previous, next, update})
        b->setAutoRaise(true);
    barLayout->addWidget(previous);
    barLayout->addWidget(drawLine, 1);
    barLayout->addWidget(crossSum);
    barLayout->addWidget(next);
    barLayout->addWidget(update);
    return bar;
}

QWidget* TForm1::buildTipGrid()
{
    auto* gridFrame = new QFrame;
    gridFrame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(gridFrame);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    QLabel* hitsTitle = columnTitle(QStringLiteral("Treffer"));
    hitsTitle->setObjectName(QStringLiteral("LabelTreffer"));
    grid->addWidget(hitsTitle, 0, 8);
    QLabel* sumTitle = columnTitle(QStringLiteral("QS"));
    sumTitle->setObjectName(QStringLiteral("LabelQS"));
    grid->addWidget(sumTitle, 0, 9);

    for (int r = 1; r <= kTipRows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        auto* label = make<QLabel>(QStringLiteral("Label%1").arg(kRowLabel[i]));
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("14. Tipp")) + 6);
        grid->addWidget(label, r, 0);
        for (int c = 1; c <= kTipColumns; ++c) {
            auto* field = make<QLineEdit>(QStringLiteral("Edit%1").arg(tipEditNumber(r, c)));
            field->setAlignment(Qt::AlignCenter);
            setCharWidth(field, 2);
            grid->addWidget(field, r, c);
        }
        auto* edit = iconButton(make<QToolButton>(QStringLiteral("Tipp%1Edit").arg(r)), glyphs::pencil());
        edit->setAutoRaise(true);
        edit->setIconSize(QSize(14, 14));
        grid->addWidget(edit, r, 7);
        auto* hits = make<QLabel>(QStringLiteral("Label%1").arg(kRowHitLabel[i]));
        hits->setMinimumWidth(hits->fontMetrics().horizontalAdvance(QStringLiteral("3 + Z")) + 4);
        auto* sum = make<QLabel>(QStringLiteral("Label%1").arg(kRowCrossSumLabel[i]));
        sum->setMinimumWidth(sum->fontMetrics().horizontalAdvance(QStringLiteral("279")) + 6);
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(hits, r, 8);
        grid->addWidget(sum, r, 9);
    }
    // Below the rows, so the grid keeps its width whatever a row won.
    auto* slipWinnings = make<QLabel>(QStringLiteral("LabelScheinGewinn"));
    slipWinnings->setWordWrap(true);
    grid->addWidget(slipWinnings, kTipRows + 1, 0, 1, 10);
    gridFrame->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return gridFrame;
}

// The actions on the tips, the slip number, the weekdays and the product panel.
QWidget* TForm1::buildTipActions()
{
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    auto* countLabel = new QLabel(QStringLiteral("Anzahl:"));
    countLabel->setObjectName(QStringLiteral("LabelAnzahl"));
    auto* count = make<QSpinBox>(QStringLiteral("Edit80"));
    setCharWidth(count, 2);
    countLabel->setBuddy(count);
    side->addLayout(row({countLabel, count}));
    auto* generate = make<QPushButton>(QStringLiteral("BitBtn4"));
    generate->setDefault(true);
    generate->setMinimumHeight(32);
    setFontDelta(generate, 0, true);
    side->addWidget(generate);
    auto* basket = make<QPushButton>(QStringLiteral("Warenkorb"));
    side->addWidget(basket);
    side->addWidget(make<QPushButton>(QStringLiteral("OnlineTipp")));
    auto* print = wide(make<QToolButton>(QStringLiteral("SpeedButton12")));
    side->addWidget(print);
    auto* search = wide(make<QToolButton>(QStringLiteral("SpeedButton4")));
    side->addWidget(search);
    auto* listing = make<QPushButton>(QStringLiteral("BitBtn7"));
    auto* distribution = make<QPushButton>(QStringLiteral("Button6"));
    for (QPushButton* b : {basket, listing, distribution})
        b->setMinimumHeight(26);
    side->addWidget(listing);
    side->addWidget(distribution);
    side->addWidget(wide(make<QToolButton>(QStringLiteral("SpeedButton13"))));

    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    tools->addWidget(iconButton(make<QToolButton>(QStringLiteral("SpeedButton11")),
                                style()->standardIcon(QStyle::SP_TrashIcon)));
    tools->addWidget(iconButton(make<QToolButton>(QStringLiteral("SpeedButton15")),
                                style()->standardIcon(QStyle::SP_DialogSaveButton)));
    tools->addWidget(iconButton(make<QToolButton>(QStringLiteral("SpeedButton16")),
                                style()->standardIcon(QStyle::SP_DialogOpenButton)));
    tools->addWidget(iconButton(make<QToolButton>(QStringLiteral("SpeedButton36")), glyphs::mail()));
    tools->addStretch(1);
    side->addLayout(tools);

    side->addWidget(separator());
    auto* slipNumber = make<QLabel>(QStringLiteral("Losnummer"));
    slipNumber->setFrameShape(QFrame::StyledPanel);
    slipNumber->setMargin(3);
    side->addWidget(slipNumber);
    side->addWidget(make<QCheckBox>(QStringLiteral("CheckBox16")));
    side->addWidget(make<QCheckBox>(QStringLiteral("CheckBox17")));
    side->addStretch(1);

    side->addWidget(buildProductPanel());

    auto* sideWidget = new QWidget;
    sideWidget->setLayout(side);
    sideWidget->setMinimumWidth(150);
    sideWidget->setMaximumWidth(250);
    sideWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return sideWidget;
}

// Both labels and the panel open the home page.
QWidget* TForm1::buildProductPanel()
{
    auto* product = new QFrame;
    product->setObjectName(QStringLiteral("Panel1"));
    product->setFrameShape(QFrame::StyledPanel);
    product->setAutoFillBackground(true);
    product->setBackgroundRole(QPalette::AlternateBase);
    auto* productLayout = new QVBoxLayout(product);
    productLayout->setContentsMargins(8, 6, 8, 6);
    productLayout->setSpacing(0);
    auto* title = make<QLabel>(QStringLiteral("Label43"));
    setFontDelta(title, 2, true);
    title->setForegroundRole(QPalette::Link);
    title->setWordWrap(true);
    auto* subtitle = make<QLabel>(QStringLiteral("Label44"));
    subtitle->setWordWrap(true);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    productLayout->addWidget(title);
    productLayout->addWidget(subtitle);
    return product;
}

} // namespace tw::shell::ui
