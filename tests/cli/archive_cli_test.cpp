#include "core/home.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "support/cli_run.h"
#include "support/raw_http_server.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace tw;

namespace {

using test::CliRun;

// tippwerk-cli on a Home of its own, with an empty settings file (no proxy).
CliRun cli(const QStringList& args, const test::TempHome& home)
{
    return test::runCliInHome(args, home);
}

QString exportPath()
{
    return test::assetDir() + QStringLiteral("/Quoten.csv.bundled");
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void cutHistory(const test::TempHome& home, int draws)
{
    const QByteArray bundled = readBytes(bundledHistoryPath(test::assetDir()));
    QFile f(home.file("Zahlen08.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bundled.left(draws * draws::DrawRecord::kSize));
}

} // namespace

// From a file: the summary line, then the payouts; a disagreement is listed
// on a line of its own and the value is kept. Home's store has the bundled
// payouts from the first use on, so the same export adds none to it.
TEST(ArchiveCli, ImportsAFile)
{
    test::TempHome home;
    cutHistory(home, 6000);
    CliRun run = cli({"import-archive", exportPath(), "--store", home.file("Neu.sqlite")}, home);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral(
                           "514 neu, 0 ergänzt, 0 Abweichungen\nQuoten von 861 Ziehungen neu gespeichert\n"));
    EXPECT_EQ(QFileInfo(home.file("Zahlen08.dat")).size(), 6514 * draws::DrawRecord::kSize);
    EXPECT_EQ(draws::readPayoutStore(home.file("Neu.sqlite"))->size(), 861);

    // A planted Superzahl on the first draw of 2018.
    auto snapshot = draws::readDrawFile(home.file("Zahlen08.dat"));
    ASSERT_TRUE(snapshot.ok());
    auto records = snapshot->records;
    for (auto& r : records)
        if (r.day() == dayCount(2018, 1, 3))
            r.superzahl = 3;
    ASSERT_TRUE(draws::writeDrawFile(home.file("Zahlen08.dat"), records).ok());
    CliRun again = cli({"import-archive", exportPath()}, home);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, QStringLiteral("0 neu, 0 ergänzt, 1 Abweichungen\n"
                                        "03.01.2018 Superzahl: hier 3, im Archiv 8\n"
                                        "Quoten von 0 Ziehungen neu gespeichert\n"));
}

// From an http address through the HTTP client; a failed download and a
// damaged export change nothing and say why.
TEST(ArchiveCli, ImportsFromAnAddress)
{
    const QByteArray body = readBytes(exportPath());
    test::RawHttpServer server([&body](test::RawHttpServer::Connection& c, const QByteArray& line) {
        if (line.startsWith("GET /LOTTO_ab_2018.csv ")) {
            c.send("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\n\r\n" + body);
        } else if (line.startsWith("GET /cut.csv ")) {
            const QByteArray half = body.left(body.size() / 2);
            c.send("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(half.size()) + "\r\n\r\n" +
                   half);
        } else {
            c.send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        }
        return false;
    });
    test::TempHome home;
    cutHistory(home, 6500);
    const QByteArray before = readBytes(home.file("Zahlen08.dat"));

    CliRun missing = cli({"import-archive", server.url("nichts.csv")}, home);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("404")) << missing.err.toStdString();
    CliRun cut = cli({"import-archive", server.url("cut.csv")}, home);
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_TRUE(cut.err.contains(server.url("cut.csv") + ", Zeile ")) << cut.err.toStdString();
    EXPECT_EQ(readBytes(home.file("Zahlen08.dat")), before);
    // Home's store got the bundled payouts of a first use, nothing of the failed imports.
    EXPECT_EQ(draws::readPayoutStore(home.file("Quoten.sqlite"))->size(), 861);

    CliRun run = cli({"import-archive", server.url("LOTTO_ab_2018.csv")}, home);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("14 neu, 0 ergänzt, 0 Abweichungen\n")) << run.out.toStdString();
}

// Usage faults exit with 2; an address of another kind is no web address and
// is not handed to the HTTP library.
TEST(ArchiveCli, UsageAndOtherSchemes)
{
    test::TempHome home;
    EXPECT_EQ(cli({"import-archive"}, home).exitCode, 2);
    EXPECT_EQ(cli({"import-archive", "a.csv", "b.csv"}, home).exitCode, 2);
    EXPECT_EQ(cli({"import-archive", "a.csv", "--bogus"}, home).exitCode, 2);
    CliRun file = cli({"import-archive", "file:///etc/hostname"}, home);
    EXPECT_EQ(file.exitCode, 1);
    EXPECT_TRUE(file.err.contains("kann nicht gelesen werden")) << file.err.toStdString();
}

// tippwerk-cli payouts: a class over a window as a table and as CSV (Home's
// store has the bundled payouts from the first use on); bad classes and
// dates are usage faults.
TEST(PayoutsCli, ClassOverTime)
{
    test::TempHome home;
    CliRun table = cli({"payouts", "--class", "1", "--from", "19.01.2019", "--to", "06.02.2019"}, home);
    ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
    EXPECT_EQ(table.out, QStringLiteral("Quote der Klasse 1 (6 Richtige + Superzahl) je Gewinner\n"
                                        "Sa 19.01.19: kein Gewinner, Jackpot 28.464.605,00 €\n"
                                        "Mi 23.01.19: keine Quote\n"
                                        "Sa 26.01.19: kein Gewinner, Jackpot 2.881.618,00 €\n"
                                        "Mi 30.01.19: kein Gewinner, Jackpot 4.288.612,20 €\n"
                                        "Sa 02.02.19: kein Gewinner, Jackpot 7.222.214,40 €\n"
                                        "Mi 06.02.19: 1 Gewinner zu je 9.572.775,20 €\n"));

    CliRun csv = cli({"payouts", "--class", "9", "--csv", "--to", "06.01.2018"}, home);
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out, QStringLiteral("date;outcome;winners;payout\n"
                                      "2018-01-03;winners;274544;5.00\n"
                                      "2018-01-06;winners;446119;5.00\n"));

    CliRun empty = cli({"payouts", "--class", "3", "--store", home.file("leer.sqlite")}, home);
    ASSERT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out,
              QStringLiteral(
                  "Quote der Klasse 3 (5 Richtige + Superzahl) je Gewinner\nkeine Quoten gespeichert\n"));

    for (const QStringList& bad :
         {QStringList{"payouts"}, QStringList{"payouts", "--class", "0"},
          QStringList{"payouts", "--class", "10"}, QStringList{"payouts", "--class", "x"},
          QStringList{"payouts", "--class", "2", "--from", "31.02.2019"}}) {
        CliRun run = cli(bad, home);
        EXPECT_EQ(run.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
