#include "print/ui/print_settings_dialog.h"

#include "core/program_texts.h"
#include "print/slip_cost.h"
#include "print/ui/slip_positioning.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tw::print::ui {

namespace {

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool tristate)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTristate(tristate);
    return box;
}

tw::ui::UpDown* spinner(QWidget* parent, int editNumber, int upDownNumber, int min, int max, int position)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(editNumber));
    return new tw::ui::UpDown(QStringLiteral("UpDown%1").arg(upDownNumber), edit, min, max, position);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm5::TForm5(PrinterLayer* printers, TForm8* positioning, QWidget* parent)
    : QDialog(parent), m_printers(printers), m_positioning(positioning)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Druckeeinstellungen für den Lottoschein"));
    m_random = [](std::uint32_t n) { return QRandomGenerator::global()->bounded(n); };
    m_today = [] { return dayCount(QDate::currentDate()); };

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* games = new QVBoxLayout;
    QVBoxLayout* printing = buildGames(games);
    games->addLayout(buildSlipNumber());
    top->addLayout(games);
    top->addLayout(buildSlipKind(printing));
    buildHandOverTarget(outer);
    outer->addStretch();
    outer->addLayout(buildButtons());
}

// Days, games and cost; returns the place of the offsets, the font, the
// printer and the paper.
QVBoxLayout* TForm5::buildGames(QVBoxLayout* games)
{
    m_samstag = checkBox(this, "CheckBox1", QStringLiteral("Samstag"), false);
    m_mittwoch = checkBox(this, "CheckBox2", QStringLiteral("Mittwoch"), false);
    m_spiel77 = checkBox(this, "CheckBox3", QStringLiteral("Spiel 77"), true);
    m_super6 = checkBox(this, "CheckBox4", QStringLiteral("Super 6"), true);
    m_glueck = checkBox(this, "CheckBox6", QStringLiteral("Glücksspirale"), true);
    m_extra = checkBox(this, "CheckBox7", QStringLiteral("Extra"), false);
    m_extra->setVisible(false);
    for (QCheckBox* box : {m_samstag, m_mittwoch, m_spiel77, m_super6, m_glueck, m_extra})
        games->addWidget(box);
    for (QCheckBox* box : {m_samstag, m_mittwoch, m_spiel77, m_super6, m_glueck})
        connect(box, &QCheckBox::clicked, this, [this] { updateCost(); });
    connect(m_extra, &QCheckBox::clicked, this, [this] { applyExtra(); });
    auto* costRow = new QHBoxLayout;
    auto* costCaption = new QLabel(QStringLiteral("Kosten:"), this);
    costCaption->setObjectName(QStringLiteral("Label3"));
    m_cost = new QLabel(this);
    m_cost->setObjectName(QStringLiteral("Label4"));
    costRow->addWidget(costCaption);
    costRow->addWidget(m_cost);
    costRow->addStretch();
    games->addLayout(costRow);
    // Games and cost stay together at the top; under them the offsets, the
    // font, the printer and the paper (filled in below), so that the left
    // half is not left empty beside the long list of slip kinds; the test
    // picture and the slip number sit at the foot.
    games->addSpacing(12);
    auto* printing = new QVBoxLayout;
    games->addLayout(printing);
    games->addStretch();
    m_showPicture = checkBox(this, "CheckBox5", QStringLiteral("Schein zum Test mit anzeigen"), false);
    games->addWidget(m_showPicture);
    return printing;
}

// Slip number: seven digit spinners and the two slip-number buttons.
QHBoxLayout* TForm5::buildSlipNumber()
{
    auto* number = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        m_digits[i] = spinner(this, 3 + i, 3 + i, 0, 9, 0);
        m_digits[i]->associate()->setVisible(false);
        number->addWidget(m_digits[i]->associate());
    }
    connect(m_digits[6], &tw::ui::UpDown::positionChanged, this, [this] { takeSuperzahlDigit(); });
    auto* generate = new QToolButton(this);
    generate->setObjectName(QStringLiteral("SpeedButton2"));
    generate->setText(QStringLiteral("Neu"));
    tw::ui::setHint(generate, QStringLiteral("Neu Losnummer welche noch nie gezogen wurde erzeugen"));
    auto* search = new QToolButton(this);
    search->setObjectName(QStringLiteral("SpeedButton3"));
    search->setText(QStringLiteral("?"));
    tw::ui::setHint(search, QStringLiteral("Suchen ob diese Losnr schon gezogen wurde"));
    for (QToolButton* b : {generate, search}) {
        b->setVisible(false);
        number->addWidget(b);
    }
    number->addStretch();
    connect(generate, &QToolButton::clicked, this, [this] { newSlipNumber(); });
    connect(search, &QToolButton::clicked, this, [this] { showSlipNumberHistory(); });
    return number;
}

// Slip kind, offsets, printer, paper and font.
QVBoxLayout* TForm5::buildSlipKind(QVBoxLayout* printing)
{
    auto* slip = new QVBoxLayout;
    m_kind = new tw::ui::RadioGroup(QStringLiteral("Auswahl der Landeslotterie "), this);
    m_kind->setObjectName(QStringLiteral("RadioGroup1"));
    m_kind->setItems(slipKindCaptions());
    m_kind->setItemIndex(0);
    connect(m_kind, &tw::ui::RadioGroup::itemIndexChanged, this, [this] { applySlipKind(); });
    slip->addWidget(m_kind);
    m_adjustKind = button(this, "anpassen", QStringLiteral("anpassen"));
    m_adjustKind->setEnabled(false);
    connect(m_adjustKind, &QPushButton::clicked, this, [this] { openPositioning(); });
    auto* offsets = new QGridLayout;
    m_topOffset = spinner(this, 1, 1, 0, 500, builtInSlipKind(0).oben);
    m_leftOffset = spinner(this, 2, 2, 0, 200, builtInSlipKind(0).links);
    auto* obenLabel = new QLabel(QStringLiteral("Oben:"), this);
    obenLabel->setObjectName(QStringLiteral("LabelOben"));
    offsets->addWidget(obenLabel, 0, 0);
    offsets->addWidget(m_topOffset->associate(), 0, 1);
    auto* linksLabel = new QLabel(QStringLiteral("Links"), this);
    linksLabel->setObjectName(QStringLiteral("LabelLinks"));
    offsets->addWidget(linksLabel, 1, 0);
    offsets->addWidget(m_leftOffset->associate(), 1, 1);
    offsets->setColumnStretch(2, 1);
    printing->addLayout(offsets);
    printing->addWidget(m_adjustKind);
    auto* printerRow = new QHBoxLayout;
    m_font = new QToolButton(this);
    m_font->setObjectName(QStringLiteral("SpeedButton1"));
    m_font->setText(QStringLiteral("Schriftart"));
    connect(m_font, &QToolButton::clicked, this, [this] { chooseCrossFont(); });
    auto* printerButton = button(this, "Button1", QString());
    printerButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    tw::ui::setHint(printerButton, QStringLiteral("Drucker einrichten"));
    connect(printerButton, &QPushButton::clicked, this, [this] { setUpPrinter(); });
    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("ComboBox1"));
    connect(m_paper, &QComboBox::activated, this, [this] { applyPaperChoice(); });
    m_paperSize = new QLabel(this);
    m_paperSize->setObjectName(QStringLiteral("Label6"));
    printerRow->addWidget(m_font);
    printerRow->addWidget(printerButton);
    printerRow->addStretch();
    printing->addSpacing(8);
    printing->addLayout(printerRow);
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(m_paper, 1);
    paperRow->addWidget(m_paperSize);
    printing->addLayout(paperRow);
    return slip;
}

void TForm5::buildHandOverTarget(QVBoxLayout* outer)
{
    m_target = new tw::ui::RadioGroup(QStringLiteral("Tippschein abgeben bei..."), this);
    m_target->setObjectName(QStringLiteral("RadioGroup2"));
    m_target->setItems(
        {uiText("handover.broker_1"), uiText("handover.broker_2"), QStringLiteral("Click-Script")});
    m_target->setItemIndex(2);
    m_target->setColumns(3);
    m_target->setVisible(false);
    connect(m_target, &tw::ui::RadioGroup::itemIndexChanged, this, [this] { applyHandOverTarget(); });
    outer->addWidget(m_target);
    auto* note =
        new QLabel(QStringLiteral("Klicken Sie auf Warenkorb um den Tipp direkt an Ihre Landeslotterie zu "
                                  "übergeben.") +
                       QString(11, u' ') +
                       QStringLiteral("Mit \"Abgabehelfer\" können eigene Scripts zur Übergabe des Tipps "
                                      "verwendet werden."),
                   this);
    note->setObjectName(QStringLiteral("Label5"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setVisible(false);
    outer->addWidget(note);
}

QHBoxLayout* TForm5::buildButtons()
{
    auto* buttons = new QHBoxLayout;
    auto* abort = button(this, "BitBtn1", QStringLiteral("Abbrechen"));
    auto* print = button(this, "BitBtn2", QStringLiteral("Drucken"));
    auto* helper = button(this, "BitBtn3", QStringLiteral("Abgabehelfer"));
    helper->setVisible(false);
    auto* basket = button(this, "InWarenkorb", QStringLiteral("Warenkorb"));
    print->setDefault(true);
    connect(abort, &QPushButton::clicked, this, [this] { done(AbortResult); });
    connect(print, &QPushButton::clicked, this, [this] { acceptPrint(); });
    connect(helper, &QPushButton::clicked, this, [this] { acceptScriptHandOver(); });
    connect(basket, &QPushButton::clicked, this, [this] { acceptBasketHandOver(); });
    buttons->addStretch();
    for (QPushButton* b : {abort, print, helper, basket})
        buttons->addWidget(b);
    return buttons;
}

void TForm5::setBrokerNames(const QString& first, const QString& second)
{
    const int index = m_target->itemIndex();
    m_target->setItems({first, second, QStringLiteral("Click-Script")});
    m_target->setItemIndex(index);
}

void TForm5::setKind(int kind)
{
    if (kind < 0 || kind >= kSlipKindCount || kind == m_kind->itemIndex())
        return;
    m_kind->setItemIndex(kind);
    applySlipKind();
}

int TForm5::kind() const
{
    return m_kind->itemIndex();
}

GameState TForm5::gameState(QCheckBox* box) const
{
    switch (box->checkState()) {
    case Qt::Checked:
        return GameState::Checked;
    case Qt::PartiallyChecked:
        return GameState::Grey;
    case Qt::Unchecked:
        break;
    }
    return GameState::Unchecked;
}

SlipDigits TForm5::digits() const
{
    SlipDigits d{};
    for (int i = 0; i < 7; ++i)
        d[i] = m_digits[i]->position();
    return d;
}

void TForm5::setDigits(const SlipDigits& d)
{
    for (int i = 0; i < 7; ++i)
        m_digits[i]->setPosition(d[i]);
}

QString TForm5::slipDigitsText() const
{
    QString s;
    for (int i = 0; i < 7; ++i)
        s += m_digits[i]->associate()->text();
    return s;
}

QFont TForm5::crossFont() const
{
    return m_font->font();
}

QColor TForm5::crossColor() const
{
    return m_font->palette().color(QPalette::ButtonText);
}

void TForm5::applySlipKind()
{
    m_adjustKind->setEnabled(false);
    const int k = kind();
    if (k >= 0 && k < kCustomSlipKind) {
        m_topOffset->setPosition(builtInSlipKind(k).oben);
        m_leftOffset->setPosition(builtInSlipKind(k).links);
    } else if (k == kCustomSlipKind) {
        m_adjustKind->setEnabled(true);
    }
    if (m_positioning && k >= 0) {
        if (k == kCustomSlipKind)
            m_positioning->setLayout(0);
        else if (const auto layout = builtInSlipKind(k).layout)
            m_positioning->setLayout(static_cast<int>(*layout));
    }
}

void TForm5::updateCost()
{
    SlipCostInput in;
    in.tips = tipCount;
    in.today = m_today();
    in.samstag = m_samstag->isChecked();
    in.mittwoch = m_mittwoch->isChecked();
    in.spiel77 = m_spiel77->checkState() == Qt::Checked;
    in.super6 = m_super6->checkState() == Qt::Checked;
    in.glueck = m_glueck->checkState() == Qt::Checked;
    in.oneDrawFee = oneDrawFee;
    in.bothDrawsFee = bothDrawsFee;
    m_cost->setText(formatEuro(dialogSlipCost(in)));
}

void TForm5::applyExtra()
{
    if (m_extra->isChecked()) {
        for (QCheckBox* box : {m_samstag, m_mittwoch, m_spiel77, m_super6, m_glueck})
            box->setCheckState(Qt::Unchecked);
        m_target->setItemIndex(1);
        applyHandOverTarget();
        m_target->setEnabled(false);
        m_cost->setText(formatEuro(extraSlipCost(tipCount, oneDrawFee)));
    } else {
        m_target->setEnabled(true);
    }
}

void TForm5::applyHandOverTarget()
{
    m_glueck->setVisible(m_target->itemIndex() == 2);
}

void TForm5::takeSuperzahlDigit()
{
    superzahlDigit = m_digits[6]->position();
}

void TForm5::newSlipNumber()
{
    const auto history = draws::readDrawFile(QDir(homeFolder).filePath(drawFileName));
    if (!history) {
        tw::ui::showError(this, history.error().message);
        return;
    }
    SlipNumberRequest request;
    request.superzahl = superzahlDigit;
    request.level = slipNumberLevel;
    request.glueck = m_glueck->checkState() == Qt::Checked;
    const GeneratedSlipNumber out = generateSlipNumber(*history, request, m_random, m_checker);
    slipNumberLevel = out.level;
    setDigits(out.digits);
}

void TForm5::showSlipNumberHistory()
{
    const SlipDigits d = digits();
    if (m_glueck->checkState() == Qt::Checked && m_checker) {
        const QString text = glueckCheckText(m_checker->check(d, slipNumberLevel));
        if (!text.isEmpty())
            tw::ui::showInformation(this, text);
    }
    const auto history = draws::readDrawFile(QDir(homeFolder).filePath(drawFileName));
    if (!history) {
        tw::ui::showError(this, history.error().message);
        return;
    }
    tw::ui::showInformation(this, slipNumberHistoryText(*history, d));
}

void TForm5::chooseCrossFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_font->font(), this);
    if (ok)
        m_font->setFont(font);
}

void TForm5::setUpPrinter()
{
    if (m_printers && m_printers->setupDialog(this))
        loadPaperNames();
}

void TForm5::openPositioning()
{
    if (m_positioning)
        m_positioning->exec();
}

void TForm5::acceptPrint()
{
    slipNumber = slipDigitsText();
    done(PrintResult);
}

void TForm5::acceptBasketHandOver()
{
    if (m_extra->isChecked())
        newSlipNumber();
    slipNumber = slipDigitsText();
    m_target->setItemIndex(1);
    done(HandOverResult);
}

void TForm5::acceptScriptHandOver()
{
    if (m_extra->isChecked())
        newSlipNumber();
    slipNumber = slipDigitsText();
    m_target->setItemIndex(2);
    done(HandOverResult);
}

void TForm5::reject()
{
    done(CancelResult);
}

void TForm5::closeEvent(QCloseEvent* event)
{
    // Also when the window is closed without having been shown modally.
    setResult(CancelResult);
    QDialog::closeEvent(event);
}

void TForm5::showEvent(QShowEvent* event)
{
    preparePrinters();
    QDialog::showEvent(event);
}

void TForm5::restorePrinterSettings(const tw::shell::ui::StoredPrinterSettings& stored)
{
    m_storedPrinter = stored;
}

void TForm5::preparePrinters()
{
    if (!m_storedPrinter)
        return;
    const tw::shell::ui::StoredPrinterSettings stored = *m_storedPrinter;
    m_storedPrinter.reset();
    if (stored.printer)
        selectPrinter(*stored.printer);
    loadPaperNames();
    if (stored.paper)
        setPaperName(*stored.paper);
    applyPaperChoice();
    if (stored.landscape)
        setOrientation(*stored.landscape);
}

void TForm5::selectPrinter(int index)
{
    if (m_printers)
        m_printers->selectPrinter(index);
}

void TForm5::applyPaper(const PaperInfo& paper)
{
    paperLengthMm = static_cast<int>(std::lround(paper.heightTenthMm / 10.0));
    paperWidthMm = static_cast<int>(std::lround(paper.widthTenthMm / 10.0));
    m_paperSize->setText(QStringLiteral("%1 x %2 mm").arg(paperWidthMm).arg(paperLengthMm));
}

void TForm5::loadPaperNames()
{
    if (!m_printers)
        return;
    const int current = m_printers->currentPaperCode();
    const auto papers = m_printers->papers();
    if (!papers) {
        tw::ui::showError(this, papers.error().message);
        return;
    }
    m_papers = *papers;
    m_paper->clear();
    for (const PaperInfo& p : m_papers)
        m_paper->addItem(p.name);
    for (int i = 0; i < static_cast<int>(m_papers.size()); ++i)
        if (m_papers[i].code == current) {
            m_paper->setCurrentIndex(i);
            applyPaper(m_papers[i]);
            break;
        }
}

void TForm5::setPaperName(const QString& name)
{
    const int i = m_paper->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_paper->setCurrentIndex(i);
}

void TForm5::applyPaperChoice()
{
    const QString name = m_paper->currentText();
    for (const PaperInfo& p : m_papers)
        if (p.name == name) {
            if (m_printers)
                m_printers->setPaper(p);
            applyPaper(p);
            return;
        }
}

void TForm5::setOrientation(int landscape)
{
    if (m_printers)
        m_printers->setLandscape(landscape == 1);
}

void TForm5::setHandOverVariant(bool handOver)
{
    const auto named = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    QList<QWidget*> printOnly;
    printOnly << m_showPicture << named("BitBtn2") << m_kind << m_paper << m_paperSize << named("Button1")
              << m_adjustKind << m_font;
    // "Oben:" and "Links" go with their fields: the whole grid of the offsets.
    for (QGridLayout* grid : findChildren<QGridLayout*>())
        if (grid->indexOf(m_topOffset->associate()) >= 0)
            for (int i = 0; i < grid->count(); ++i)
                if (QWidget* w = grid->itemAt(i)->widget())
                    printOnly << w;
    for (QWidget* w : std::as_const(printOnly))
        w->setVisible(!handOver);

    QList<QWidget*> handOverOnly{named("Label5"), named("BitBtn3"), m_target, named("SpeedButton2"),
                                 named("SpeedButton3")};
    for (tw::ui::UpDown* digit : m_digits)
        handOverOnly << digit->associate();
    for (QWidget* w : std::as_const(handOverOnly))
        w->setVisible(handOver);
    m_glueck->setVisible(true);
    if (!handOver)
        m_extra->setVisible(false);
    // Each variant gets the height its controls need: proportions of the
    // width would make the print variant taller than a small screen once a
    // hand-over had resized the dialog.
    layout()->invalidate();
    layout()->activate();
    int height = sizeHint().height();
    if (const QScreen* s = screen())
        height = std::min(height, s->availableGeometry().height() - 40);
    resize(width(), std::max(height, minimumSizeHint().height()));
}

} // namespace tw::print::ui
