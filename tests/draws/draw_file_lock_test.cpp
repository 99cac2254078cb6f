// The lock beside the draw file and the edits made under it.
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

using namespace tw;
using namespace tw::draws;

namespace {

DrawRecord draw(int y, int m, int d, std::uint8_t first)
{
    DrawRecord r;
    r.date = dayCount(y, m, d);
    r.numbers = {first, 12, 23, 34, 45, 49};
    return r;
}

Result<bool> appendOne(std::vector<DrawRecord>& records, const DrawRecord& r)
{
    records.push_back(r);
    return true;
}

} // namespace

// A writer at work keeps the others out; they wait and then edit the file
// as that writer left it, or give up with a message naming the file.
TEST(DrawFileLock, WritersWaitForEachOther)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    ASSERT_TRUE(writeDrawFile(file, {draw(2019, 10, 5, 1)}));

    auto holder = std::make_unique<DrawFileLock>(file);
    ASSERT_TRUE(holder->acquire(0));
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".lock")));
    const Status busy = editDrawFile(
        file, [](std::vector<DrawRecord>& r) { return appendOne(r, draw(2019, 10, 9, 2)); }, 100);
    ASSERT_FALSE(busy.ok());
    EXPECT_TRUE(busy.error().message.contains(QDir::toNativeSeparators(file))) << busy.error().message;
    EXPECT_EQ(readDrawFile(file)->size(), 1);

    // Released while the second writer waits: it goes on, on the new file.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(writeDrawFile(file, {draw(2019, 10, 5, 1), draw(2019, 10, 9, 2)}));
        holder.reset();
    });
    const Status waited =
        editDrawFile(file, [](std::vector<DrawRecord>& r) { return appendOne(r, draw(2019, 10, 12, 3)); });
    release.join();
    ASSERT_TRUE(waited.ok()) << waited.error().message;
    const auto records = readDrawFile(file)->records;
    ASSERT_EQ(records.size(), 3u) << "the edit saw the file the holder left";
    EXPECT_EQ(records[2].numbers[0], 3);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));
}

// A writer that was killed leaves its lock: the next writer takes it over.
TEST(DrawFileLock, StaleLockOfADeadProcessIsTakenOver)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    ASSERT_TRUE(writeDrawFile(file, {}));
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(drawFileLockPath(file));
        ::_exit(lock.tryLock(0) ? 0 : 1); // dies holding it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(drawFileLockPath(file)));

    const Status st = editDrawFile(
        file, [](std::vector<DrawRecord>& r) { return appendOne(r, draw(2019, 10, 5, 1)); }, 2000);
    ASSERT_TRUE(st.ok()) << st.error().message;
    EXPECT_EQ(readDrawFile(file)->size(), 1);
}

// A kill in the middle of a write leaves the writer's temporary file; the
// next writer removes such files, and only those.
TEST(DrawFileLock, StaleTemporaryFilesAreRemoved)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    ASSERT_TRUE(writeDrawFile(file, {draw(2019, 10, 5, 1)}));
    const QStringList stale{"Zahlen08.dat.AbC123", "Zahlen08.dat.x9Y8z7"};
    const QStringList kept{"Zahlen08.dat.bundled", "Zahlen08.dat.12345", "Zahlen08.dat.1234567",
                           "Zahlen.dat.AbC123", "Tipps.hlt.AbC123"};
    for (const QString& name : stale + kept) {
        QFile f(home.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    cleanUpDrawFileFolder(file);
    for (const QString& name : stale)
        EXPECT_FALSE(QFile::exists(home.file(name))) << name;
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(home.file(name))) << name;
    EXPECT_EQ(readDrawFile(file)->size(), 1);

    // Not while another writer holds the lock: its temporary file is live.
    QFile live(home.file(QStringLiteral("Zahlen08.dat.Live00")));
    ASSERT_TRUE(live.open(QIODevice::WriteOnly));
    live.close();
    DrawFileLock holder(file);
    ASSERT_TRUE(holder.acquire(0));
    cleanUpDrawFileFolder(file);
    EXPECT_TRUE(live.exists());
}

// An edit that refuses or changes nothing leaves the file as it is.
TEST(DrawFileLock, EditsThatWriteNothing)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    ASSERT_TRUE(writeDrawFile(file, {draw(2019, 10, 5, 1)}));
    const auto before = QFileInfo(file).lastModified();
    EXPECT_TRUE(editDrawFile(file, [](std::vector<DrawRecord>&) -> Result<bool> { return false; }));
    const Status refused = editDrawFile(
        file, [](std::vector<DrawRecord>&) -> Result<bool> { return Error{QStringLiteral("nein")}; });
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "nein");
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
    // A missing file is an empty one to the edit, and is created.
    const QString fresh = home.file(QStringLiteral("neu.dat"));
    EXPECT_TRUE(editDrawFile(fresh, [](std::vector<DrawRecord>& r) {
        EXPECT_TRUE(r.empty());
        return appendOne(r, draw(2019, 10, 5, 1));
    }));
    EXPECT_EQ(readDrawFile(fresh)->size(), 1);
}
