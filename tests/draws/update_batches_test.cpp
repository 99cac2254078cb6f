// The update collects what it fetched and writes it in batches, each merged
// into the file as it is at that moment.
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "draws/draw_update.h"
#include "draws/service_answer.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tw;
using namespace tw::draws;

namespace {

const std::vector<DrawRecord>& bundled()
{
    return test::bundledHistory().records;
}

// Answers every day from the bundled history, as the service would.
struct HistoryFetch
{
    std::function<void(int request)> before; // runs before each answer
    int requests = 0;
    int failAt = -1; // answer this request with 500

    HttpFetch fetch()
    {
        return [this](const HttpRequest& request) -> Result<HttpResponse> {
            ++requests;
            if (before)
                before(requests);
            HttpResponse response;
            response.status = requests == failAt ? 500 : 200;
            response.statusText =
                requests == failAt ? QStringLiteral("Internal Server Error") : QStringLiteral("OK");
            QString day;
            for (const auto& item : request.query)
                if (item.key == QLatin1String("Datum"))
                    day = item.value;
            const auto& records = bundled();
            for (int i = 0; i < static_cast<int>(records.size()); ++i)
                if (formatCompactDate(records[size_t(i)].day()) == day)
                    response.body += (formatAnswerLine(records[size_t(i)], isSecondDrawOfDate(records, i)) +
                                      QStringLiteral("\r\n"))
                                         .toUtf8();
            return response;
        };
    }
};

ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// Catching up 300 draws replaces the file a few times, not 300 times, and
// ends with the same bytes as one write per day would have left.
TEST(UpdateBatches, ACatchUpWritesTheFileInBatches)
{
    ASSERT_GT(bundled().size(), 1000u);
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    const size_t kept = bundled().size() - 300;
    ASSERT_TRUE(writeDrawFile(file, {bundled().begin(), bundled().begin() + static_cast<long>(kept)}));
    HistoryFetch history;
    int replacements = 0;
    ino_t last = inodeOf(file);
    history.before = [&](int) {
        if (const ino_t now = inodeOf(file); now != last) {
            ++replacements;
            last = now;
        }
    };
    UpdateParams params;
    params.drawFile = file;
    params.today = bundled().back().day();
    const auto outcome = runUpdate(params, {history.fetch(), {}, {}});
    ASSERT_EQ(outcome.end, UpdateEnd::Completed) << outcome.message;
    EXPECT_EQ(outcome.recordsAdded, 300);
    if (inodeOf(file) != last)
        ++replacements;
    // 100 draws a batch, plus one for each second a slow machine takes.
    EXPECT_GE(replacements, 3);
    EXPECT_LT(replacements, 40) << "the file was written once per draw";
    EXPECT_EQ(readDrawFile(file)->records, bundled());
}

// A failure part-way keeps every draw fetched before it; the next update
// starts behind them.
TEST(UpdateBatches, AFailureKeepsWhatWasFetched)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    const size_t kept = bundled().size() - 250;
    const std::vector<DrawRecord> local(bundled().begin(), bundled().begin() + static_cast<long>(kept));
    ASSERT_TRUE(writeDrawFile(file, local));
    HistoryFetch history;
    history.failAt = 151;
    UpdateParams params;
    params.drawFile = file;
    params.today = bundled().back().day();
    const auto outcome = runUpdate(params, {history.fetch(), {}, {}});
    EXPECT_EQ(outcome.end, UpdateEnd::RequestFailed);
    const auto records = readDrawFile(file)->records;
    ASSERT_EQ(records.size(), kept + static_cast<size_t>(outcome.recordsAdded));
    EXPECT_GE(outcome.recordsAdded, 140);
    EXPECT_TRUE(std::equal(records.begin(), records.end(), bundled().begin()));
    // What the window says the draws end on, without reading the file again.
    EXPECT_EQ(outcome.lastStoredDraw, records.back().day());
}

// Days another writer stored while the update fetched them are not stored
// a second time.
TEST(UpdateBatches, DaysStoredMeanwhileAreNotDoubled)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    const size_t kept = bundled().size() - 120;
    ASSERT_TRUE(writeDrawFile(file, {bundled().begin(), bundled().begin() + static_cast<long>(kept)}));
    HistoryFetch history;
    int broughtByOthers = 0;
    history.before = [&](int request) {
        if (request != 60)
            return;
        // Someone else brings the next 30 the file lacks: fetched but not yet
        // written by the update, or (should a slow machine have made it write
        // already) some it has yet to fetch.
        const Status st = editDrawFile(file, [&](std::vector<DrawRecord>& records) -> Result<bool> {
            for (size_t i = kept; i < bundled().size() && broughtByOthers < 30; ++i) {
                if (records.back().day() < bundled()[i].day()) {
                    records.push_back(bundled()[i]);
                    ++broughtByOthers;
                }
            }
            return true;
        });
        ASSERT_TRUE(st.ok());
    };
    UpdateParams params;
    params.drawFile = file;
    params.today = bundled().back().day();
    const auto outcome = runUpdate(params, {history.fetch(), {}, {}});
    ASSERT_EQ(outcome.end, UpdateEnd::Completed) << outcome.message;
    EXPECT_EQ(broughtByOthers, 30);
    EXPECT_EQ(outcome.recordsAdded, 120 - broughtByOthers);
    EXPECT_EQ(readDrawFile(file)->records, bundled());
}

// A batch that cannot be written ends the update there: the days fetched
// after it are not written on their own, which would leave a gap behind
// the newest stored draw that no later update fills.
TEST(UpdateBatches, AFailedWriteStopsBeforeTheLaterDays)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    const QString away = home.file(QStringLiteral("kept.dat"));
    // Left by a killed writer: the next writer removes it under the lock,
    // which tells this test that the write was tried.
    const QString stale = file + QStringLiteral(".abc123");
    const size_t kept = bundled().size() - 250;
    const std::vector<DrawRecord> local(bundled().begin(), bundled().begin() + static_cast<long>(kept));
    ASSERT_TRUE(writeDrawFile(file, local));
    HistoryFetch history;
    bool blocked = false;
    history.before = [&](int request) {
        if (request == 1) {
            // A directory where the draw file was: the first batch cannot be read in.
            ASSERT_TRUE(QFile::rename(file, away));
            ASSERT_TRUE(QDir().mkdir(file));
            test::writeFile(stale, QByteArray("x"));
            blocked = true;
            return;
        }
        if (!blocked)
            return;
        // By the 150th day a batch is under way (one goes after 100 draws).
        if (request == 150)
            for (int waited = 0; QFileInfo::exists(stale) && waited < 60000; waited += 10)
                QThread::msleep(10);
        if (request >= 150 || !QFileInfo::exists(stale)) {
            ASSERT_FALSE(QFileInfo::exists(stale)) << "no batch was written";
            // The stale file goes as the writer takes the lock; the draw file
            // is put back only once that writer has let the lock go (its read
            // has failed), or it would read the file put back.
            const QString lock = drawFileLockPath(file);
            for (int waited = 0; QFileInfo::exists(lock) && waited < 60000; waited += 10)
                QThread::msleep(10);
            ASSERT_FALSE(QFileInfo::exists(lock)) << "the batch's writer still holds the lock";
            ASSERT_TRUE(QDir().rmdir(file));
            ASSERT_TRUE(QFile::rename(away, file));
            blocked = false;
        }
    };
    UpdateParams params;
    params.drawFile = file;
    params.today = bundled().back().day();
    const auto outcome = runUpdate(params, {history.fetch(), {}, {}});
    EXPECT_EQ(outcome.end, UpdateEnd::FileError);
    EXPECT_EQ(outcome.recordsAdded, 0);
    EXPECT_LT(history.requests, 250) << "the update went on after the failed write";
    EXPECT_EQ(readDrawFile(file)->records, local);
}
