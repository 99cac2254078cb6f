#include "shell/ui/main_window.h"

#include "core/messages.h"
#include "core/program_texts.h"
#include "shell/tip_grid.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window_parts.h"
#include "shell/ui/widgets.h"
#include "shell/ui/windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace tw::shell::ui {

namespace {

const QColor kLockedRed(255, 0, 0);

QColor windowTextColour()
{
    return QGuiApplication::palette().color(QPalette::WindowText);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QString labelName(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

// The menu shortcuts that reach the menu even from a text field, which has
// no use of its own for these keys. Ctrl+A ("Aktualisieren") is not among
// them: inside a field it selects the text, as everywhere else on the
// desktop, so typing on replaces the entry instead of starting an update.
bool isMenuShortcut(const QKeyEvent* key)
{
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    return key->key() == Qt::Key_R || key->key() == Qt::Key_G;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vorlanzs Tippwerk  6 aus 49 Deutschland"));
    setMinimumSize(580, 556);
    m_baseFontSize = font().pointSizeF() > 0 ? font().pointSizeF() : 9.0;

    buildMenu();
    buildStatusBar();

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setDocumentMode(false);
    const auto addPage = [this](QWidget* page) {
        for (const PageSpec& spec : pageInventory())
            if (spec.name == page->objectName())
                m_pages->addTab(page, spec.caption);
    };
    addPage(buildLottotipp());
    addPage(buildBerechnung());
    addPage(buildDiagramm());
    addPage(buildDatenbank());
    addPage(buildSuperSechs());
    addPage(buildSpielSiebenundsiebzig());
    addPage(buildInternetOptionen());

    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(6, 6, 6, 2);
    centralLayout->addWidget(m_pages);
    setCentralWidget(central);

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(150);

    // The draw display reads better a little larger than the rest.
    for (const char* name : {"Label77", "Label79", "Label13", "Label29", "Label35"})
        parts::setFontDelta(ctl<QLabel>(QString::fromLatin1(name)), 2, true);

    connectTipFields();
    connectCouplings();
    connectLinks();
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { afterPageChange(); });
    connect(this, &TForm1::languageSwitched, this, &TForm1::retranslateOwnTexts);
    retranslateOwnTexts();
    connect(tw::ui::UpDown::find(this, QStringLiteral("UpDown7")), &tw::ui::UpDown::positionChanged, this,
            [this](int position) { f.LaufMax = position * 1000; });

    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);

    resize(900, 660);
}

TForm1::~TForm1() = default;

QWidget* TForm1::makePage(const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    return page;
}

namespace {

QWidget* spinOf(TForm1& form, const ControlSpec& spec)
{
    QSpinBox* spin = nullptr;
    if (spec.decimals > 0) {
        auto* decimal = new tw::ui::DecimalSpinBox(spec.decimals);
        QObject::connect(&form, &TForm1::languageSwitched, decimal, &tw::ui::DecimalSpinBox::refreshText);
        spin = decimal;
    } else {
        spin = new QSpinBox;
    }
    spin->setAlignment(Qt::AlignRight);
    new tw::ui::UpDown(spec.upDown, spin, spec.min, spec.max, spec.value);
    return spin;
}

QWidget* dateOf(const ControlSpec& spec)
{
    auto* date = new QDateEdit;
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date->setMinimumDate(QDate(1955, 10, 9));
    date->setMaximumDate(QDate(2999, 12, 31));
    date->setDate(spec.name == QLatin1String("DateTimePicker2") ? QDate(1955, 10, 9) : QDate::currentDate());
    return date;
}

// The place a chart view goes into.
QWidget* chartHolder()
{
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    w->setMinimumSize(240, 160);
    return w;
}

QWidget* memoOf(const ControlSpec& spec)
{
    auto* memo = new QPlainTextEdit;
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    if (spec.name == QLatin1String("Memo2"))
        memo->setPlainText(tw::defaultMessageTable().join(QLatin1Char('\n')));
    return memo;
}

// The widget of the control's kind with its design values.
QWidget* widgetOf(TForm1& form, const ControlSpec& spec)
{
    switch (spec.kind) {
    case ControlKind::Edit:
        return new QLineEdit(spec.caption);
    case ControlKind::Spin:
        return spinOf(form, spec);
    case ControlKind::Check: {
        auto* box = new QCheckBox(spec.caption);
        box->setChecked(spec.value != 0);
        return box;
    }
    case ControlKind::Label:
        return new QLabel(spec.caption);
    case ControlKind::ClickLabel:
        return new tw::ui::ClickLabel(spec.caption);
    case ControlKind::SpeedButton: {
        auto* button = new QToolButton;
        button->setText(spec.caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return button;
    }
    case ControlKind::Button:
        return new QPushButton(spec.caption);
    case ControlKind::Radio: {
        auto* group = new tw::ui::RadioGroup(spec.caption);
        group->setItems(spec.items);
        group->setItemIndex(spec.value);
        return group;
    }
    case ControlKind::Date:
        return dateOf(spec);
    case ControlKind::Combo: {
        auto* combo = new QComboBox;
        combo->addItems(spec.items);
        combo->setCurrentText(spec.caption);
        return combo;
    }
    case ControlKind::Chart:
        return chartHolder();
    case ControlKind::Memo:
        return memoOf(spec);
    case ControlKind::Rich: {
        auto* rich = new QTextEdit;
        rich->setLineWrapMode(QTextEdit::NoWrap);
        return rich;
    }
    }
    return new QWidget;
}

} // namespace

QWidget* TForm1::create(const QString& name)
{
    const ControlSpec* spec = findControlSpec(name);
    Q_ASSERT_X(spec, "TForm1::create", qPrintable(name));
    if (!spec)
        return new QWidget;
    QWidget* w = widgetOf(*this, *spec);
    w->setObjectName(spec->name);
    if (!spec->hint.isEmpty())
        tw::ui::setHint(w, spec->hint);
    if (spec->tag != 0)
        tw::ui::setTag(w, spec->tag);
    if (!spec->visible)
        w->setVisible(false);
    return w;
}

QString TForm1::message(int n) const
{
    const auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("Memo2"));
    if (!memo)
        return {};
    return tw::messageAt(memo->toPlainText().split(QLatin1Char('\n')), n);
}

// Texts of the window's own making that the caption table has no place for.
void TForm1::retranslateOwnTexts()
{
    ctl<QLineEdit>(QStringLiteral("ProxyHostEdit"))->setPlaceholderText(uiText("options.no_proxy"));
    ctl<QLineEdit>(QStringLiteral("ArchivAdresseEdit"))
        ->setPlaceholderText(uiText("archive.address_placeholder"));
    // The product labels keep their captions in every language (tag 8),
    // not the hint a reader needs.
    for (const char* name : {"Label43", "Label44"})
        tw::ui::setHint(ctl<QWidget>(QString::fromLatin1(name)), uiText("product.homepage_hint"));
    // Hints and notices belong to the moment they were shown; what a
    // feature reports lasting (a chart's date) it sets again itself.
    if (m_shown) {
        setStatusPanel(0, QString());
        setStatusPanel(1, QString());
    }
}

void TForm1::setStatusPanel(int panel, const QString& text)
{
    // The panels are narrow; a long notice or error can be read whole in
    // the panel's tool tip.
    setStatusPanel(panel, text, text);
}

void TForm1::setStatusPanel(int panel, const QString& text, const QString& toolTip)
{
    if (panel == 0) {
        m_panel0->setText(text);
        m_panel0->setToolTip(tw::ui::plainToolTip(toolTip));
    } else if (panel == 1) {
        m_statusMessage = false;
        wrapStatusPanel(false);
        m_panel1->setText(text);
        m_panel1->setToolTip(tw::ui::plainToolTip(toolTip));
        m_panel1->setProperty("toolTipText", toolTip);
    }
}

void TForm1::showStatusMessage(const QString& text, const QString& toolTip)
{
    setStatusPanel(1, text, toolTip);
    m_statusMessage = true;
    fitStatusMessage();
}

void TForm1::prefixStatusPanel(const QString& prefix)
{
    const QString text = m_panel1->text();
    const QString toolTip = m_panel1->property("toolTipText").toString();
    const auto joined = [&prefix](const QString& rest) {
        return rest.isEmpty() ? prefix : prefix + QStringLiteral("  ") + rest;
    };
    if (m_statusMessage)
        showStatusMessage(joined(text), joined(toolTip));
    else
        setStatusPanel(1, joined(text), joined(toolTip));
}

// A message said once and meant to be acted on is read whole, on further
// lines, rather than cut off at the window's edge; the next status text is
// one line again. The further lines come out of the room the window has
// above its smallest size, so the smallest window keeps its pages whole
// and shows the first line (what happened), the tool tip the rest.
void TForm1::fitStatusMessage()
{
    if (!m_statusMessage)
        return;
    wrapStatusPanel(false);
    const int oneLine = m_panel1->sizeHint().height();
    wrapStatusPanel(true);
    // Where the further lines would take the pages' room, it stays one line.
    if (m_panel1->height() - oneLine > height() - minimumHeight() || m_panel1->height() <= oneLine)
        wrapStatusPanel(false);
}

void TForm1::wrapStatusPanel(bool wrap)
{
    m_panel1->setWordWrap(wrap);
    if (wrap) {
        m_panel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The wrapped text's height at the panel's width, not what a narrow
        // label would ask for.
        m_panel1->setFixedHeight(m_panel1->heightForWidth(std::max(m_panel1->width(), 1)));
    } else {
        m_panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_panel1->setMinimumHeight(0);
        m_panel1->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

QString TForm1::statusPanel(int panel) const
{
    if (panel == 0)
        return m_panel0->text();
    if (panel == 1)
        return m_panel1->text();
    return {};
}

QLabel* TForm1::rowLabel(int row) const
{
    if (row < 1 || row > kTipRows)
        return nullptr;
    return findChild<QLabel*>(labelName(kRowLabel[static_cast<std::size_t>(row - 1)]));
}

QLineEdit* TForm1::tipField(int row, int column) const
{
    const int number = tipEditNumber(row, column);
    return number ? findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number)) : nullptr;
}

QLabel* TForm1::hitLabel(int row) const
{
    if (row < 1 || row > kTipRows)
        return nullptr;
    return findChild<QLabel*>(labelName(kRowHitLabel[static_cast<std::size_t>(row - 1)]));
}

QLabel* TForm1::crossSumLabel(int row) const
{
    if (row < 1 || row > kTipRows)
        return nullptr;
    return findChild<QLabel*>(labelName(kRowCrossSumLabel[static_cast<std::size_t>(row - 1)]));
}

QWidget* TForm1::tipEditButton(int row) const
{
    if (row < 1 || row > kTipRows)
        return nullptr;
    return findChild<QWidget*>(QStringLiteral("Tipp%1Edit").arg(row));
}

bool TForm1::rowLocked(int row) const
{
    const QLabel* label = rowLabel(row);
    return label && label->palette().color(QPalette::WindowText) == kLockedRed;
}

void TForm1::setRowLocked(int row, bool locked)
{
    if (QLabel* label = rowLabel(row))
        setTextColour(label, locked ? kLockedRed : windowTextColour());
}

void TForm1::toggleRowLock(QLabel* label)
{
    if (!label)
        return;
    const bool unlocked = label->palette().color(QPalette::WindowText) == windowTextColour();
    setTextColour(label, unlocked ? kLockedRed : windowTextColour());
}

bool TForm1::isNormalState() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void TForm1::connectTipFields()
{
    for (int r = 1; r <= kTipRows; ++r) {
        for (int c = 1; c <= kTipColumns; ++c) {
            QLineEdit* field = tipField(r, c);
            connect(field, &QLineEdit::textChanged, this, [this, field] { normalizeTipField(field); });
        }
        auto* label = static_cast<tw::ui::ClickLabel*>(rowLabel(r));
        connect(label, &tw::ui::ClickLabel::clicked, this, [this, label] { toggleRowLock(label); });
    }
}

// A tip field holds nothing or a whole number 1..49 without leading zeros.
void TForm1::normalizeTipField(QLineEdit* field)
{
    if (m_normalizing)
        return;
    const QString text = field->text();
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    const QString normal = (ok && n >= 1 && n <= 49) ? QString::number(n) : QString();
    if (normal == text)
        return;
    const QScopedValueRollback guard(m_normalizing, true);
    field->setText(normal);
}

void TForm1::connectCouplings()
{
    using tw::ui::UpDown;
    UpDown* even = UpDown::find(this, QStringLiteral("UpDown15"));
    UpDown* odd = UpDown::find(this, QStringLiteral("UpDown16"));
    // Minimum even plus minimum odd numbers never exceed the six of a tip.
    connect(even, &UpDown::positionChanged, this, [even, odd] { even->setMax(6 - odd->position()); });
    connect(odd, &UpDown::positionChanged, this, [even, odd] { odd->setMax(6 - even->position()); });

    // The minimum overlap with other tips never exceeds the maximum overlap.
    UpDown* maxOverlap = UpDown::find(this, QStringLiteral("UpDown3"));
    UpDown* minOverlap = UpDown::find(this, QStringLiteral("UpDown9"));
    UpDown* occurrences = UpDown::find(this, QStringLiteral("UpDown23"));
    const auto touchMax = [maxOverlap, minOverlap] {
        minOverlap->setMax(maxOverlap->position());
        maxOverlap->setMin(minOverlap->position());
    };
    connect(maxOverlap, &UpDown::positionChanged, this, touchMax);
    connect(occurrences, &UpDown::positionChanged, this, touchMax);
    connect(minOverlap, &UpDown::positionChanged, this,
            [maxOverlap, minOverlap] { maxOverlap->setMin(minOverlap->position()); });
}

void TForm1::afterPageChange()
{
    ctl<QTimer>(QStringLiteral("Timer1"))->stop();
    ctl<QWidget>(QStringLiteral("BitBtn20"))->show();
    ctl<QWidget>(QStringLiteral("BitBtn21"))->hide();
    // The occurrence limit of one number never exceeds the number of tips.
    tw::ui::UpDown::find(this, QStringLiteral("UpDown23"))
        ->setMax(tw::ui::UpDown::find(this, QStringLiteral("UpDown8"))->position());
}

void TForm1::connectLinks()
{
    for (const char* name : {"Label43", "Label44"}) {
        auto* label = ctl<tw::ui::ClickLabel>(QString::fromLatin1(name));
        connect(label, &tw::ui::ClickLabel::clicked, this, [this] { openProductHome(); });
    }
    if (auto* panel = findChild<QWidget*>(QStringLiteral("Panel1"))) {
        panel->installEventFilter(this);
        panel->setCursor(Qt::PointingHandCursor);
    }
    for (const char* name : {"Label52", "Label53", "Label54"}) {
        auto* label = ctl<tw::ui::ClickLabel>(QString::fromLatin1(name));
        connect(label, &tw::ui::ClickLabel::clicked, this, [this, label] { openPartnerLink(label); });
    }
}

void TForm1::openProductHome()
{
    tw::ui::showWebAddress(this, QUrl(links.productHome));
}

void TForm1::openPartnerLink(QLabel* link)
{
    if (!link)
        return;
    const QString caption = link->text().trimmed();
    if (caption.contains(QLatin1String("lottobay"), Qt::CaseInsensitive))
        tw::ui::showWebAddress(this, QUrl(links.partnerLink));
    else
        tw::ui::showWebAddress(this, QUrl::fromUserInput(caption));
}

void TForm1::closeProgram()
{
    close();
}

void TForm1::showDocumentation()
{
    // A missing manual or a desktop without a PDF viewer would otherwise
    // make the menu item do nothing at all.
    const QString manual = f.Home + QStringLiteral("Tippwerk.pdf");
    if (!QFileInfo::exists(manual)) {
        tw::ui::showError(this, QStringLiteral("Die Dokumentation \"%1\" wurde nicht gefunden.").arg(manual));
        return;
    }
    if (!tw::ui::dialogs().openUrl(QUrl::fromLocalFile(manual)))
        tw::ui::showError(this,
                          QStringLiteral("Die Dokumentation \"%1\" konnte nicht geöffnet werden. Ist ein "
                                         "Programm zum Anzeigen von PDF-Dateien installiert?")
                              .arg(manual));
}

bool TForm1::event(QEvent* e)
{
    // Hints go to panel 1 and stay there until the next hint or notice.
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        if (!tip.isEmpty())
            setStatusPanel(1, tip);
        return true;
    }
    return QMainWindow::event(e);
}

bool TForm1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent*>(e))) {
        e->ignore();
        return true;
    }
    if (e->type() == QEvent::FocusOut) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        const bool isTipField = field && field->property("tag").toInt() == 8 &&
                                field->objectName().startsWith(QLatin1String("Edit"));
        // Edit1Exit: leaving a tip field checks the tips while checks are on.
        if (isTipField && f.checkEnabled)
            Q_EMIT tipCheckRequested();
    }
    if (e->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("Panel1")) {
        // A click on one of the labels reaches the panel too; it opens the page once.
        auto* panel = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (!qobject_cast<tw::ui::ClickLabel*>(panel->childAt(at)))
            openProductHome();
    }
    return QMainWindow::eventFilter(watched, e);
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    QTimer::singleShot(0, this, [this] { Q_EMIT firstShown(); });
}

void TForm1::closeEvent(QCloseEvent* e)
{
    Q_EMIT closing();
    e->accept();
}

void TForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    scaleToHeight();
    // A new height changes the room for a message's further lines.
    fitStatusMessage();
}

// The main pages and the two dialogs that the user sees most scale with the
// window height: Groesse is the height seen last.
void TForm1::scaleToHeight()
{
    const int h = height();
    if (f.Groesse <= 0 || h == f.Groesse)
        return;
    const double factor = double(h) / double(f.Groesse);
    f.Groesse = h;
    m_scale = std::clamp(m_scale * factor, 0.6, 2.5);
    applyScale();
    if (!m_windows)
        return;
    for (QWidget* dialog : {m_windows->form5Widget(), m_windows->form6Widget()}) {
        if (!dialog)
            continue; // a window that is not there is not scaled
        if (!dialog->property("tw_baseFontSize").isValid())
            dialog->setProperty("tw_baseFontSize", dialog->font().pointSizeF());
        const double base = dialog->property("tw_baseFontSize").toDouble();
        if (base <= 0)
            continue;
        QFont font = dialog->font();
        font.setPointSizeF(base * m_scale);
        dialog->setFont(font);
    }
}

void TForm1::applyScale()
{
    const double size = m_baseFontSize * m_scale;
    QFont pageFont = m_pages->font();
    pageFont.setPointSizeF(size);
    m_pages->setFont(pageFont);
    for (QWidget* w : m_pages->findChildren<QWidget*>()) {
        const QVariant delta = w->property("tw_fontDelta");
        if (delta.isValid()) {
            QFont font = w->font();
            font.setPointSizeF(size + delta.toDouble());
            w->setFont(font);
        }
        const QVariant chars = w->property("tw_chars");
        if (chars.isValid())
            parts::setCharWidth(w, chars.toInt());
    }
}

} // namespace tw::shell::ui
