#include "core/home.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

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
    const char* copied[] = {"land/bezeich.txt", "Script/a.vks", "icons/tippwerk.svg", "schein.jpg", "schein14.jpg",
                            "yippee.wav", "Tippwerk.pdf", "Zahlen08.dat.bundled"};
    const char* kept[] = {"tippwerk", "test_gui", "Zahlen08.dat", "Tipps/20261224.hlt", "Test.txt", "tippwerk.ini"};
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
