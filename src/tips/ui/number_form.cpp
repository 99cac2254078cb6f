#include "tips/ui/number_form.h"

#include "core/date.h"
#include "core/program_texts.h"
#include "core/random.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"
#include "tips/value_list.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace tw::tips::ui {

namespace {

const QColor kYellow(255, 255, 0);

} // namespace

QColor TForm6::tooltipBackground()
{
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));
    QFont arial(QStringLiteral("Arial"));
    setFont(arial);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(buildNumberGrid());

    outer->addLayout(buildButtons());

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_panel = new QLabel(m_statusBar);
    m_panel->setObjectName(QStringLiteral("StatusBar1Panel0"));
    m_statusBar->addWidget(m_panel, 1);
    outer->addWidget(m_statusBar);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(25);
    connect(m_timer, &QTimer::timeout, this, &TForm6::showRandomFrame);

    connect(m_ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(m_abort, &QPushButton::clicked, this, [this] { done(mrAbort); });
    connect(m_rechnen, &QPushButton::clicked, this, &TForm6::confirmWeights);
    connect(m_zufall, &QPushButton::clicked, this, &TForm6::pickAtRandom);
    connect(m_save, &QToolButton::clicked, this, &TForm6::saveWeightList);
    connect(m_load, &QToolButton::clicked, this, &TForm6::loadWeightList);

    setSizeGripEnabled(false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The 49 number boxes, seven to a row.
QGridLayout* TForm6::buildNumberGrid()
{
    auto* grid = new QGridLayout;
    for (int n = 1; n <= 49; ++n) {
        auto* box = new QCheckBox(QString::number(n), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        box->setChecked(true);
        box->setAutoFillBackground(true);
        box->setMouseTracking(true);
        // The hint holds the weight as a whole number from the start: an
        // empty one would read as "no number" and untick the box the first
        // time a list ticks it.
        tw::ui::setHint(box, QStringLiteral("1"));
        box->installEventFilter(this);
        connect(box, &QCheckBox::toggled, this, [this, n] { adjustWeight(n); });
        grid->addWidget(box, (n - 1) / 7, (n - 1) % 7);
        m_boxes[n - 1] = box;
    }
    return grid;
}

QHBoxLayout* TForm6::buildButtons()
{
    auto* buttons = new QHBoxLayout;
    m_save = new QToolButton(this);
    m_save->setObjectName(QStringLiteral("SpeedButton1"));
    m_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    tw::ui::setHint(m_save, QStringLiteral("Speichern der Liste"));
    m_load = new QToolButton(this);
    m_load->setObjectName(QStringLiteral("SpeedButton2"));
    m_load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    tw::ui::setHint(m_load, QStringLiteral("Laden der Liste"));
    buttons->addWidget(m_save);
    buttons->addWidget(m_load);
    buttons->addStretch();

    m_zufall = new QPushButton(QStringLiteral("&Zufall"), this);
    m_zufall->setObjectName(QStringLiteral("BitBtn4"));
    m_zufall->hide();
    buttons->addWidget(m_zufall);

    // "Rechnen" lies on the place of OK, on top of it.
    auto* okPlace = new QWidget(this);
    auto* stack = new QStackedLayout(okPlace);
    stack->setStackingMode(QStackedLayout::StackAll);
    m_ok = new QPushButton(QStringLiteral("OK"), okPlace);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setDefault(true);
    m_rechnen = new QPushButton(QStringLiteral("&Rechnen"), okPlace);
    m_rechnen->setObjectName(QStringLiteral("BitBtn3"));
    stack->addWidget(m_ok);
    stack->addWidget(m_rechnen);
    m_rechnen->raise();
    buttons->addWidget(okPlace);

    m_abort = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abort->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(m_abort);
    return buttons;
}

QString TForm6::weight(int number) const
{
    return tw::ui::hint(m_boxes[number - 1]);
}

void TForm6::setWeight(int number, const QString& weight)
{
    tw::ui::setHint(m_boxes[number - 1], weight);
}

QString TForm6::statusText() const
{
    return m_panel->text();
}

QColor TForm6::boxBackground(int number) const
{
    return m_boxes[number - 1]->palette().color(QPalette::Window);
}

void TForm6::setBoxBackground(int number, const QColor& colour)
{
    QPalette p = m_boxes[number - 1]->palette();
    p.setColor(QPalette::Window, colour);
    m_boxes[number - 1]->setPalette(p);
}

void TForm6::writeStatus(int number)
{
    m_panel->setText(uiText("numberform.weight").arg(m_boxes[number - 1]->text(), weight(number)));
}

void TForm6::adjustWeight(int number)
{
    if (m_silent)
        return;
    QCheckBox* box = m_boxes[number - 1];
    const int d = lowerWeight ? -1 : 1;
    if (box->isChecked()) {
        bool ok = false;
        const int w = weight(number).toInt(&ok);
        // In tip mode the weights mean nothing and are empty until the
        // generator first fills them; a tick there must stay a tick.
        if (ok || m_tipMode)
            setWeight(number, QString::number((ok ? w : 0) + d));
        else
            setWeight(number, QStringLiteral("0"));
    }
    bool ok = false;
    if (weight(number).toInt(&ok) < 0 && ok)
        setWeight(number, QStringLiteral("0"));
    if (weight(number) == QLatin1String("0"))
        box->setChecked(false); // runs this once more, without a change of weight
    writeStatus(number);
}

bool TForm6::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(m_boxes.begin(), m_boxes.end(), watched);
    if (it == m_boxes.end())
        return QDialog::eventFilter(watched, event);
    const int number = static_cast<int>(it - m_boxes.begin()) + 1;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // A right click lowers the weight of a checked box.
            lowerWeight = true;
            adjustWeight(number);
            return true;
        }
        // Any other button: the toggle that follows adds.
        lowerWeight = false;
        break;
    }
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::MouseButtonPress:
        writeStatus(number);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm6::setWeightMode(const QString& caption)
{
    m_tipMode = false;
    m_rechnen->show();
    m_zufall->hide();
    for (int n = 1; n <= 49; ++n)
        setBoxBackground(n, tooltipBackground());
    if (!caption.isEmpty())
        setWindowTitle(caption);
}

void TForm6::setTipMode(const QString& caption)
{
    m_tipMode = true;
    m_rechnen->hide();
    m_zufall->show();
    randomCount = 6;
    setWindowTitle(caption);
}

void TForm6::showWeights(const WeightList& list)
{
    // A list's boxes and weights are shown as they are: the click procedure
    // would change a weight it does not know as a number (or lower one after
    // a right click) and untick a box the list ticks. A right click before
    // does not carry over into the clicks on this list either.
    lowerWeight = false;
    for (int n = 1; n <= 49; ++n) {
        m_silent = true;
        m_boxes[n - 1]->setChecked(list[n - 1].checked);
        m_silent = false;
        setWeight(n, list[n - 1].weight);
    }
}

void TForm6::confirmWeights()
{
    // "Rechnen" takes the weights as numbers: one that is not a whole number
    // from 0 up is named, and the list stays open to be mended.
    if (const QString problem = weightListProblem(weights()); !problem.isEmpty()) {
        tw::ui::showError(this, problem);
        return;
    }
    done(mrRetry);
}

WeightList TForm6::weights() const
{
    WeightList list;
    for (int n = 1; n <= 49; ++n)
        list[n - 1] = {m_boxes[n - 1]->isChecked(), weight(n)};
    return list;
}

void TForm6::resetBoxes()
{
    for (int n = 1; n <= 49; ++n) {
        m_boxes[n - 1]->setChecked(false);
        setBoxBackground(n, tooltipBackground());
    }
}

void TForm6::tick(int number)
{
    m_silent = m_tipMode;
    m_boxes[number - 1]->setChecked(true);
    m_silent = false;
    setBoxBackground(number, kYellow);
}

void TForm6::preselect(const std::vector<int>& numbers)
{
    lowerWeight = false;
    resetBoxes();
    for (int n : numbers) {
        if (n < 1 || n > 49)
            break;
        tick(n);
    }
}

std::array<bool, 49> TForm6::ticked() const
{
    std::array<bool, 49> t{};
    for (int n = 1; n <= 49; ++n)
        t[n - 1] = m_boxes[n - 1]->isChecked();
    return t;
}

void TForm6::saveWeightList()
{
    const QString name = defaultValueListName(dayCount(QDate::currentDate()));
    const QString path =
        tw::ui::dialogs().saveFileName(this, QString(), name, kValueListFilter, kValueListSuffix);
    if (path.isEmpty())
        return;
    WeightList list = weights();
    const Status saved = saveValueList(path, list);
    // The form shows the "1" written for an empty weight.
    for (int n = 1; n <= 49; ++n)
        if (list[n - 1].checked)
            setWeight(n, list[n - 1].weight);
    if (!saved)
        tw::ui::showError(this, saved.error().message);
}

void TForm6::loadWeightList()
{
    const QString name = defaultValueListName(dayCount(QDate::currentDate()));
    const QString path = tw::ui::dialogs().openFileName(this, QString(), name, kValueListFilter);
    if (path.isEmpty())
        return;
    const auto list = loadValueList(path);
    if (!list) {
        tw::ui::showError(this, list.error().message);
        return;
    }
    showWeights(*list);
}

void TForm6::pickAtRandom()
{
    if (!m_timer->isActive()) {
        resetBoxes();
        randomNumbers.fill(0);
        randomPlace = 1;
        m_timer->start();
        return;
    }
    if (randomPlace < randomCount) {
        ++randomPlace;
        return;
    }
    m_timer->stop();
    m_zufall->setText(uiText("numberform.random"));
    randomPlace = 1;
}

void TForm6::showRandomFrame()
{
    // At most 26 places, and never more than there are numbers to tick.
    const int last = std::clamp(randomCount, 0, 26);
    m_zufall->setText(uiText("numberform.random_stop").arg(randomPlace));
    resetBoxes();
    for (int i = 1; i < randomPlace && i <= last; ++i) {
        const int n = randomNumbers[i];
        if (n >= 1 && n <= 49)
            tick(n);
    }
    for (int i = randomPlace; i <= last; ++i) {
        int a = 0;
        do {
            a = static_cast<int>(randomSource().below(49)) + 1;
        } while (m_boxes[a - 1]->isChecked());
        randomNumbers[i] = a;
        tick(a);
    }
}

void TForm6::stopRandomChoice()
{
    m_timer->stop();
    m_zufall->setText(uiText("numberform.random"));
    randomPlace = 1;
}

void TForm6::done(int result)
{
    stopRandomChoice();
    QDialog::done(result);
}

void TForm6::closeEvent(QCloseEvent* event)
{
    stopRandomChoice();
    QDialog::closeEvent(event);
}

} // namespace tw::tips::ui
