#include "exchange/ui/tip_file_actions.h"

#include "core/messages.h"
#include "exchange/tip_file.h"
#include "shell/ui/dialogs.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange::ui;

namespace {

struct AnsweringDialogs : tw::ui::Dialogs
{
    QString answer;
    QString proposed;
    QStringList errors;
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        errors << text;
        return QMessageBox::Ok;
    }
    QString saveFileName(QWidget*, const QString&, const QString& p, const QString&, const QString&) override
    {
        proposed = p;
        return answer;
    }
    QString openFileName(QWidget*, const QString&, const QString& dir, const QString&) override
    {
        openedIn = dir;
        return answer;
    }
    QString openedIn;
};

// A stand-in for the main window's tip area: the named fields and labels.
struct GridForm
{
    QWidget form;
    shell::FormFields fields;
    AnsweringDialogs dialogs;
    TipFileContext ctx;
    int checks = 0;
    int drawSearches = 0;

    GridForm()
    {
        for (int r = 0; r < TipGrid::kRows; ++r)
            for (int c = 0; c < TipGrid::kColumns; ++c)
                (new QLineEdit(&form))->setObjectName(QStringLiteral("Edit%1").arg(tipFieldNumber(r, c)));
        for (int n : {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64, 98, 99, 22, 36, 24, 38, 66, 68})
            (new QLabel(QStringLiteral("r"), &form))->setObjectName(QStringLiteral("Label%1").arg(n));
        (new QLabel(&form))->setObjectName(QStringLiteral("Losnummer"));
        ctx.form1 = &form;
        ctx.fields = &fields;
        ctx.messages = defaultMessageTable();
        ctx.today = dayCount(2019, 10, 14);
        ctx.checkAllTips = [this] { ++checks; };
        ctx.showPickedDrawAndCheck = [this] { ++drawSearches; };
        tw::ui::setDialogs(&dialogs);
    }
    ~GridForm() { tw::ui::setDialogs(nullptr); }

    void lock(int labelNumber)
    {
        auto* l = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(labelNumber));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
    }
    QString text(const QString& name) const
    {
        if (auto* e = form.findChild<QLineEdit*>(name))
            return e->text();
        return form.findChild<QLabel*>(name)->text();
    }
};

} // namespace

// Loading through the window: locked rows overwritten where the file
// reaches, kept elsewhere; unlocked rows and their results cleared; the
// slip-number label renewed; a missing file shown, the rows stay empty.
TEST(TipFileActions, LoadIntoTheWindow)
{
    GridForm w;
    TipGrid g;
    for (int r = 0; r < TipGrid::kRows; ++r)
        g.numbers[r] = {r + 1, r + 2, r + 3, r + 4, r + 5, r + 6};
    writeTipGrid(&w.form, g, {});
    w.lock(31); // row 3
    w.lock(61); // row 10
    w.fields.LosNr = "1112223";
    ASSERT_TRUE(loadTipFile(w.ctx, test::fixture("valid-handover.hlt")));
    EXPECT_EQ(w.text("Edit13"), "10"); // row 3, locked, overwritten
    EXPECT_EQ(w.text("Edit62"), "10"); // row 10, locked, kept
    EXPECT_EQ(w.text("Edit25"), "");   // row 5 emptied
    EXPECT_EQ(w.text("Label22"), "");  // result of row 1 cleared
    EXPECT_EQ(w.text("Label66"), "r"); // result of locked row 10 kept
    EXPECT_EQ(w.text("Losnummer"), "Schein Nr : 1112223");
    EXPECT_EQ(w.checks, 1);

    w.dialogs.answer = test::fixture("no-such.hlt");
    askAndLoadTipFile(w.ctx);
    EXPECT_EQ(w.dialogs.errors.size(), 1);
    EXPECT_EQ(w.text("Edit1"), "");
    EXPECT_EQ(w.drawSearches, 1);
}

// Fault caught: the load dialog opened on a folder that does not exist
// yet, which the dialog takes for a file name ("Tipps" typed in, nothing to
// open).
TEST(TipFileActions, LoadDialogStartsInTheTipFolder)
{
    GridForm w;
    test::TempHome home;
    w.fields.Home = home.path() + QDir::separator();
    ASSERT_FALSE(QFileInfo::exists(home.file("Tipps")));
    askAndLoadTipFile(w.ctx);
    EXPECT_TRUE(QFileInfo(home.file("Tipps")).isDir());
    EXPECT_EQ(QDir::fromNativeSeparators(w.dialogs.openedIn), home.file("Tipps") + '/');
}

// Saving through the window proposes the next draw day and writes what the
// grid shows; the hand-over file follows the working date.
TEST(TipFileActions, SaveAndHandOver)
{
    GridForm w;
    test::TempHome home;
    w.fields.Home = home.path() + QLatin1Char('/');
    w.fields.LosNr = "7654321";
    w.fields.workingDate = dayCount(2019, 10, 16);
    TipGrid g;
    g.numbers[0] = {3, 11, 17, 28, 40, 45};
    g.numbers[13] = {1, 2, 3, 4, 5, 6};
    writeTipGrid(&w.form, g, {});
    w.dialogs.answer = home.file("mine.hlt");
    askAndSaveTipFile(w.ctx);
    EXPECT_TRUE(w.dialogs.proposed.endsWith("20191014.hlt")) << w.dialogs.proposed; // a Monday: today
    const auto back = exchange::applyTipFile({}, *exchange::readTipFileLines(home.file("mine.hlt")));
    EXPECT_EQ(back.grid.numbers, g.numbers);
    EXPECT_EQ(back.slipNumber, QString("7654321"));

    const QString path = writeHandOverTipFile(w.ctx, 1);
    EXPECT_TRUE(path.endsWith("Tipps/20191016.hlt"));
    const auto lines = *exchange::readTipFileLines(path);
    EXPECT_EQ(lines, (QStringList{"3,11,17,28,40,45,1", "1,2,3,4,5,6,1"}));
}
