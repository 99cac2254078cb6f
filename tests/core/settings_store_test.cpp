#include "core/settings_store.h"
#include "support/faulty_folder.h"
#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tw;

// Value kinds must survive the file: a DWORD read back as a string would end
// a guarded group at the next start.
TEST(SettingsStore, RoundTripKeepsKinds)
{
    test::TempHome home;
    SettingsStore store(home.file("cfg/settings.reg"));
    auto& key = store.openKey(kLottoKey);
    key.writeInteger("Sprache", 3);
    key.writeInteger("Negative", -5);
    key.writeBool("Chekcbox1", true);
    key.writeString("Losnummer", "1234567");
    key.writeString("Odd", "quote \" back\\slash\nnew line = [x]");
    key.writeDate("DateTimePicker2", 20371.0);
    key.writeBinary("DruckSchrift", QByteArray(1, '\x05'));
    key.writeBinary("Empty", QByteArray());
    ASSERT_TRUE(store.save());

    SettingsStore again(store.path());
    ASSERT_TRUE(again.load());
    ASSERT_TRUE(again.hasKey("\\SOFTWARE\\Vorlanz\\Lotto"));
    auto& k = again.openKey(kLottoKey);
    EXPECT_EQ(k.readInteger("Sprache"), 3);
    EXPECT_EQ(k.readInteger("Negative"), -5);
    EXPECT_TRUE(k.readBool("Chekcbox1"));
    EXPECT_EQ(k.readString("Losnummer"), "1234567");
    EXPECT_EQ(k.readString("Odd"), "quote \" back\\slash\nnew line = [x]");
    EXPECT_DOUBLE_EQ(k.readDate("DateTimePicker2"), 20371.0);
    EXPECT_EQ(k.readBinary("DruckSchrift"), QByteArray(1, '\x05'));
    EXPECT_EQ(k.readBinary("Empty"), QByteArray());
    EXPECT_EQ(again.serialize(), store.serialize());
}

// A value of the wrong kind raises KindError so start-up can end its group.
TEST(SettingsStore, WrongKindThrows)
{
    SettingsStore store;
    auto& key = store.openKey(kLottoKey);
    key.writeString("height", "tall");
    key.writeInteger("Losnummer", 7);
    key.writeBinary("DateTimePicker2", QByteArray(4, '\0'));
    EXPECT_THROW(key.readInteger("height"), SettingsStore::KindError);
    EXPECT_THROW(key.readString("Losnummer"), SettingsStore::KindError);
    EXPECT_THROW(key.readDate("DateTimePicker2"), SettingsStore::KindError);
    EXPECT_THROW(key.readBool("missing"), SettingsStore::KindError);
    EXPECT_TRUE(key.readBool("Losnummer")); // any non-zero DWORD is true
}

TEST(SettingsStore, ParsesHandWrittenFileAndSkipsGarbage)
{
    const QByteArray text = "\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n\r\n"
                            "[HKEY_CURRENT_USER\\SOFTWARE\\Vorlanz\\Lotto]\r\n"
                            "\"height\"=dword:0000022c\r\n"
                            "\"bad\"=dword:xyz\r\n"
                            "\"unterminated\"=\"abc\r\n"
                            "garbage line\r\n"
                            "\"Land\"=dword:00000001\r\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
                            "\"x\"=dword:00000001\r\n";
    SettingsStore store = SettingsStore::parse(text);
    auto& key = store.openKey(kLottoKey);
    EXPECT_EQ(key.readInteger("height"), 556);
    EXPECT_EQ(key.readInteger("Land"), 1);
    EXPECT_FALSE(key.exists("bad"));
    EXPECT_FALSE(key.exists("unterminated"));
    EXPECT_FALSE(store.hasKey("\\SOFTWARE\\Other"));
}

TEST(SettingsStore, MissingFileIsEmptyAndSaveCreatesFolders)
{
    test::TempHome home;
    SettingsStore store(home.file("a/b/c/settings.reg"));
    ASSERT_TRUE(store.load());
    EXPECT_FALSE(store.hasKey(kLottoKey));
    store.openKey(kLottoKey);
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(QFile::exists(store.path()));
}

// A failed save must leave the previous file untouched, whether the disk
// is full or the file system read-only.
TEST(SettingsStore, FailedSaveKeepsOldFile)
{
    for (const test::Fault fault : {test::Fault::DiskFull, test::Fault::ReadOnly}) {
        SCOPED_TRACE(test::faultName(fault));
        test::FaultyFolder folder;
        if (!folder.ok())
            GTEST_SKIP() << folder.reason().toStdString();
        SettingsStore store(folder.file("settings.reg"));
        store.openKey(kLottoKey).writeInteger("Sprache", 1);
        ASSERT_TRUE(store.save());
        const QByteArray before = store.serialize();
        folder.apply(fault);
        store.openKey(kLottoKey).writeInteger("Sprache", 2);
        const Status st = store.save();
        ASSERT_FALSE(st.ok());
        EXPECT_TRUE(st.error().message.contains(QStringLiteral("settings.reg"))) << st.error().message;
        QFile f(store.path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
}

TEST(SettingsStore, DefaultPathFollowsXdgConfigHome)
{
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-test-config");
    EXPECT_EQ(SettingsStore::defaultPath(), "/tmp/xdg-test-config/Tippwerk/settings.reg");
    qunsetenv("XDG_CONFIG_HOME");
}
