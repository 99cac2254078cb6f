#include "core/home.h"
#include "core/settings_store.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tw;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

// A build tree's program folder holds the assets next to the programs and
// whatever the program wrote there; a new Home gets the assets only.
TEST(Home, SeedingCopiesTheAssetsOnly)
{
    test::TempHome assets;
    test::TempHome home;
    const char* copied[] = {"land/bezeich.txt", "Script/a.vks", "icons/tippwerk.svg", "schein.jpg",
                            "schein14.jpg",     "yippee.wav",   "Tippwerk.pdf",       "Zahlen08.dat.bundled"};
    const char* kept[] = {"tippwerk",           "test_gui", "Zahlen08.dat",
                          "Tipps/20261224.hlt", "Test.txt", "tippwerk.ini"};
    for (const char* f : copied)
        touch(assets.file(f));
    for (const char* f : kept)
        touch(assets.file(f));
    touch(home.file("land/bezeich.txt.en"));
    seedHome(home.path(), assets.path());
    for (const char* f : copied)
        EXPECT_TRUE(QFile::exists(home.file(f))) << f;
    for (const char* f : kept)
        EXPECT_FALSE(QFile::exists(home.file(f))) << f;
    EXPECT_TRUE(QFile::exists(home.file("land/bezeich.txt.en")));
}

// An upgrade brings newer assets into Home; a copy the user changed later stays.
TEST(Home, NewerAssetsReplaceOlderCopies)
{
    test::TempHome assets;
    test::TempHome home;
    touch(assets.file("Tippwerk.pdf"));
    touch(assets.file("land/bezeich.txt.en"));
    touch(home.file("Tippwerk.pdf"));
    touch(home.file("land/bezeich.txt.en"));
    const QDateTime now = QDateTime::currentDateTime();
    auto setTime = [](const QString& path, const QDateTime& when) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    {
        QFile f(assets.file("Tippwerk.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("new");
    }
    setTime(home.file("Tippwerk.pdf"), now.addDays(-2));
    setTime(assets.file("Tippwerk.pdf"), now.addDays(-1));
    setTime(assets.file("land/bezeich.txt.en"), now.addDays(-1));
    {
        QFile f(home.file("land/bezeich.txt.en"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    seedHome(home.path(), assets.path());
    QFile pdf(home.file("Tippwerk.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), "new");
    QFile own(home.file("land/bezeich.txt.en"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "mine");
}

// The copies are whole and writable, also of a read-only asset, and no
// half-made copy is left beside them; a copy a crash left behind is
// replaced by the next start's.
TEST(Home, SeededCopiesAreWholeAndLeaveNothingBehind)
{
    test::TempHome assets;
    test::TempHome home;
    QByteArray big(300 * 1024, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    test::writeFile(assets.file("Tippwerk.pdf"), big);
    touch(assets.file("land/meldungen.txt.de"));
    QFile::setPermissions(assets.file("land/meldungen.txt.de"), QFileDevice::ReadOwner);
    touch(home.file("Tippwerk.pdf.tw-seeding")); // what a crash would leave

    seedHome(home.path(), assets.path());
    QFile pdf(home.file("Tippwerk.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), big);
    EXPECT_TRUE(QFileInfo(home.file("land/meldungen.txt.de")).isWritable());
    EXPECT_FALSE(QFile::exists(home.file("Tippwerk.pdf.tw-seeding")));
    EXPECT_FALSE(QFile::exists(home.file("land/meldungen.txt.de.tw-seeding")));
}

// The user's folders: an installed copy (no assets beside the program) keeps
// its files in $XDG_DATA_HOME/Tippwerk and its settings in
// $XDG_CONFIG_HOME/Tippwerk, each under the home folder when the variable is
// not set.
TEST(Home, UserFoldersFollowTheXdgVariables)
{
    test::TempHome user;
    test::TempHome program; // no assets beside it
    const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME"),
                                qgetenv("TIPPWERK_HOME")};
    qunsetenv("TIPPWERK_HOME");
    qputenv("HOME", user.path().toUtf8());
    struct Case
    {
        const char* data;   // nullptr: not set
        const char* config; // nullptr: not set
        QString home;
        QString settings;
    };
    const Case cases[] = {
        {nullptr, nullptr, user.file(".local/share/Tippwerk"), user.file(".config/Tippwerk/settings.reg")},
        {"xdg-data", "xdg-config", user.file("xdg-data/Tippwerk"),
         user.file("xdg-config/Tippwerk/settings.reg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data ? c.data : "unset");
        if (c.data) {
            qputenv("XDG_DATA_HOME", user.file(c.data).toUtf8());
            qputenv("XDG_CONFIG_HOME", user.file(c.config).toUtf8());
        } else {
            qunsetenv("XDG_DATA_HOME");
            qunsetenv("XDG_CONFIG_HOME");
        }
        EXPECT_EQ(resolveHome(program.path()), withTrailingSeparator(c.home));
        EXPECT_TRUE(QFileInfo(c.home).isDir());
        EXPECT_EQ(SettingsStore::defaultPath(), c.settings);
    }
    const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TIPPWERK_HOME"};
    for (int i = 0; i < 4; ++i)
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
}
