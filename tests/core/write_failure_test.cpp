// Every writer of a user file, made to fail part-way: the disk fills up or
// the file system turns read-only between the first save and the next. The
// previous file must stay as it was, no temporary file may be left behind,
// and the failure must be reported (the click-script update is silent by
// design and only keeps its old template).
#include "core/legacy_text.h"
#include "core/program_texts.h"
#include "core/settings_store.h"
#include "draws/draw_entry.h"
#include "draws/draw_file.h"
#include "draws/draw_maintenance.h"
#include "evaluation/tip_listing.h"
#include "exchange/basket_link.h"
#include "exchange/click_script.h"
#include "exchange/ini_file.h"
#include "exchange/online_handover.h"
#include "exchange/script_update.h"
#include "exchange/tip_file.h"
#include "support/faulty_folder.h"
#include "support/test_support.h"
#include "tips/value_list.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace tw;

namespace {

std::vector<draws::DrawRecord> bundled(int from, int count)
{
    const auto snapshot =
        draws::readDrawFile(QDir(test::assetDir()).filePath(QStringLiteral("Zahlen08.dat.bundled")));
    if (!snapshot || snapshot->size() < from + count)
        return {};
    return {snapshot->records.begin() + from, snapshot->records.begin() + from + count};
}

TipGrid grid(int seed)
{
    TipGrid g;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < TipGrid::kColumns; ++c)
            g.numbers[r][c] = 1 + (seed + r * 6 + c) % 49;
    return g;
}

tips::WeightList weights(int seed)
{
    tips::WeightList list;
    for (int n = 0; n < 49; ++n)
        list[n] = {n % 3 != 0, QString::number(seed + n)};
    return list;
}

evaluation::TipListingInput listing(int seed)
{
    evaluation::TipListingInput in;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            in.grid[r][c] = 1 + (seed + r * 7 + c) % 49;
    in.day = dayCount(2019, 10, 12);
    return in;
}

Status fromResult(const auto& result)
{
    if (result)
        return Status::success();
    return result.error();
}

// The notice page "Meldung.htm" the hand-over writes when the service
// answers with a notice instead of a link.
Status noticeHandOver(const QString& home, const QByteArray& notice)
{
    exchange::BasketHandOverParams params;
    params.home = home;
    params.lottoHost = QStringLiteral("https://lotto.example.org/");
    exchange::BasketHandOverHooks hooks;
    hooks.fetch = [&](const HttpRequest&) -> Result<HttpResponse> {
        return HttpResponse{503, {}, notice, {}};
    };
    hooks.open = [](const QUrl&) { return true; };
    const auto out = exchange::runBasketHandOver(params, hooks);
    if (out.end == exchange::BasketHandOverOutcome::End::Notice)
        return Status::success();
    return Error{out.error};
}

// The template update: a newer template from the service replaces the old.
Status scriptUpdate(const QString& path, const QByteArray& body)
{
    const HttpFetch fetch = [&](const HttpRequest&) -> Result<HttpResponse> {
        return HttpResponse{200, {}, body, QDateTime::currentDateTimeUtc().addDays(1)};
    };
    if (exchange::updateClickScript(path, QStringLiteral("https://lotto.example.org/"), {}, fetch) ==
        exchange::ScriptUpdate::Replaced)
        return Status::success();
    return Error{QStringLiteral("nicht ersetzt")};
}

struct Writer
{
    const char* name;
    QString file; // what the writer writes, relative to the folder
    // Writes the first version (seed 1) or the next one (seed 2) into the folder.
    std::function<Status(const QString& dir, int seed)> write;
    bool reportsFailure = true;
};

std::vector<Writer> writers()
{
    using namespace tw::draws;
    const QString drawFile = kDrawFileName;
    return {
        {"draw file rewrite", drawFile,
         [=](const QString& d, int seed) {
             return writeDrawFile(QDir(d).filePath(drawFile), bundled(seed * 10, 8));
         }},
        {"draw file append", drawFile,
         [=](const QString& d, int seed) {
             const QString path = QDir(d).filePath(drawFile);
             return seed == 1 ? writeDrawFile(path, bundled(0, 8)) : appendDraws(path, bundled(8, 4));
         }},
        {"draw entry", drawFile,
         [=](const QString& d, int seed) {
             const QString path = QDir(d).filePath(drawFile);
             if (seed == 1)
                 return writeDrawFile(path, bundled(0, 8));
             DrawRecord r = bundled(3, 1).front();
             r.numbers = {1, 2, 3, 4, 5, 6};
             return enterDraw(path, r);
         }},
        {"draw deletion", drawFile,
         [=](const QString& d, int seed) {
             const QString path = QDir(d).filePath(drawFile);
             return seed == 1 ? writeDrawFile(path, bundled(0, 8))
                              : deleteDrawsOfDay(path, bundled(2, 1).front().day());
         }},
        {"draw day export", QStringLiteral("19551009.txt"),
         [=](const QString& d, int seed) {
             DrawSnapshot snapshot{bundled(0, 1), 0};
             snapshot.records[0].numbers[0] = static_cast<std::uint8_t>(seed);
             const DayCount day = snapshot.records[0].day();
             return fromResult(exportDrawDays(snapshot, day - 1, day, d));
         }},
        {"settings store", QStringLiteral("settings.reg"),
         [](const QString& d, int seed) {
             SettingsStore store(QDir(d).filePath(QStringLiteral("settings.reg")));
             store.openKey(kLottoKey).writeInteger(QStringLiteral("Sprache"), seed);
             store.openKey(kLottoKey).writeString(QStringLiteral("Losnummer"), QString(seed * 40, u'7'));
             return store.save();
         }},
        {"tip file", QStringLiteral("20191012.hlt"),
         [](const QString& d, int seed) {
             return exchange::saveTipFile(QDir(d).filePath(QStringLiteral("20191012.hlt")), grid(seed),
                                          QStringLiteral("123456%1").arg(seed));
         }},
        {"hand-over file", QStringLiteral("Tipps/20191012.hlt"),
         [](const QString& d, int seed) {
             return exchange::writeHandOverFile(d, dayCount(2019, 10, 12), grid(seed), seed);
         }},
        {"filled click script", QStringLiteral("Tipps/20191012.vks"),
         [](const QString& d, int seed) {
             return exchange::writeFilledScript(
                 QDir(d).filePath(QStringLiteral("Tipps/20191012.vks")),
                 QStringLiteral("KREUZE Reihe1 %1\r\n").arg(seed).repeated(seed * 20));
         }},
        {"link page", exchange::kLinkPageName,
         [](const QString& d, int seed) {
             return exchange::writeLinkPage(QDir(d).filePath(exchange::kLinkPageName),
                                            QStringLiteral("Makler"),
                                            QStringLiteral("https://partner.example.org/?tipp=%1").arg(seed));
         }},
        {"notice page", exchange::kNoticePageName,
         [](const QString& d, int seed) {
             return noticeHandOver(d, "<p>Mitteilung " + QByteArray::number(seed) + "</p>");
         }},
        {"value list", QStringLiteral("20191012.hlw"),
         [](const QString& d, int seed) {
             tips::WeightList list = weights(seed);
             return tips::saveValueList(QDir(d).filePath(QStringLiteral("20191012.hlw")), list);
         }},
        {"tip listing", evaluation::kTipListingFileName,
         [](const QString& d, int seed) {
             return fromResult(evaluation::writeTipListing(d, listing(seed)));
         }},
        {"mail INI", QStringLiteral("tippwerk.ini"),
         [](const QString& d, int seed) {
             exchange::IniFile ini;
             ini.setValue(QStringLiteral("MAIL"), QStringLiteral("To"),
                          QStringLiteral("ich%1@example.org").arg(seed));
             return ini.save(QDir(d).filePath(QStringLiteral("tippwerk.ini")));
         }},
        {"language export", QStringLiteral("Bezeich.txt"),
         [](const QString& d, int seed) {
             return writeTextLines(QDir(d).filePath(QStringLiteral("Bezeich.txt")),
                                   {QStringLiteral("Form1"), QStringLiteral("Zeile %1").arg(seed)},
                                   TextEncoding::Utf16LeWithBom);
         }},
        {"click-script update", QStringLiteral("Script/Tippportal_lotto.vks"),
         [](const QString& d, int seed) {
             const QString path = QDir(d).filePath(QStringLiteral("Script/Tippportal_lotto.vks"));
             if (seed == 1)
                 return exchange::writeFilledScript(path, QStringLiteral("SEITE alt\r\n"));
             return scriptUpdate(path, "SEITE neu\r\n");
         },
         false},
    };
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(WriteFailure, EveryWriterKeepsThePreviousFile)
{
    ASSERT_FALSE(bundled(0, 30).empty());
    for (const test::Fault fault : {test::Fault::DiskFull, test::Fault::ReadOnly}) {
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(w.name) + ", " + test::faultName(fault));
            test::FaultyFolder folder;
            if (!folder.ok())
                GTEST_SKIP() << folder.reason().toStdString();
            const QString path = folder.file(w.file);
            ASSERT_TRUE(w.write(folder.path(), 1)) << "the first version is written";
            const QByteArray before = contents(path);
            ASSERT_NE(before, QByteArray("<missing>"));
            const QStringList entries = folder.entries();

            folder.apply(fault);
            const Status st = w.write(folder.path(), 2);
            EXPECT_FALSE(st.ok()) << "a failed write is not a success";
            if (w.reportsFailure && !st.ok()) {
                EXPECT_FALSE(st.error().message.isEmpty()) << "the failure says what went wrong";
                // Not "Unknown error": the cause, in the user's words.
                if (fault == test::Fault::DiskFull) {
                    EXPECT_TRUE(
                        st.error().message.contains(QStringLiteral("kein Platz mehr auf dem Datenträger")))
                        << st.error().message;
                }
            }
            EXPECT_EQ(contents(path), before) << "the previous file is intact";
            EXPECT_EQ(folder.entries(), entries) << "no temporary file is left behind";
        }
    }
}

// Without the fault the second version replaces the first: the failures
// above come from the fault, not from the writers.
TEST(WriteFailure, WritersReplaceTheFileWithoutAFault)
{
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        test::TempHome home;
        ASSERT_TRUE(w.write(home.path(), 1));
        const QByteArray before = contents(home.file(w.file));
        if (w.file.startsWith(QStringLiteral("Script/")))
            QFile(home.file(w.file))
                .setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime);
        ASSERT_TRUE(w.write(home.path(), 2));
        EXPECT_NE(contents(home.file(w.file)), before);
    }
}
