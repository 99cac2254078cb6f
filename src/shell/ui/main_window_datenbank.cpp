// The "Datenbank" page: the draw file, its statistics and the analyses.
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_parts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace tw::shell::ui {

using namespace parts;

QWidget* TForm1::buildDatenbank()
{
    QWidget* page = makePage(QStringLiteral("TabSheet4"));
    QVBoxLayout* layout = scrolledContent(page);
    layout->addWidget(buildDrawGroup());
    layout->addWidget(buildChartButtons());
    layout->addWidget(buildHistoryGroup());
    layout->addWidget(buildPayoutGroup(), 1);
    layout->addWidget(make<QPlainTextEdit>(QStringLiteral("Memo1")));
    return page;
}

// The draw picked, its numbers, and the update and editing of the file.
QWidget* TForm1::buildDrawGroup()
{
    auto* drawBox = new QGroupBox(QStringLiteral("Ziehung"));
    drawBox->setObjectName(QStringLiteral("GroupZiehung"));
    auto* drawLayout = new QVBoxLayout(drawBox);
    auto* pick = new QHBoxLayout;
    auto* date = make<QDateEdit>(QStringLiteral("DateTimePicker1"));
    auto* numbers = make<QLabel>(QStringLiteral("Label29"));
    numbers->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* check = make<QToolButton>(QStringLiteral("SpeedButton5"));
    check->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    pick->addWidget(date);
    pick->addWidget(numbers, 1);
    pick->addWidget(check);
    drawLayout->addLayout(pick);
    auto* edit = new QHBoxLayout;
    auto* update = make<QPushButton>(QStringLiteral("BitBtn1"));
    update->setIcon(glyphs::refresh());
    edit->addWidget(update);
    edit->addWidget(make<QToolButton>(QStringLiteral("SpeedButton8")));
    edit->addWidget(make<QPushButton>(QStringLiteral("BitBtn8")));
    edit->addWidget(make<QPushButton>(QStringLiteral("BitBtn6")));
    // Maintenance functions, present but never shown.
    for (const char* name : {"BitBtn2", "BitBtn3", "Button7"})
        edit->addWidget(make<QPushButton>(QString::fromLatin1(name)));
    edit->addWidget(make<QToolButton>(QStringLiteral("SpeedButton14")));
    edit->addStretch(1);
    drawLayout->addLayout(edit);
    return drawBox;
}

QWidget* TForm1::buildChartButtons()
{
    auto* statsBox = new QGroupBox(QStringLiteral("Diagramme"));
    statsBox->setObjectName(QStringLiteral("GroupDiagramme"));
    auto* stats = new QGridLayout(statsBox);
    // Four chart buttons side by side must fit the smallest window
    // (580 pixels) without a horizontal scroll bar.
    stats->setHorizontalSpacing(4);
    const QMargins m = stats->contentsMargins();
    stats->setContentsMargins(std::min(m.left(), 6), m.top(), std::min(m.right(), 6), m.bottom());
    const char* const buttons[] = {"Button5", "Button2", "Button3",  "Button4",
                                   "Button8", "Button9", "Button10", "Button11"};
    int i = 0;
    for (const char* name : buttons) {
        auto* b = make<QPushButton>(QString::fromLatin1(name));
        b->setIcon(glyphs::chart());
        stats->addWidget(b, i / 4, i % 4);
        ++i;
    }
    return statsBox;
}

QWidget* TForm1::buildHistoryGroup()
{
    auto* historyBox = new QGroupBox(QStringLiteral("Historische Analysen"));
    historyBox->setObjectName(QStringLiteral("GroupHistorisch"));
    auto* history = new QVBoxLayout(historyBox);
    history->addWidget(note(make<QLabel>(QStringLiteral("Label94"))));
    history->addLayout(row({make<QPushButton>(QStringLiteral("BitBtn9"))}));
    history->addWidget(make<QCheckBox>(QStringLiteral("CheckBox31")));
    history->addWidget(note(make<QLabel>(QStringLiteral("Label95"))));
    history->addLayout(row({make<QPushButton>(QStringLiteral("BitBtn19"))}));
    return historyBox;
}

// The official archive export and the payouts it brings. The chart opens
// below its button, so the page still fits the smallest window.
QWidget* TForm1::buildPayoutGroup()
{
    auto* payoutBox = new QGroupBox(QStringLiteral("Archiv und Quoten"));
    payoutBox->setObjectName(QStringLiteral("GroupQuoten"));
    auto* payouts = new QVBoxLayout(payoutBox);
    auto* toggle = make<QToolButton>(QStringLiteral("QuotenAnzeigen"));
    toggle->setCheckable(true);
    toggle->setArrowType(Qt::RightArrow);
    payouts->addLayout(row({make<QPushButton>(QStringLiteral("ArchivImportieren")),
                            make<QPushButton>(QStringLiteral("ArchivLaden")), toggle}));
    auto* chartArea = new QWidget;
    chartArea->setObjectName(QStringLiteral("QuotenBereich"));
    auto* chartLayout = new QVBoxLayout(chartArea);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    auto* klasse = make<QSpinBox>(QStringLiteral("EditQuotenKlasse"));
    setCharWidth(klasse, 2);
    auto* klasseLabel = make<QLabel>(QStringLiteral("LabelQuotenKlasse"));
    klasseLabel->setBuddy(klasse);
    chartLayout->addLayout(row({klasseLabel, klasse}));
    auto* chart = make<QWidget>(QStringLiteral("ChartQuoten"));
    chart->setMinimumHeight(240);
    chartLayout->addWidget(chart, 1);
    chartArea->setVisible(false);
    payouts->addWidget(chartArea, 1);
    connect(toggle, &QToolButton::toggled, chartArea,
            [toggle, chartArea, klasse, klasseLabel, chart](bool open) {
                toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
                // The controls of the area are hidden by design until it opens.
                for (QWidget* w :
                     {static_cast<QWidget*>(klasse), static_cast<QWidget*>(klasseLabel), chart, chartArea})
                    w->setVisible(open);
            });
    return payoutBox;
}

} // namespace tw::shell::ui
