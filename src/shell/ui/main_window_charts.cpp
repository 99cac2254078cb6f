// The chart pages: "Diagramm", "Super6" and "Spiel 77".
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_parts.h"
#include "shell/ui/widgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <functional>

namespace tw::shell::ui {

using namespace parts;

namespace {

QWidget* chartFrame(QWidget* chart)
{
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->setAutoFillBackground(true);
    chart->setBackgroundRole(QPalette::Base);
    return chart;
}

QToolButton* statButton(QToolButton* button)
{
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(54);
    return button;
}

} // namespace

QWidget* TForm1::buildDiagramm()
{
    QWidget* page = makePage(QStringLiteral("TabSheet5"));
    QVBoxLayout* layout = scrolledContent(page);
    layout->addWidget(chartFrame(make<QWidget>(QStringLiteral("Chart1"))), 1);

    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(4);
    for (const char* name : {"SpeedButton200", "SpeedButton9", "SpeedButton900", "SpeedButton1",
                             "SpeedButton3", "SpeedButton2", "SpeedButton33", "SpeedButton34"})
        numbers->addWidget(statButton(make<QToolButton>(QString::fromLatin1(name))));
    numbers->addStretch(1);
    layout->addLayout(numbers);

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    auto* start = make<QDateEdit>(QStringLiteral("DateTimePicker2"));
    auto* startLabel = make<QLabel>(QStringLiteral("Label74"));
    startLabel->setBuddy(start);
    second->addWidget(startLabel);
    second->addWidget(start);
    second->addSpacing(12);
    second->addWidget(statButton(make<QToolButton>(QStringLiteral("SpeedButton37"))));
    auto* number = make<QSpinBox>(QStringLiteral("Edit108"));
    setCharWidth(number, 2);
    second->addWidget(number);
    second->addWidget(statButton(make<QToolButton>(QStringLiteral("SpeedButton35"))));
    second->addStretch(1);
    auto* course = make<QPushButton>(QStringLiteral("BitBtn20"));
    course->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    auto* stop = make<QPushButton>(QStringLiteral("BitBtn21"));
    stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    second->addWidget(course);
    second->addWidget(stop);
    layout->addLayout(second);

    // The popularity of the numbers among the players, from the payouts.
    auto* popularity = new QHBoxLayout;
    popularity->setSpacing(4);
    popularity->addWidget(statButton(make<QToolButton>(QStringLiteral("SpeedButton41"))));
    popularity->addWidget(statButton(make<QToolButton>(QStringLiteral("SpeedButton42"))));
    popularity->addStretch(1);
    layout->addLayout(popularity);
    return page;
}

namespace {

struct DigitPage
{
    const char* page;
    const char* display;
    const char* previous;
    const char* next;
    std::vector<const char*> buttons;
    const char* choice;
    const char* chart;
};

} // namespace

static QWidget* buildDigitPage(TForm1& form, QWidget* page, const DigitPage& d,
                               const std::function<QWidget*(const QString&)>& make)
{
    QVBoxLayout* layout = scrolledContent(page);
    auto* bar = new QHBoxLayout;
    auto* previous = static_cast<QToolButton*>(make(QString::fromLatin1(d.previous)));
    previous->setIcon(glyphs::arrow(false));
    auto* next = static_cast<QToolButton*>(make(QString::fromLatin1(d.next)));
    next->setIcon(glyphs::arrow(true));
    auto* display = static_cast<QLabel*>(make(QString::fromLatin1(d.display)));
    display->setAlignment(Qt::AlignCenter);
    display->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar->addWidget(previous);
    bar->addWidget(display, 1);
    bar->addWidget(next);
    layout->addLayout(bar);

    auto* controls = new QHBoxLayout;
    controls->addWidget(make(QString::fromLatin1(d.choice)));
    auto* digits = new QGridLayout;
    digits->setSpacing(4);
    int i = 0;
    const int perRow = int(d.buttons.size() + 1) / 2;
    for (const char* name : d.buttons) {
        QWidget* b = make(QString::fromLatin1(name));
        b->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), form.font().pointSize()));
        digits->addWidget(b, i / perRow, i % perRow);
        ++i;
    }
    controls->addLayout(digits, 1);
    layout->addLayout(controls);
    layout->addWidget(chartFrame(make(QString::fromLatin1(d.chart))), 1);
    return page;
}

QWidget* TForm1::buildSuperSechs()
{
    const DigitPage d{"TabSheet11",
                      "Label77",
                      "SpeedButton30",
                      "SpeedButton18",
                      {"BitBtn33", "BitBtn34", "BitBtn32", "BitBtn31", "BitBtn30", "BitBtn10", "BitBtn35"},
                      "RadioGroup3",
                      "Chart2"};
    return buildDigitPage(*this, makePage(QString::fromLatin1(d.page)), d,
                          [this](const QString& name) { return create(name); });
}

QWidget* TForm1::buildSpielSiebenundsiebzig()
{
    const DigitPage d{
        "TabSheet12",
        "Label79",
        "SpeedButton19",
        "SpeedButton20",
        {"BitBtn14", "BitBtn15", "BitBtn13", "BitBtn12", "BitBtn11", "BitBtn17", "BitBtn18", "BitBtn16"},
        "RadioGroup4",
        "Chart3"};
    return buildDigitPage(*this, makePage(QString::fromLatin1(d.page)), d,
                          [this](const QString& name) { return create(name); });
}

} // namespace tw::shell::ui
