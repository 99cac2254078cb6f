#include "tips/generate_command.h"

#include "core/settings_store.h"
#include "draws/draw_file.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Output
{
    int code = 0;
    QString out, err;
};

Output generate(const QStringList& args, const QString& settings)
{
    Output o;
    QTextStream out(&o.out), err(&o.err);
    const tw::CommandContext context{
        out, err, QString(),
        [] { return tw::Result<QString>(tw::test::assetDir() + QStringLiteral("/Zahlen08.dat.bundled")); },
        tw::dayCount(2026, 10, 8)};
    o.code =
        tw::tips::runGenerateCommand(args + QStringList{QStringLiteral("--settings"), settings}, context);
    return o;
}

// The same seed gives the same lines; the lines are 14 rows, the final
// message and the attempts; --set reaches the generator.
TEST(GenerateCommand, PrintsTheRun)
{
    tw::test::TempHome home;
    const QString settings = home.file(QStringLiteral("settings.reg"));
    const auto a = generate({QStringLiteral("--seed"), QStringLiteral("4711")}, settings);
    const auto b = generate({QStringLiteral("--seed"), QStringLiteral("4711")}, settings);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    const QStringList lines = a.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0].split(QLatin1Char(' ')).size(), 7);
    EXPECT_EQ(lines[12], QStringLiteral("13"));
    EXPECT_EQ(lines[14], QStringLiteral("Tipps wurden neu berechnet"));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("attempts: ")));

    const auto strict =
        generate({QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--set"),
                  QStringLiteral("UpDown7=1"), QStringLiteral("--set"), QStringLiteral("Chekcbox25=1"),
                  QStringLiteral("--set"), QStringLiteral("UpDown15=6"), QStringLiteral("--set"),
                  QStringLiteral("Chekcbox26=1"), QStringLiteral("--set"), QStringLiteral("UpDown16=6")},
                 settings);
    EXPECT_TRUE(strict.out.endsWith(QStringLiteral("zuberechnen\nattempts: 1000\n"))) << strict.out;
}

// The run ends at the draw the search shows for the date, as the window's
// run does: a date after the last draw is the last draw, a day between two
// draws the next draw. Otherwise the "last 10 / last 100 draws" checks look
// past the end of the history and let rows through that hit recent draws.
TEST(GenerateCommand, EndDateIsTheDrawShown)
{
    tw::test::TempHome home;
    const QString settings = home.file(QStringLiteral("settings.reg"));
    const auto run = [&](const char* date) {
        return generate({QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--date"),
                         QString::fromLatin1(date)},
                        settings);
    };
    const auto pastTheEnd = run("31.12.2026");
    ASSERT_EQ(pastTheEnd.code, 0) << pastTheEnd.err;
    EXPECT_EQ(pastTheEnd.out.toStdString(), run("07.10.2026").out.toStdString());
    EXPECT_EQ(run("01.10.2026").out.toStdString(), run("03.10.2026").out.toStdString());

    // Default settings: fewer than 3 hits with each of the last 10 draws
    // (35 days back from the end) and fewer than 4 with each of the last 100.
    const tw::draws::DrawSnapshot& history = tw::test::bundledHistory();
    ASSERT_FALSE(history.records.empty());
    const tw::DayCount end = history.records.back().day();
    const QStringList lines = pastTheEnd.out.split(QLatin1Char('\n'));
    int rows = 0;
    for (int r = 0; r < 14; ++r) {
        const QStringList numbers = lines.value(r).split(QLatin1Char(' ')).mid(1);
        if (numbers.size() != 6)
            continue;
        ++rows;
        for (const auto& draw : history.records) {
            int hits = 0;
            for (const QString& n : numbers)
                hits += std::count(draw.numbers.begin(), draw.numbers.end(), n.toInt());
            const std::string against = tw::formatShortDate(draw.day()).toStdString();
            if (draw.day() > end - 35) {
                EXPECT_LT(hits, 3) << "row " << r + 1 << " against " << against;
            }
            if (draw.day() > end - 350) {
                EXPECT_LT(hits, 4) << "row " << r + 1 << " against " << against;
            }
        }
    }
    EXPECT_EQ(rows, 12);
}

// Stored settings go through the start-up's rules: both draw days stored
// unchecked count as both checked, a stored budget of 0 thousand runs as
// the spinner's lowest, 1.
TEST(GenerateCommand, StoredSettingsAsTheStartLeavesThem)
{
    tw::test::TempHome home;
    const QString fresh = home.file(QStringLiteral("fresh.reg"));
    const QString stored = home.file(QStringLiteral("stored.reg"));
    tw::SettingsStore store(stored);
    tw::SettingsStore::Key& key = store.openKey(tw::kLottoKey);
    key.writeBool(QStringLiteral("Chekcbox16"), false);
    key.writeBool(QStringLiteral("Chekcbox17"), false);
    key.writeInteger(QStringLiteral("UpDown7"), 0);
    ASSERT_TRUE(store.save());
    const QStringList seed{QStringLiteral("--seed"), QStringLiteral("4711")};
    const auto asStored = generate(seed, stored);
    const auto asFresh =
        generate(seed + QStringList{QStringLiteral("--set"), QStringLiteral("UpDown7=1")}, fresh);
    ASSERT_EQ(asStored.code, 0) << asStored.err;
    EXPECT_EQ(asStored.out, asFresh.out);
    // Neither day would leave the statistics without draws: a real difference.
    const auto wednesdaysOnly =
        generate(seed + QStringList{QStringLiteral("--set"), QStringLiteral("UpDown7=1"),
                                    QStringLiteral("--set"), QStringLiteral("Chekcbox16=0")},
                 fresh);
    EXPECT_NE(wednesdaysOnly.out, asFresh.out);
}

// Usage errors end with exit code 2 and a message naming the option; a
// value the window's spinner or box cannot hold is refused, not clamped.
TEST(GenerateCommand, RejectsBadArguments)
{
    tw::test::TempHome home;
    const QString settings = home.file(QStringLiteral("settings.reg"));
    const struct
    {
        QStringList args;
        const char* mentions;
    } bad[] = {
        {{}, "--seed"},
        {{QStringLiteral("--seed"), QStringLiteral("x")}, "--seed"},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--set"), QStringLiteral("Edit1=3")},
         "Edit1"},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--set"),
          QStringLiteral("UpDown7=0")},
         "UpDown7 takes 1 to 30000"},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--set"),
          QStringLiteral("UpDown8=15")},
         "UpDown8 takes 1 to 14"},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--set"),
          QStringLiteral("Chekcbox28=2")},
         "Chekcbox28 takes 0 or 1"},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--date"),
          QStringLiteral("31.02.2020")},
         "--date"},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--bogus")}, "bogus"},
    };
    for (const auto& b : bad) {
        const auto o = generate(b.args, settings);
        EXPECT_EQ(o.code, 2) << b.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(o.err.contains(QLatin1String(b.mentions))) << o.err.toStdString();
    }
}

} // namespace
