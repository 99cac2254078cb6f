// The update, the upload and the rebuild against the real stand-in service
// over loopback, through the real HTTP client.
#include "draws/service_process.h"

#include "core/service_settings.h"
#include "draws/draw_file.h"
#include "draws/draw_maintenance.h"
#include "draws/draw_rebuild.h"
#include "draws/draw_update.h"
#include "support/bundled_draws.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>

using namespace tw;
using namespace tw::draws;

namespace {

std::vector<DrawRecord> bundled()
{
    return test::bundledHistory().records;
}

std::vector<DrawRecord> slice(DayCount from, DayCount to)
{
    std::vector<DrawRecord> out;
    for (const auto& r : bundled())
        if (r.day() >= from && r.day() <= to)
            out.push_back(r);
    return out;
}

std::vector<DrawRecord> upTo(DayCount last)
{
    return slice(0, last);
}

std::vector<DrawRecord> onDisk(const QString& path)
{
    auto s = readDrawFile(path);
    return s ? s->records : std::vector<DrawRecord>{};
}

// The real client, with every request's "Datum" (or "nr") noted.
struct RecordingFetch
{
    QStringList asked;
    HttpFetch fetch()
    {
        return [this](const HttpRequest& request) {
            for (const auto& item : request.query)
                if (item.key == QLatin1String("Datum") || item.key == QLatin1String("nr"))
                    asked << item.value;
            return HttpClient::get(request);
        };
    }
};

struct StatusLog
{
    QStringList lines; // "panel:text"
    std::function<void(int, const QString&)> sink()
    {
        return [this](int panel, const QString& text) { lines << QString::number(panel) + u':' + text; };
    }
    QString lastOf(int panel) const
    {
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (lines[i].startsWith(QString::number(panel) + u':'))
                return lines[i].mid(2);
        return {};
    }
};

class UpdateAgainstService : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_GT(bundled().size(), 6000u) << "bundled history missing"; }

    QString serviceFile(const std::vector<DrawRecord>& records)
    {
        const QString path = home.file(QStringLiteral("service.dat"));
        EXPECT_TRUE(writeDrawFile(path, records));
        return path;
    }
    QString localFile(const std::vector<DrawRecord>& records)
    {
        const QString path = home.file(kDrawFileName);
        EXPECT_TRUE(writeDrawFile(path, records));
        return path;
    }
    UpdateParams params(const QString& host, DayCount today)
    {
        UpdateParams p;
        p.drawFile = home.file(kDrawFileName);
        p.today = today;
        p.numbersHost = host;
        return p;
    }

    test::TempHome home;
    RecordingFetch fetch;
    StatusLog status;
};

const DayCount kSat0510 = dayCount(2019, 10, 5);
const DayCount kSun1310 = dayCount(2019, 10, 13);

} // namespace

// The described example: behind Saturday 05.10.2019 with today Sunday
// 13.10.2019 exactly the Wednesday and the Saturday are asked for, and the
// file ends up as the service's history up to that day.
TEST_F(UpdateAgainstService, CatchesUpOneRequestPerDrawDay)
{
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile(bundled())});
    ASSERT_TRUE(service.running()) << service.errors();
    localFile(upTo(kSat0510));

    const auto outcome = runUpdate(params(service.url(), kSun1310), {fetch.fetch(), status.sink(), {}});
    EXPECT_EQ(outcome.end, UpdateEnd::Completed) << outcome.message;
    EXPECT_EQ(fetch.asked, (QStringList{"20191009", "20191012"}));
    EXPECT_EQ(onDisk(home.file(kDrawFileName)), upTo(dayCount(2019, 10, 12)));
    EXPECT_EQ(outcome.recordsAdded, 2);
    EXPECT_EQ(outcome.pickerDay, dayCount(2019, 10, 16));
    EXPECT_EQ(outcome.workingDate, dayCount(2019, 10, 12));
    ASSERT_GE(status.lines.size(), 3);
    EXPECT_EQ(status.lines[0], "0:Loading");
    EXPECT_EQ(status.lines[1], "0:Received 49 bytes");
    EXPECT_EQ(status.lines[2], "1:Keine Gewähr für die Richtigkeit der Zahlen!");
}

// Half a year behind, with Spiel 77 and Super 6 on every draw: the digits
// must come through the answer line unchanged, and progress must count
// every day asked for.
TEST_F(UpdateAgainstService, LongCatchUpMatchesTheServiceExactly)
{
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile(bundled())});
    ASSERT_TRUE(service.running()) << service.errors();
    localFile(upTo(dayCount(2018, 12, 29)));
    std::vector<std::pair<long long, long long>> steps;
    UpdateHooks hooks{fetch.fetch(), status.sink(), {}};
    hooks.progress.onProgress = [&](long long done, long long total) { steps.emplace_back(done, total); };

    const DayCount today = dayCount(2019, 6, 30);
    const auto outcome = runUpdate(params(service.url(), today), hooks);
    EXPECT_EQ(outcome.end, UpdateEnd::Completed) << outcome.message;
    EXPECT_EQ(onDisk(home.file(kDrawFileName)), upTo(today));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().first, steps.back().second);
    EXPECT_EQ(steps.back().first, fetch.asked.size());
}

// Today's draw not yet published (500): the days before it stay stored, the
// status bar shows code and text.
TEST_F(UpdateAgainstService, ErrorStatusForTodayKeepsEarlierDraws)
{
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile(upTo(dayCount(2019, 10, 9))),
                                  QStringLiteral("--pending-status"), QStringLiteral("500")});
    ASSERT_TRUE(service.running()) << service.errors();
    localFile(upTo(kSat0510));

    const auto outcome =
        runUpdate(params(service.url(), dayCount(2019, 10, 12)), {fetch.fetch(), status.sink(), {}});
    EXPECT_EQ(outcome.end, UpdateEnd::RequestFailed);
    EXPECT_EQ(status.lastOf(1), "500-Internal Server Error");
    EXPECT_EQ(onDisk(home.file(kDrawFileName)), upTo(dayCount(2019, 10, 9)));
    EXPECT_EQ(outcome.pickerDay, dayCount(2019, 10, 12)) << "the next update starts at the failed day";
}

// Answers that are not draws or not there.
TEST_F(UpdateAgainstService, NoticesMissingPathsAndEmptyDays)
{
    std::vector<DrawRecord> withGap = upTo(dayCount(2019, 10, 12));
    withGap.erase(std::find_if(withGap.begin(), withGap.end(),
                               [](const DrawRecord& r) { return r.day() == dayCount(2019, 10, 9); }));
    DrawRecord second = withGap.back();
    second.numbers = {1, 2, 3, 4, 5, 6};
    withGap.push_back(second); // two draws on 12.10.2019
    const QString notice = QStringLiteral("Wegen Wartungsarbeiten sind heute keine Zahlen abrufbar.");
    test::ServiceProcess plain({QStringLiteral("--draws"), serviceFile(withGap)});
    test::ServiceProcess noticing(
        {QStringLiteral("--draws"), serviceFile(withGap), QStringLiteral("--notice"), notice});
    ASSERT_TRUE(plain.running() && noticing.running());

    const struct
    {
        const char* what;
        QString host;
        UpdateEnd end;
        QString message;
        int added;
    } cases[] = {
        // A notice is shown verbatim and nothing is stored for the day.
        {"notice", noticing.url(), UpdateEnd::Unparsable, notice, 0},
        {"missing path", plain.url() + QStringLiteral("nirgends/"), UpdateEnd::RequestFailed,
         QStringLiteral("404-Not Found"), 0},
        // No draw on 09.10 (empty 200): go on; two lines on 12.10: two records.
        {"gap and two draws", plain.url(), UpdateEnd::Completed, QString(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        localFile(upTo(kSat0510));
        const auto outcome = runUpdate(params(c.host, kSun1310), {HttpClient::fetcher(), {}, {}});
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.recordsAdded, c.added);
        const auto file = onDisk(home.file(kDrawFileName));
        EXPECT_EQ(file.size(), upTo(kSat0510).size() + size_t(c.added));
        if (c.added == 2) {
            // The second draw of a day is a draw B: it has no Superzahl.
            EXPECT_EQ(file.back(), withUnknownsMarked(second, true));
            EXPECT_EQ(file[file.size() - 2].day(), second.day());
        }
    }
}

// The stop flag is honoured before the next request, not after the loop.
TEST_F(UpdateAgainstService, StopFlagEndsBeforeTheNextRequest)
{
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile(bundled())});
    ASSERT_TRUE(service.running());
    localFile(upTo(dayCount(2019, 1, 5)));
    std::atomic<bool> stop{false};
    UpdateHooks hooks{fetch.fetch(), {}, {}};
    hooks.progress.cancelFlag = &stop;
    hooks.progress.onProgress = [&](long long done, long long) {
        if (done == 1)
            stop = true;
    };
    const auto outcome = runUpdate(params(service.url(), kSun1310), hooks);
    EXPECT_EQ(outcome.end, UpdateEnd::Stopped);
    EXPECT_EQ(fetch.asked, QStringList{"20190109"});
    EXPECT_EQ(onDisk(home.file(kDrawFileName)), upTo(dayCount(2019, 1, 9)));
}

// Without an answer: nothing stored, a readable reason, and each case ends
// within its own short time-outs. A proxy port that is not a number stops
// before any request.
TEST_F(UpdateAgainstService, NoAnswerEndsTheUpdate)
{
    test::SilentSocket silent;
    test::SilentSocket closed(false);
    const struct
    {
        const char* what;
        QString host;
        QString proxyPort;
        UpdateEnd end;
        const char* messagePart;
        int requests;
    } cases[] = {
        {"connection refused", closed.url(), QStringLiteral("80"), UpdateEnd::RequestFailed,
         "Keine Verbindung", 1},
        {"server never answers", silent.url(), QStringLiteral("80"), UpdateEnd::RequestFailed,
         "Zeitüberschreitung", 1},
        {"proxy port not a number", closed.url(), QStringLiteral("80a"), UpdateEnd::BadProxyPort, "80a", 0},
        {"proxy port empty", closed.url(), QString(), UpdateEnd::BadProxyPort, "Portnummer", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        localFile(upTo(kSat0510));
        RecordingFetch counting;
        StatusLog log;
        UpdateParams p = params(c.host, kSun1310);
        p.proxyPortText = c.proxyPort;
        p.connectTimeoutMs = 1000;
        p.readTimeoutMs = 1000;
        const auto outcome = runUpdate(p, {counting.fetch(), log.sink(), {}});
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.messagePart))) << outcome.message;
        EXPECT_EQ(log.lastOf(1), outcome.message);
        EXPECT_EQ(counting.asked.size(), c.requests);
        EXPECT_EQ(onDisk(home.file(kDrawFileName)), upTo(kSat0510));
    }
}

// "Datenbank neu anlegen": the old file goes, the requests start at the
// draw day after the picked date, and a missing file is created.
TEST_F(UpdateAgainstService, NewDatabaseStartsAfterThePickedDate)
{
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile(bundled())});
    ASSERT_TRUE(service.running());
    localFile(slice(dayCount(2020, 1, 1), dayCount(2020, 2, 1)));
    UpdateParams p = params(service.url(), kSun1310);
    p.pickerDay = kSat0510;
    const auto outcome = runNewDatabase(p, {fetch.fetch(), {}, {}});
    EXPECT_EQ(outcome.end, UpdateEnd::Completed);
    EXPECT_EQ(fetch.asked, (QStringList{"20191009", "20191012"}));
    EXPECT_EQ(onDisk(p.drawFile), slice(dayCount(2019, 10, 9), dayCount(2019, 10, 12)));
    EXPECT_EQ(
        newDatabaseQuestion(kSat0510),
        "Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem 05.10.2019 aus dem Internet neu "
        "aufbauen??");
}

// The upload sends every draw so that a service that accepts uploads ends
// up with the same history; one that does not is simply ignored.
TEST_F(UpdateAgainstService, UploadSendsEveryDraw)
{
    const auto draws = slice(dayCount(1995, 11, 1), dayCount(1996, 1, 31)); // A/B Wednesdays included
    const QString accepting = home.file(QStringLiteral("collected.dat"));
    const QString refusing = home.file(QStringLiteral("refused.dat"));
    test::ServiceProcess open({QStringLiteral("--draws"), accepting, QStringLiteral("--accept-uploads")});
    test::ServiceProcess closed({QStringLiteral("--draws"), refusing});
    ASSERT_TRUE(open.running() && closed.running());
    DrawSnapshot snapshot;
    snapshot.records = draws;

    EXPECT_EQ(uploadAllDraws(snapshot, open.url(), {}, HttpClient::fetcher()), int(draws.size()));
    EXPECT_EQ(onDisk(accepting), draws);
    // Sending the same history again stores nothing twice.
    uploadAllDraws(snapshot, open.url(), {}, HttpClient::fetcher());
    EXPECT_EQ(onDisk(accepting), draws);

    EXPECT_EQ(uploadAllDraws(snapshot, closed.url(), {}, HttpClient::fetcher()), int(draws.size()));
    EXPECT_FALSE(QFile::exists(refusing));
}

// The rebuild over the service's statistics pages gives back the history,
// one or two draws per page, Spiel 77 and Super 6 unknown (no page carries
// them), and asks for exactly one page past the end.
TEST_F(UpdateAgainstService, RebuildFromStatisticsPages)
{
    auto draws = slice(dayCount(1995, 11, 1), dayCount(1996, 1, 31));
    auto more = slice(dayCount(2019, 9, 1), dayCount(2019, 10, 12));
    draws.insert(draws.end(), more.begin(), more.end());
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile(draws)});
    ASSERT_TRUE(service.running());
    localFile(upTo(kSat0510));

    RebuildParams p;
    p.drawFile = home.file(kDrawFileName);
    p.statisticsHost = service.url();
    const auto outcome = runRebuild(p, fetch.fetch());
    EXPECT_TRUE(outcome.ok) << outcome.error;
    for (auto& r : draws) {
        markSpiel77Unknown(r);
        markSuper6Unknown(r);
    }
    EXPECT_EQ(onDisk(p.drawFile), draws);
    ASSERT_TRUE(outcome.last.has_value());
    EXPECT_EQ(*outcome.last, draws.back());
    EXPECT_EQ(fetch.asked.size(), outcome.pagesRead + 1);
    EXPECT_EQ(fetch.asked.front(), "1");
}

// Scripts come with their Last-Modified time; a name that tries to leave
// the scripts folder finds nothing.
TEST_F(UpdateAgainstService, ScriptsCarryLastModified)
{
    QDir(home.path()).mkdir(QStringLiteral("scripts"));
    QFile script(home.file(QStringLiteral("scripts/abgabe.vks")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("ZAHL1\n");
    script.close();
    const QDateTime stamp = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    ASSERT_TRUE(script.open(QIODevice::ReadWrite));
    ASSERT_TRUE(script.setFileTime(stamp, QFileDevice::FileModificationTime));
    script.close();
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile({}), QStringLiteral("--scripts"),
                                  home.file(QStringLiteral("scripts"))});
    ASSERT_TRUE(service.running());

    HttpRequest request;
    request.url = serviceUrl(service.url(), QStringLiteral("scripts/abgabe.vks.txt"));
    auto answer = HttpClient::get(request);
    ASSERT_TRUE(answer.ok()) << answer.error().message;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "ZAHL1\n");
    ASSERT_TRUE(answer->lastModified.has_value());
    EXPECT_EQ(*answer->lastModified, stamp);

    request.url = serviceUrl(service.url(), QStringLiteral("scripts/..%2Fservice.dat.txt"));
    answer = HttpClient::get(request);
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer->status, 404);
}

// The proxy of the options tab carries the request: with the stand-in as
// the "proxy", a host that is never looked up still gets an HTTP answer (the
// service knows no absolute-form path, hence 404). Without the proxy the
// name would go to a resolver, so that side is not tried here.
TEST_F(UpdateAgainstService, RequestsGoThroughTheConfiguredProxy)
{
    test::ServiceProcess service({QStringLiteral("--draws"), serviceFile(bundled())});
    ASSERT_TRUE(service.running());
    const QString port = service.url().section(u':', 2).remove(u'/');
    const struct
    {
        const char* what;
        QString proxyHost;
        const char* messagePart;
    } cases[] = {
        {"through the proxy", QStringLiteral("127.0.0.1"), "404-Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        localFile(upTo(kSat0510));
        UpdateParams p = params(QStringLiteral("http://zahlen.invalid/"), kSun1310);
        p.proxyHost = c.proxyHost;
        p.proxyPortText = port;
        p.connectTimeoutMs = 1000;
        const auto outcome = runUpdate(p, {HttpClient::fetcher(), {}, {}});
        EXPECT_EQ(outcome.end, UpdateEnd::RequestFailed);
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.messagePart))) << outcome.message;
    }
}
