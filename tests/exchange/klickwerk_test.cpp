#include "exchange/click_script_handover.h"
#include "exchange/klickwerk.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange;

namespace {

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    tw::test::writeFile(path, bytes);
    if (executable) {
        QFile f(path);
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
}

SettingsStore storeWithPath(const QString& folder)
{
    SettingsStore store;
    store.openKey(kKlickmeisterKey);
    if (!folder.isNull())
        store.openKey(kKlickmeisterSettingsKey).writeString(QStringLiteral("Path"), folder);
    return store;
}

} // namespace

// Where the automation program is looked for: the machine's install folder,
// then the user's, then beside the program; a stored folder decides even
// when the file is missing there, a key without a folder does not.
TEST(Klickwerk, Location)
{
    test::TempHome t;
    const QString machineDir = t.file(QStringLiteral("maschine"));
    const QString userDir = t.file(QStringLiteral("benutzer"));
    writeFile(QDir(machineDir).filePath(klickwerkExecutableName()), "#!/bin/sh\n", true);
    writeFile(QDir(userDir).filePath(klickwerkExecutableName()), "#!/bin/sh\n", true);
    const QString vorlanz = t.file(QStringLiteral("Programme/Vorlanz/Tippwerk/"));
    writeFile(t.file(QStringLiteral("Programme/Vorlanz/") + klickwerkFolderExecutableName()), "x", true);
    const QString plain = t.file(QStringLiteral("tippwerk/"));
    writeFile(plain + klickwerkFolderExecutableName(), "x", true);
    const QString bare = t.file(QStringLiteral("ohne/"));
    QDir().mkpath(bare);

    using S = KlickwerkLocation::Source;
    const SettingsStore none;
    const struct
    {
        const char* name;
        std::optional<SettingsStore> machine;
        SettingsStore user;
        QString home;
        S source;
        QString path;
        bool exists;
    } cases[] = {
        {"machine first", storeWithPath(machineDir), storeWithPath(userDir), bare, S::Machine,
         QDir(machineDir).filePath(klickwerkExecutableName()), true},
        {"machine folder without the program", storeWithPath(t.file(QStringLiteral("weg"))),
         storeWithPath(userDir), bare, S::Machine,
         QDir(t.file(QStringLiteral("weg"))).filePath(klickwerkExecutableName()), false},
        {"no machine store", std::nullopt, storeWithPath(userDir), bare, S::User,
         QDir(userDir).filePath(klickwerkExecutableName()), true},
        {"user key of an earlier hand-over, no folder", storeWithPath(QString()), storeWithPath(QString()),
         plain, S::ProgramFolder, plain + klickwerkFolderExecutableName(), true},
        {"maker's folder, any case", std::nullopt, none, vorlanz, S::ProgramFolder,
         t.file(QStringLiteral("Programme/Vorlanz/")) + klickwerkFolderExecutableName(), true},
        {"nothing anywhere", none, none, bare, S::None, QString(), false},
    };
    for (const auto& c : cases) {
        const KlickwerkLocation loc = locateKlickwerk(c.machine ? &*c.machine : nullptr, c.user, c.home);
        EXPECT_EQ(loc.source, c.source) << c.name;
        EXPECT_EQ(loc.path, c.path) << c.name;
        EXPECT_EQ(loc.exists, c.exists) << c.name;
    }
}

// Stored values: missing ones are empty, the template defaults to the one
// shipped; what is saved comes back as it was, passwords-like texts included.
TEST(Klickwerk, StoredValues)
{
    SettingsStore store;
    SettingsStore::Key& key = store.openKey(kKlickmeisterKey);
    ClickScriptValues v = loadClickScriptValues(key, QStringLiteral("/prog/"));
    EXPECT_EQ(v, (ClickScriptValues{QStringLiteral("/prog/Script/Tippportal_lotto.vks"), {}, {}, {}, {}}));
    v = {QStringLiteral("/s/x.vks"), QStringLiteral("1"), QStringLiteral("Login"), QString(),
         QStringLiteral("qvmt")};
    saveClickScriptValues(key, v);
    const SettingsStore back = SettingsStore::parse(store.serialize());
    SettingsStore copy = back;
    EXPECT_EQ(loadClickScriptValues(copy.openKey(kKlickmeisterKey), QStringLiteral("/prog/")), v);
}

TEST(Klickwerk, CommandIsOneArgumentPerItem)
{
    const ClickScriptValues v{QStringLiteral("/s.vks"), QStringLiteral("0"), QStringLiteral("a b"),
                              QStringLiteral(""), QStringLiteral("\"q\"")};
    const KlickwerkCommand c =
        klickwerkCommand(QStringLiteral("/k/Klickwerk"), QStringLiteral("/h/Tipps/1.vks"), v);
    EXPECT_EQ(c.program, QStringLiteral("/k/Klickwerk"));
    EXPECT_EQ(c.arguments,
              (QStringList{QStringLiteral("START"), QStringLiteral("/h/Tipps/1.vks"), QStringLiteral("0"),
                           QStringLiteral("a b"), QString(), QStringLiteral("\"q\"")}));
}

namespace {

struct ClickRun
{
    test::TempHome home;
    SettingsStore user{QString()};
    ClickScriptHandOverParams params;
    std::optional<ClickScriptValues> answer;
    std::optional<ClickScriptValues> shown;
    int installAsked = 0;
    bool installAnswer = false;
    std::vector<QUrl> opened;

    ClickRun()
    {
        user = SettingsStore(home.file(QStringLiteral("settings.reg")));
        params.home = home.path() + QLatin1Char('/');
        params.lottoHost = QStringLiteral("https://hersteller.example.org/");
        params.workingDate = dayCount(2019, 10, 12);
        params.today = dayCount(2019, 10, 10);
        params.input.grid.numbers[0] = {3, 11, 17, 28, 40, 45};
        params.input.play.samstag = true;
        params.input.losDigits = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                  QStringLiteral("7")};
    }

    ClickScriptHandOverOutcome operator()(ProgramStarter start)
    {
        ClickScriptHandOverHooks hooks;
        hooks.choose = [this](const ClickScriptValues& v) {
            shown = v;
            return answer;
        };
        hooks.askInstall = [this] {
            ++installAsked;
            return installAnswer;
        };
        hooks.open = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        hooks.start = std::move(start);
        return runClickScriptHandOver(params, nullptr, user, hooks);
    }

    // The fake automation program beside the program: it writes every
    // argument it got on a line of its own, then renames the record into
    // place so the test never reads half of it.
    QString installFake()
    {
        const QString exe = params.home + klickwerkFolderExecutableName();
        writeFile(exe,
                  "#!/bin/sh\n"
                  "out=\"$(dirname \"$0\")/args.txt\"\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
                  "mv \"$out.tmp\" \"$out\"\n",
                  true);
        return QFileInfo(exe).absolutePath() + QStringLiteral("/args.txt");
    }
};

QByteArray waitForFile(const QString& path)
{
    // A bound on waiting for the child, not a measure of anything.
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The whole hand-over with a fake automation program: the filled script and
// the tip file are written, the choice is stored, and the program receives
// exactly the parameter items, shell characters and all.
TEST(ClickScriptHandOver, StartsTheProgramWithTheFilledScript)
{
    ClickRun run;
    const QString record = run.installFake();
    writeFile(run.home.file(QStringLiteral("Script/mein.vks")),
              "[TIPPDATEI]\nKREUZE [Z1_1] [Z6_1] SA=[SA] MI=[MI]\n");
    const QString hostile =
        QStringLiteral("x\"; touch %1/gehackt; echo \"$(id) `id` 'a b'").arg(run.home.path());
    run.answer = ClickScriptValues{run.home.file(QStringLiteral("Script/mein.vks")), QStringLiteral("0"),
                                   hostile, QStringLiteral("7"), QStringLiteral("qvmt & ; |")};
    const auto out = run(startDetachedProgram);
    ASSERT_EQ(out.end, ClickScriptHandOverOutcome::End::Started) << out.error;
    EXPECT_TRUE(out.started);
    ASSERT_TRUE(run.shown);
    EXPECT_EQ(run.shown->script, run.home.file(QStringLiteral("Script/Tippportal_lotto.vks")));

    const QString script = run.home.file(QStringLiteral("Tipps/20191010.vks"));
    const QString tipFile = run.home.file(QStringLiteral("Tipps/20191012.hlt"));
    EXPECT_EQ(out.scriptPath, script);
    EXPECT_EQ(out.tipFile, tipFile);
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(s.readAll()), tipFile + QStringLiteral("\nKREUZE 3 45 SA=JA MI=NEIN\n"));
    QFile tips(tipFile);
    ASSERT_TRUE(tips.open(QIODevice::ReadOnly));
    EXPECT_EQ(tips.readAll(), QByteArray("3,11,17,28,40,45,7\r\n"));

    const QByteArray args = waitForFile(record);
    EXPECT_EQ(QString::fromUtf8(args),
              QStringList({QStringLiteral("START"), script, QStringLiteral("0"), hostile, QStringLiteral("7"),
                           QStringLiteral("qvmt & ; |")})
                      .join(QLatin1Char('\n')) +
                  QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(run.home.file(QStringLiteral("gehackt"))));

    // The choice was stored for the current user and saved at once.
    SettingsStore reread(run.user.path());
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(loadClickScriptValues(reread.openKey(kKlickmeisterKey), run.params.home), *run.answer);
}

// Without a "[TIPPDATEI]" no tip file is written; the filled script still
// goes into a "Tipps" folder made for it.
TEST(ClickScriptHandOver, TemplateWithoutTipFile)
{
    ClickRun run;
    run.installFake();
    writeFile(run.home.file(QStringLiteral("Script/x.vks")), "nur Text\r\n");
    run.answer = ClickScriptValues{run.home.file(QStringLiteral("Script/x.vks")), {}, {}, {}, {}};
    QStringList started;
    const auto out = run([&](const QString& program, const QStringList& args) {
        started = QStringList{program} + args;
        return true;
    });
    ASSERT_EQ(out.end, ClickScriptHandOverOutcome::End::Started) << out.error;
    EXPECT_TRUE(out.tipFile.isEmpty());
    EXPECT_FALSE(QFile::exists(run.home.file(QStringLiteral("Tipps/20191012.hlt"))));
    EXPECT_EQ(started.value(2), out.scriptPath);
    QFile s(out.scriptPath);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), QByteArray("nur Text\r\n"));
}

// Ends without starting anything: the program missing (install question,
// the download opened on yes), the choice cancelled, the template unreadable.
TEST(ClickScriptHandOver, EndsWithoutStarting)
{
    int starts = 0;
    auto counting = [&](const QString&, const QStringList&) { return ++starts > 0; };
    {
        ClickRun run;
        run.installAnswer = true;
        const auto out = run(counting);
        EXPECT_EQ(out.end, ClickScriptHandOverOutcome::End::InstallAsked);
        EXPECT_EQ(run.installAsked, 1);
        ASSERT_EQ(run.opened.size(), 1u);
        EXPECT_EQ(run.opened[0].toString(),
                  QStringLiteral("https://hersteller.example.org/dateien/klickwerkp.exe"));
        EXPECT_FALSE(run.shown);
    }
    {
        ClickRun run;
        const auto out = run(counting);
        EXPECT_EQ(out.end, ClickScriptHandOverOutcome::End::InstallAsked);
        EXPECT_TRUE(run.opened.empty());
    }
    {
        ClickRun run;
        run.installFake();
        const auto out = run(counting);
        EXPECT_EQ(out.end, ClickScriptHandOverOutcome::End::Cancelled);
        EXPECT_FALSE(QDir(run.home.file(QStringLiteral("Tipps"))).exists());
    }
    {
        ClickRun run;
        run.installFake();
        run.answer = ClickScriptValues{run.home.file(QStringLiteral("Script/fehlt.vks")), {}, {}, {}, {}};
        const auto out = run(counting);
        EXPECT_EQ(out.end, ClickScriptHandOverOutcome::End::Failed);
        EXPECT_TRUE(out.error.contains(QStringLiteral("fehlt.vks"))) << out.error;
    }
    EXPECT_EQ(starts, 0);
}
