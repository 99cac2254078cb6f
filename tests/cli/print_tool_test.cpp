// tippwerk-cli print (tippwerk-print): a tip file onto a slip page as PDF,
// read back with pdftotext; the same page as "Schein drucken" prints.
#include "support/cli_run.h"
#include "support/pdf_crosses.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tw;

namespace {

using ToolRun = test::CliRun;

ToolRun printTool(const QStringList& args)
{
    return test::runCli(QStringList{"print"} << args);
}

using Cross = test::PdfCross;

// The crosses from the top-most, then left-most on.
std::vector<Cross> sortedCrossesInPdf(const QString& pdf)
{
    std::vector<Cross> out = test::crossesInPdf(pdf);
    std::sort(out.begin(), out.end(),
              [](Cross a, Cross b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    return out;
}

// Distances between crosses in page units, from the first (top-most, then left-most).
std::vector<std::pair<int, int>> offsets(const std::vector<Cross>& crosses)
{
    std::vector<std::pair<int, int>> out;
    for (const Cross& c : crosses)
        out.push_back({qRound((c.x - crosses.front().x) / 0.75), qRound((c.y - crosses.front().y) / 0.75)});
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(PrintTool, CrossesOnThePage)
{
    test::TempHome home;
    const QString tips = home.file("tips.hlt");
    QFile file(tips);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Row 1 empty: the first tip goes into box 1.
    file.write(",,,,,\r\n1,49,,,,\r\n");
    file.close();
    const QString pdf = home.file("out.pdf");

    using Offsets = std::vector<std::pair<int, int>>;
    struct Case
    {
        const char* what;
        QStringList options;
        Offsets expected; // relative to the first cross, sorted
    };
    // Kind 0 (W = H = E = 16, F = 0), box 1 is the second block row:
    // number 1 at (Links, Oben + 7*16 + 16), 49 at (+ 6*16 - 3, + 6*16).
    const Case cases[] = {
        {"kind 0, grey games, no day",
         {"--kind", "0", "--days", "none", "--spiel77", "grey", "--super6", "grey", "--glueck", "grey"},
         {{0, 0}, {93, 96}}},
        {"kind 0, both days make one cross",
         {"--kind", "0", "--days", "sami", "--spiel77", "grey", "--super6", "grey", "--glueck", "grey"},
         {{0, 0}, {93, 96}, {365, 145}}}, // Sa+Mi at (62 + 365, 52 + 273), number 1 at (62, 180)
        {"kind 1 without Glücksspirale boxes",
         {"--kind", "1", "--layout", "1", "--days", "none", "--spiel77", "grey", "--super6", "grey",
          "--glueck", "yes"},
         {{0, 0}, {48 * 15, 0}}},
        {"kind 10, blocks turned",
         {"--kind", "10", "--days", "none", "--spiel77", "grey", "--super6", "grey", "--glueck", "grey"},
         // box 1: top = Oben - 14*(7 + c) - 11, left = Links + 15*r; 49 has r = c = 6
         {{0, 0}, {6 * 15, -6 * 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pdf);
        const ToolRun run = printTool(QStringList{"--tips", tips, "--pdf", pdf} << c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto crosses = sortedCrossesInPdf(pdf);
        ASSERT_EQ(crosses.size(), c.expected.size());
        Offsets expected = c.expected;
        // Sort the same way as the measured ones, whose origin is the top-most cross.
        const auto top = *std::min_element(expected.begin(), expected.end(), [](auto a, auto b) {
            return std::pair(a.second, a.first) < std::pair(b.second, b.first);
        });
        for (auto& e : expected)
            e = {e.first - top.first, e.second - top.second};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(offsets(crosses), expected);
    }
}

TEST(PrintTool, PictureAndErrors)
{
    test::TempHome home;
    const QString tips = home.file("tips.hlt");
    QFile file(tips);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,2,3,4,5,6\r\n");
    file.close();
    const QString pdf = home.file("out.pdf");

    ToolRun run =
        printTool({"--tips", tips, "--pdf", pdf, "--kind", "3", "--picture", "--pictures", test::assetDir()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << "two header lines and the slip picture";
    EXPECT_TRUE(lines[2].contains(" 777 ") && lines[2].contains(" 429 ")) << lines[2].toStdString();

    const struct
    {
        QStringList args;
        int exitCode;
        const char* message;
    } errors[] = {
        {{"--tips", tips, "--pdf", pdf}, 2, "--kind"},
        {{"--tips", tips, "--pdf", pdf, "--kind", "16"}, 2, "0 to 15"},
        {{"--tips", tips, "--pdf", pdf, "--kind", "0", "--days", "fr"}, 2, "--days"},
        {{"--tips", home.file("none.hlt"), "--pdf", pdf, "--kind", "0"}, 1, "none.hlt"},
    };
    for (const auto& e : errors) {
        run = printTool(e.args);
        EXPECT_EQ(run.exitCode, e.exitCode) << e.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(e.message)) << run.err.toStdString();
    }
}
