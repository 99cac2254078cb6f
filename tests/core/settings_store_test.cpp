#include "core/settings_store.h"
#include "support/faulty_folder.h"
#include "support/test_support.h"
#include "support/write_file.h"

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

// A registry export in whatever encoding the registry editor (or an older
// one) wrote: UTF-16 in both byte orders with or without mark, UTF-8 with or
// without mark, Windows-1252 under the old header; long hex values continue
// on the next line.
TEST(SettingsStore, ReadsRegistryExportsInTheirEncodings)
{
    const QString text =
        QStringLiteral("%1\r\n\r\n"
                       "[HKEY_CURRENT_USER\\SOFTWARE\\Vorlanz\\Lotto]\r\n"
                       "\"Losnummer\"=\"7654321\"\r\n"
                       "\"DruckFontName\"=\"Müller Sans\"\r\n"
                       "\"UpDown8\"=dword:00000005\r\n"
                       "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\\\r\n"
                       "  15,16,17\r\n"
                       "\"Land\"=dword:00000002\r\n");
    const QString header = QStringLiteral("Windows Registry Editor Version 5.00");
    auto utf16 = [](const QString& t, bool littleEndian, bool mark) {
        QByteArray out =
            mark ? (littleEndian ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff")) : QByteArray();
        for (QChar c : t) {
            const char lo = char(c.unicode() & 0xff), hi = char(c.unicode() >> 8);
            out += littleEndian ? QByteArray{&lo, 1} + QByteArray{&hi, 1}
                                : QByteArray{&hi, 1} + QByteArray{&lo, 1};
        }
        return out;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16 LE with mark", utf16(text.arg(header), true, true)},
        {"UTF-16 BE with mark", utf16(text.arg(header), false, true)},
        {"UTF-16 LE without mark", utf16(text.arg(header), true, false)},
        {"UTF-8 with mark", "\xef\xbb\xbf" + text.arg(header).toUtf8()},
        {"UTF-8", text.arg(header).toUtf8()},
        {"Windows-1252, old header", text.arg(QStringLiteral("REGEDIT4")).toLatin1()},
    };
    QByteArray blob;
    for (int i = 0; i <= 0x17; ++i)
        blob += char(i);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempHome home;
        const QString path = home.file("settings.reg");
        test::writeFile(path, c.bytes);
        SettingsStore store(path);
        ASSERT_TRUE(store.load());
        EXPECT_FALSE(store.unreadable());
        auto& key = store.openKey(kLottoKey);
        EXPECT_EQ(key.readString("Losnummer"), "7654321");
        EXPECT_EQ(key.readString("DruckFontName"), QStringLiteral("Müller Sans"));
        EXPECT_EQ(key.readInteger("UpDown8"), 5);
        EXPECT_EQ(key.readBinary("Blob"), blob);
        EXPECT_EQ(key.readInteger("Land"), 2);
    }
}

// A file that is no settings file is kept aside before the first save
// writes the new one, under a name that no earlier kept file has; when it
// cannot be kept aside, nothing is written over it.
TEST(SettingsStore, UnreadableFileIsKeptAsideBeforeANewOneIsWritten)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\x13", 18)},
        {"text of another kind", "Einstellungen: Sprache=Deutsch\nFarbe=blau\n"},
        {"broken UTF-16", QByteArray("\xff\xfeW\x00i\x00n", 7)},
    };
    test::TempHome home;
    const QString path = home.file("settings.reg");
    QStringList kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(path, c.bytes);
        SettingsStore store(path);
        ASSERT_TRUE(store.load());
        EXPECT_TRUE(store.unreadable());
        EXPECT_FALSE(store.hasKey(kLottoKey));
        store.openKey(kLottoKey).writeInteger("Sprache", 1);
        ASSERT_TRUE(store.save());
        EXPECT_FALSE(store.unreadable());
        kept << (kept.isEmpty() ? path + ".unreadable"
                                : path + ".unreadable." + QString::number(kept.size() + 1));
        QFile aside(kept.last());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << kept.last().toStdString();
        EXPECT_EQ(aside.readAll(), c.bytes);
        SettingsStore again(path);
        ASSERT_TRUE(again.load());
        EXPECT_FALSE(again.unreadable());
        EXPECT_EQ(again.openKey(kLottoKey).readInteger("Sprache"), 1);
    }
    // Earlier kept files stay as they were.
    QFile first(kept.first());
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), cases[0].bytes);

    // Empty files and files of only blank lines are empty settings.
    for (const QByteArray& empty : {QByteArray(), QByteArray("\r\n\r\n")}) {
        test::writeFile(path, empty);
        SettingsStore store(path);
        ASSERT_TRUE(store.load());
        EXPECT_FALSE(store.unreadable());
    }

    test::FaultyFolder folder;
    if (!folder.ok())
        GTEST_SKIP() << folder.reason().toStdString();
    QFile file(folder.file("settings.reg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cases[1].bytes);
    file.close();
    folder.makeReadOnly();
    SettingsStore store(file.fileName());
    ASSERT_TRUE(store.load());
    ASSERT_TRUE(store.unreadable());
    EXPECT_FALSE(store.keepUnreadableAside());
    const Status saved = store.save();
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().message.contains("nicht überschrieben")) << saved.error().message.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), cases[1].bytes);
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
