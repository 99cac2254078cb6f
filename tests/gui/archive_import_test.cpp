// The archive import and the payout chart on the real main window of a
// whole program: from a file chosen in the dialog and from the address on
// "Internet-Optionen", with the summary in the status bar.
#include "draw_program_fixture.h"

#include "core/home.h"
#include "draws/payout_store.h"
#include "stats/ui/payout_chart.h"
#include "support/raw_http_server.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using namespace tw;
using namespace tw::test;

namespace {

class FileDialogs : public RecordingDialogs
{
public:
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        ++openQuestions;
        return openAnswer;
    }
    QString openAnswer;
    int openQuestions = 0;
};

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString exportPath()
{
    return QDir(assetDir()).filePath("Quoten.csv.bundled");
}

class ArchiveImportWindow : public DrawProgram
{
protected:
    void SetUp() override
    {
        const QByteArray bundled = readBytes(bundledHistoryPath(assetDir()));
        QFile f(drawFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bundled.left(6000 * draws::DrawRecord::kSize));
        f.close();
        start();
        // The start-up's draw search is done; the file dialog answers from here on.
        tw::ui::setDialogs(&fileDialogs);
    }

    void waitForTheImport() { ASSERT_TRUE(program->waitForBackgroundWork(20000)); }

    int drawsInFile() const { return int(QFileInfo(drawFile()).size() / draws::DrawRecord::kSize); }

    FileDialogs fileDialogs;
};

} // namespace

// The file of the dialog: the summary in the status bar, the new draws in
// the file, the payouts in the store, no message; cancelling the dialog does
// nothing.
TEST_F(ArchiveImportWindow, ImportsTheChosenFile)
{
    click("ArchivImportieren");
    EXPECT_EQ(fileDialogs.openQuestions, 1);
    EXPECT_EQ(drawsInFile(), 6000);

    fileDialogs.openAnswer = exportPath();
    form().findChild<QAction*>(QStringLiteral("ArchivImportieren1"))->trigger();
    waitForTheImport();
    EXPECT_EQ(form().statusPanel(1),
              QStringLiteral("514 neu, 0 ergänzt, 0 Abweichungen; Quoten von 861 Ziehungen neu gespeichert"));
    EXPECT_EQ(drawsInFile(), 6514);
    EXPECT_EQ(draws::readPayoutStore(home.file("Quoten.sqlite"))->size(), 861);
    EXPECT_TRUE(fileDialogs.messages.empty());
    EXPECT_TRUE(form().ctl<QWidget>("BitBtn1")->isEnabled());
    EXPECT_TRUE(form().ctl<QWidget>("ArchivImportieren")->isEnabled());
}

// A disagreement is listed in a message box and the file keeps its value; a
// damaged export is refused with its line and changes nothing.
TEST_F(ArchiveImportWindow, DisagreementsAndDamagedExports)
{
    auto snapshot = draws::readDrawFile(drawFile());
    ASSERT_TRUE(snapshot.ok());
    auto records = snapshot->records;
    for (auto& r : records)
        if (r.day() == dayCount(2018, 1, 3))
            r.superzahl = 3;
    ASSERT_TRUE(draws::writeDrawFile(drawFile(), records).ok());

    const QByteArray good = readBytes(exportPath());
    const QString cut = home.file("cut.csv");
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(good.left(good.size() / 2));
    }
    fileDialogs.openAnswer = cut;
    click("ArchivImportieren");
    waitForTheImport();
    ASSERT_EQ(fileDialogs.messages.size(), 1u);
    EXPECT_EQ(fileDialogs.messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(fileDialogs.messages[0].text.startsWith(QDir::toNativeSeparators(cut) + ", Zeile "))
        << fileDialogs.messages[0].text;
    EXPECT_EQ(drawsInFile(), 6000);

    fileDialogs.messages.clear();
    fileDialogs.openAnswer = exportPath();
    click("ArchivImportieren");
    waitForTheImport();
    EXPECT_EQ(form().statusPanel(1),
              QStringLiteral("514 neu, 0 ergänzt, 1 Abweichungen; Quoten von 861 Ziehungen neu gespeichert"));
    ASSERT_EQ(fileDialogs.messages.size(), 1u);
    EXPECT_TRUE(fileDialogs.messages[0].text.contains("03.01.2018 Superzahl: hier 3, im Archiv 8"))
        << fileDialogs.messages[0].text;
    auto after = draws::readDrawFile(drawFile());
    ASSERT_TRUE(after.ok());
    for (const auto& r : after->records) {
        if (r.day() == dayCount(2018, 1, 3)) {
            EXPECT_EQ(r.superzahl, 3);
        }
    }
}

// "Archiv laden" fetches the address of "Internet-Optionen" through the HTTP
// client; without an address it says where to enter one.
TEST_F(ArchiveImportWindow, DownloadsFromTheAddressOfTheOptions)
{
    click("ArchivLaden");
    ASSERT_EQ(fileDialogs.messages.size(), 1u);
    EXPECT_TRUE(fileDialogs.messages[0].text.contains("Archiv-Export:"));
    EXPECT_EQ(drawsInFile(), 6000);

    const QByteArray body = readBytes(exportPath());
    RawHttpServer server([&body](RawHttpServer::Connection& c, const QByteArray& line) {
        if (line.startsWith("GET /LOTTO_ab_2018.csv "))
            c.send("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                   body);
        else
            c.send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        return false;
    });
    form().findChild<draws::ui::DrawDatabaseActions*>()->setFetch(HttpClient::fetcher());
    form().ctl<QLineEdit>("ArchivAdresseEdit")->setText(server.url("LOTTO_ab_2018.csv"));
    fileDialogs.messages.clear();
    click("ArchivLaden");
    waitForTheImport();
    EXPECT_TRUE(fileDialogs.messages.empty());
    EXPECT_EQ(form().statusPanel(1),
              QStringLiteral("514 neu, 0 ergänzt, 0 Abweichungen; Quoten von 861 Ziehungen neu gespeichert"));
    EXPECT_EQ(drawsInFile(), 6514);
}

// The payout chart opens below its button and shows the chosen class: class
// 9 was won on every draw, class 1 mostly not (its jackpots as points).
TEST_F(ArchiveImportWindow, PayoutChartOfTheChosenClass)
{
    fileDialogs.openAnswer = exportPath();
    click("ArchivImportieren");
    waitForTheImport();
    form().ctl<QTabWidget>("PageControl1")->setCurrentWidget(form().ctl<QWidget>("TabSheet4"));
    auto* chart = form().findChild<stats::ui::PayoutChartView*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->isVisible());
    click("QuotenAnzeigen");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->shown().prizeClass, 9);
    EXPECT_EQ(chart->payoutLine()->count(), 861);
    EXPECT_EQ(chart->jackpotPoints()->count(), 0);
    EXPECT_EQ(chart->chart()->title(),
              QStringLiteral("Quote der Klasse 9 (2 Richtige + Superzahl) je Gewinner"));

    form().ctl<QSpinBox>("EditQuotenKlasse")->setValue(1);
    EXPECT_EQ(chart->shown().prizeClass, 1);
    EXPECT_EQ(chart->payoutLine()->count(), 152);
    EXPECT_EQ(chart->jackpotPoints()->count(), 703);
    const double firstDraw = QDateTime(QDate(2018, 1, 3), QTime(12, 0)).toMSecsSinceEpoch();
    EXPECT_EQ(chart->toolTipNear(firstDraw),
              QStringLiteral("Mi 03.01.18: kein Gewinner, Jackpot 6.803.818,90 €"));
}
