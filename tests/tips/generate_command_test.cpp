#include "tips/generate_command.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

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
    o.code = tw::tips::runGenerateCommand(args + QStringList{QStringLiteral("--settings"), settings},
                                          tw::test::assetDir() + QStringLiteral("/Zahlen08.dat.bundled"), out,
                                          err);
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

TEST(GenerateCommand, RejectsBadArguments)
{
    tw::test::TempHome home;
    const QString settings = home.file(QStringLiteral("settings.reg"));
    const QStringList bad[] = {
        {},
        {QStringLiteral("--seed"), QStringLiteral("x")},
        {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--set"), QStringLiteral("Edit1=3")},
        {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--date"),
         QStringLiteral("31.02.2020")},
    };
    for (const auto& args : bad) {
        const auto o = generate(args, settings);
        EXPECT_EQ(o.code, 1) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(o.err.isEmpty());
    }
}

} // namespace
