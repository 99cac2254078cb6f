#include "exchange/ui/tip_file_actions.h"

#include "core/program_texts.h"
#include "exchange/tip_file.h"
#include "print/ui/slip_print.h"
#include "shell/ui/dialogs.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace tw::exchange::ui {

namespace {

constexpr int kRowLabels[TipGrid::kRows] = {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64, 98, 99};
constexpr int kResultLabels[TipGrid::kRows][2] = {{22, 36}, {23, 37}, {24, 38},   {25, 39},  {26, 40},
                                                  {27, 41}, {45, 49}, {47, 50},   {65, 67},  {66, 68},
                                                  {69, 71}, {70, 72}, {100, 101}, {102, 103}};

QLineEdit* field(const QWidget* form, int row, int col)
{
    return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(tipFieldNumber(row, col)));
}

QLabel* label(const QWidget* form, int number)
{
    return form->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
}

DayCount shownDate(const TipFileContext& ctx)
{
    if (auto* picker = ctx.form1->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1")))
        return dayCount(picker->date());
    return ctx.today;
}

} // namespace

TipGrid readTipGrid(const QWidget* form1)
{
    TipGrid grid;
    for (int r = 0; r < TipGrid::kRows; ++r) {
        for (int c = 0; c < TipGrid::kColumns; ++c)
            if (QLineEdit* e = field(form1, r, c))
                grid.numbers[r][c] = tipFieldValue(e->text());
        if (QLabel* l = label(form1, kRowLabels[r]))
            grid.locked[r] = l->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }
    return grid;
}

void writeTipGrid(QWidget* form1, const TipGrid& grid, const std::array<bool, TipGrid::kRows>& clearResults)
{
    for (int r = 0; r < TipGrid::kRows; ++r) {
        for (int c = 0; c < TipGrid::kColumns; ++c)
            if (QLineEdit* e = field(form1, r, c))
                e->setText(grid.fieldText(r, c));
        if (clearResults[r])
            for (int n : kResultLabels[r])
                if (QLabel* l = label(form1, n))
                    l->clear();
    }
}

bool loadTipFile(TipFileContext& ctx, const QString& path)
{
    // Delete all tips first, as the delete button does.
    const TipGrid before = readTipGrid(ctx.form1);
    std::array<bool, TipGrid::kRows> unlocked{};
    for (int r = 0; r < TipGrid::kRows; ++r)
        unlocked[r] = !before.locked[r];
    writeTipGrid(ctx.form1, clearUnlockedRows(before), unlocked);
    if (ctx.checkAllTips)
        ctx.checkAllTips();

    const auto lines = readTipFileLines(path);
    if (!lines) {
        tw::ui::showError(ctx.form1, lines.error().message);
        return false;
    }
    const LoadedTips loaded = applyTipFile(readTipGrid(ctx.form1), *lines);
    writeTipGrid(ctx.form1, loaded.grid, {});
    if (loaded.slipNumber && ctx.fields)
        ctx.fields->LosNr = *loaded.slipNumber;
    if (QLabel* l = ctx.form1->findChild<QLabel*>(QStringLiteral("Losnummer")); l && ctx.fields)
        l->setText(print::ui::slipNumberCaption(ctx.messages, ctx.fields->LosNr));
    return true;
}

void askAndSaveTipFile(TipFileContext& ctx)
{
    const QString proposed = proposedTipFileName(shownDate(ctx), ctx.today);
    const QString home = ctx.fields ? ctx.fields->Home : QString();
    const QString path =
        tw::ui::dialogs().saveFileName(ctx.form1, uiText("tipfile.save_title"), QDir(home).filePath(proposed),
                                       uiText("tipfile.filter"), QStringLiteral("hlt"));
    if (path.isEmpty())
        return;
    const Status saved =
        saveTipFile(path, readTipGrid(ctx.form1), ctx.fields ? ctx.fields->LosNr : QString());
    if (!saved)
        tw::ui::showError(ctx.form1, saved.error().message);
}

void askAndLoadTipFile(TipFileContext& ctx)
{
    const QString home = ctx.fields ? ctx.fields->Home : QString();
    // A folder that does not exist is taken for a file name: the dialog
    // would open with "Tipps" typed in and nothing to open. The folder of
    // the tip files is made, or the dialog starts in Home.
    QString folder = QDir(home).filePath(QStringLiteral("Tipps"));
    if (!QDir().mkpath(folder))
        folder = home;
    const QString path = tw::ui::dialogs().openFileName(ctx.form1, uiText("tipfile.load_title"),
                                                        QDir::toNativeSeparators(folder + QLatin1Char('/')),
                                                        uiText("tipfile.filter"));
    if (!path.isEmpty())
        loadTipFile(ctx, path);
    if (ctx.showPickedDrawAndCheck)
        ctx.showPickedDrawAndCheck();
}

QString writeHandOverTipFile(TipFileContext& ctx, int superzahl)
{
    const QString home = ctx.fields ? ctx.fields->Home : QString();
    const DayCount day = ctx.fields ? ctx.fields->workingDate : ctx.today;
    // The hand-over goes on without the file; the receiving program reports it.
    (void)writeHandOverFile(home, day, readTipGrid(ctx.form1), superzahl);
    return handOverFilePath(home, day);
}

} // namespace tw::exchange::ui
