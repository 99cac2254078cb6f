#include "evaluation/ui/tip_check.h"

#include "draws/payout_store.h"
#include "draws/ui/draw_view.h"
#include "evaluation/draw_search.h"
#include "evaluation/tip_listing.h"
#include "evaluation/ui/win_sound.h"
#include "print/slip_cost.h"
#include "shell/tip_grid.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

#include <type_traits>

namespace tw::evaluation::ui {

static_assert(std::is_same_v<decltype(shell::FormFields::hitClasses), HitClassCounts>,
              "the form keeps the counters of the full check as they are");

namespace {

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

QColor fieldColour(FieldColour colour)
{
    switch (colour) {
    case FieldColour::Lime:
        return kLime;
    case FieldColour::Yellow:
        return kYellow;
    case FieldColour::Window:
        break;
    }
    return QGuiApplication::palette().color(QPalette::Base);
}

void colourField(QLineEdit* field, FieldColour colour)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, fieldColour(colour));
    // The marks are light colours: their numbers stay readable on a dark
    // desktop theme as well.
    p.setColor(QPalette::Text, colour == FieldColour::Window
                                   ? QGuiApplication::palette().color(QPalette::Text)
                                   : QColor(Qt::black));
    field->setPalette(p);
}

// "Black" is the window's own text colour: black on the usual light
// themes, readable on dark ones.
void setFont(QLabel* label, FontColour colour)
{
    if (!label || colour == FontColour::Unchanged)
        return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText,
               colour == FontColour::Red ? kRed : QGuiApplication::palette().color(QPalette::WindowText));
    label->setPalette(p);
}

bool checked(const shell::ui::TForm1& form, const char* name)
{
    auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
    return box && box->isChecked();
}

} // namespace

TipCheck::TipCheck(shell::ui::TForm1& form) : QObject(&form), m_form(form), m_sound(new WinSound(this))
{
    connect(&form, &shell::ui::TForm1::tipCheckRequested, this, &TipCheck::checkAllTips);
    // The winnings below the grid are composed here: put them anew in the new language.
    connect(&form, &shell::ui::TForm1::languageSwitched, this, &TipCheck::rewriteWinnings);
    if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton5")))
        connect(button, &QAbstractButton::clicked, this, &TipCheck::showPickedDrawAndCheck);
    if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("BitBtn7")))
        connect(button, &QAbstractButton::clicked, this, &TipCheck::writeTipReport);

    // Picking a date: Enter or leaving the picker, or a day chosen in its
    // calendar (queued, so the picker holds the day when the search runs).
    if (auto* picker = form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))) {
        connect(picker, &QDateEdit::editingFinished, this, &TipCheck::datePicked);
        if (QCalendarWidget* calendar = picker->calendarWidget()) {
            connect(calendar, &QCalendarWidget::clicked, this, &TipCheck::datePicked, Qt::QueuedConnection);
            connect(calendar, &QCalendarWidget::activated, this, &TipCheck::datePicked, Qt::QueuedConnection);
        }
    }
}

Grid TipCheck::readGrid() const
{
    Grid grid{};
    for (int r = 1; r <= kGridRows; ++r) {
        for (int c = 1; c <= 6; ++c) {
            const QLineEdit* field = m_form.tipField(r, c);
            grid[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] =
                field ? tipValue(field->text()) : kNoNumber;
        }
    }
    return grid;
}

void TipCheck::writeRow(int row, const RowCheck& check)
{
    for (int c = 1; c <= 6; ++c) {
        QLineEdit* field = m_form.tipField(row, c);
        if (!field)
            continue;
        const auto j = static_cast<size_t>(c - 1);
        if (check.complete) {
            const QString text = QString::number(check.numbers[j]);
            if (field->text() != text)
                field->setText(text);
        }
        colourField(field, check.colours[j]);
    }
    QLabel* hits = m_form.hitLabel(row);
    QLabel* crossSum = m_form.crossSumLabel(row);
    // Both labels share the grid row of the row's fields, so they stay level
    // with its first field without being moved.
    if (hits) {
        hits->setText(check.hitText);
        setFont(hits, check.hitFont);
    }
    if (crossSum)
        crossSum->setText(check.crossSumText);
}

void TipCheck::writeSlipLabel(const SlipLabel& slip)
{
    if (!slip.update)
        return;
    auto* label = m_form.findChild<QLabel*>(QStringLiteral("Losnummer"));
    if (!label)
        return;
    label->setText(slip.text);
    setFont(label, slip.font);
}

SlipPlay TipCheck::slipPlay() const
{
    const shell::FormFields& f = m_form.f;
    SlipPlay play;
    play.spiel77 = f.SPiel77Ja == 1;
    play.super6 = f.Super6Ja == 1;
    play.glueck = f.GlueckJa == 1;
    // The fees as the print dialog reads them.
    if (auto* fee = m_form.findChild<QLineEdit*>(QStringLiteral("Edit81")))
        play.oneDrawFee = print::parseFee(fee->text(), 0.5);
    if (auto* fee = m_form.findChild<QLineEdit*>(QStringLiteral("Edit82")))
        play.bothDrawsFee = print::parseFee(fee->text(), 1.0);
    return play;
}

void TipCheck::writeWinnings(const Grid& grid, const FullCheckResult& result)
{
    const shell::FormFields& f = m_form.f;
    m_payouts.setPath(f.Home + draws::kPayoutStoreFileName);
    const DayCount day = f.Datum1;
    const draws::DrawPayouts* payouts = m_payouts.find(day);
    if (const QString error = m_payouts.takeError(); !error.isEmpty())
        m_form.setStatusPanel(1, error);
    const SlipWinnings won = slipWinnings(grid, result, day, payouts, slipPlay());
    // Each winning row by the name its row label shows, then the slip.
    QStringList lines;
    for (int r = 1; r <= kGridRows; ++r) {
        const RowWinnings& row = won.rows[static_cast<size_t>(r - 1)];
        QLabel* hits = m_form.hitLabel(r);
        if (hits)
            hits->setToolTip(row.text);
        if (row.prizeClass == 0)
            continue;
        const QLabel* name =
            m_form.findChild<QLabel*>(QStringLiteral("Label%1").arg(shell::kRowLabel[r - 1]));
        lines << (name ? name->text() : QString::number(r)) + QStringLiteral(": ") + row.text;
    }
    if (!won.summary.isEmpty())
        lines << won.summary;
    if (auto* label = m_form.findChild<QLabel*>(QStringLiteral("LabelScheinGewinn")))
        label->setText(lines.join(u'\n'));
}

FullCheckInput TipCheck::checkInput() const
{
    const shell::FormFields& f = m_form.f;
    FullCheckInput input;
    input.grid = readGrid();
    input.draw.numbers = f.Zahl;
    input.draw.day = f.Datum1;
    input.drawShown = f.Datum1 != 0;
    input.spiel77Number = f.Spiel77Zahl;
    input.super6Number = f.Super6Zahl;
    input.slipNumber = f.LosNr;
    input.playsSpiel77 = f.SPiel77Ja;
    input.playsSuper6 = f.Super6Ja;
    input.checkEnabled = f.checkEnabled;
    input.slipCaption = m_form.message(12);
    return input;
}

void TipCheck::rewriteWinnings()
{
    const FullCheckInput input = checkInput();
    const FullCheckResult result = fullCheck(input);
    if (result.ran)
        writeWinnings(input.grid, result);
}

void TipCheck::checkAllTips()
{
    shell::FormFields& f = m_form.f;
    const FullCheckInput input = checkInput();
    const FullCheckResult result = fullCheck(input);
    f.hitClasses = result.hitClasses;
    if (!result.ran)
        return;

    for (int r = 1; r <= kGridRows; ++r)
        writeRow(r, result.rows[static_cast<size_t>(r - 1)]);
    writeSlipLabel(result.slip);
    writeWinnings(input.grid, result);

    for (const RowCheck& row : result.rows) {
        if (row.wins)
            m_sound->play(f.Home + f.SoundName);
    }
}

void TipCheck::showPickedDrawAndCheck()
{
    shell::FormFields& f = m_form.f;
    auto* picker = m_form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
    const double picked =
        picker ? static_cast<double>(dayCount(picker->date())) : static_cast<double>(f.Datum1);

    Result<DrawSearch> search = searchDrawFile(f.drawFilePath(), picked);
    if (!search) {
        tw::ui::showError(&m_form, search.error().message);
        return;
    }
    if (search->outcome == DrawSearch::Outcome::NoFile) {
        tw::ui::showInformation(&m_form, kNoDrawFileMessage);
        if (!search->createError.isEmpty())
            tw::ui::showError(&m_form, search->createError);
        return;
    }
    draws::ui::reportDrawFileTail(m_form, search->tailWarning);
    f.workingDate = search->workingDate;
    f.Position = search->position;
    if (search->shown()) {
        draws::ui::showDraw(m_form, search->display, search->position);
        draws::ui::updateZusatzBox(m_form, search->display.day);
    }
    checkAllTips();
}

void TipCheck::datePicked()
{
    auto* picker = m_form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
    // Leaving the picker without having changed it is no pick.
    if (!picker || picker->date() == toQDate(m_form.f.Datum1))
        return;
    showPickedDrawAndCheck();
}

void TipCheck::writeTipReport()
{
    const shell::FormFields& f = m_form.f;
    TipListingInput input;
    input.grid = readGrid();
    input.day = f.Datum1;
    input.saturdayDraws = checked(m_form, "CheckBox16");
    input.wednesdayDraws = checked(m_form, "CheckBox17");
    input.tipWord = m_form.message(24);
    if (m_form.ops.popularityModel)
        input.popularity = m_form.ops.popularityModel();

    Result<QString> written = writeTipListing(f.Home, input);
    if (!written) {
        tw::ui::showError(&m_form, written.error().message);
        return;
    }
    tw::ui::showWrittenFile(&m_form, *written);
}

TipCheck* installTipCheck(shell::ui::TForm1& form)
{
    auto* check = new TipCheck(form);
    form.ops.checkAllTips = [check] { check->checkAllTips(); };
    form.ops.showPickedDrawAndCheck = [check] { check->showPickedDrawAndCheck(); };
    return check;
}

} // namespace tw::evaluation::ui
