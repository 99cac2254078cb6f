#include "draws/draw_maintenance.h"
#include "draws/draw_rebuild.h"
#include "draws/draw_update.h"
#include "draws/service_answer.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

static DrawRecord draw(int y, int m, int d, std::array<std::uint8_t, 6> n = {1, 2, 3, 4, 5, 6}, int zz = 7,
                       int sz = 3)
{
    DrawRecord r;
    r.date = dayCount(y, m, d);
    r.numbers = n;
    r.zusatzzahl = static_cast<std::uint8_t>(zz);
    r.superzahl = static_cast<std::uint8_t>(sz);
    r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    return r;
}

static QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The calendar step of the update: Wednesday, Saturday and Sunday as the
// draw days rule says, and no standing still on any other weekday.
TEST(UpdateCalendar, NextUpdateDay)
{
    const struct
    {
        DayCount from, to;
    } cases[] = {
        {dayCount(2019, 10, 5), dayCount(2019, 10, 9)},   // Sa -> Mi
        {dayCount(2019, 10, 9), dayCount(2019, 10, 12)},  // Mi -> Sa
        {dayCount(1960, 1, 3), dayCount(1960, 1, 6)},     // So -> Mi
        {dayCount(2019, 10, 7), dayCount(2019, 10, 9)},   // Mo -> Mi
        {dayCount(2019, 10, 8), dayCount(2019, 10, 9)},   // Di -> Mi
        {dayCount(2019, 10, 10), dayCount(2019, 10, 12)}, // Do -> Sa
        {dayCount(2019, 10, 11), dayCount(2019, 10, 12)}, // Fr -> Sa
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextUpdateDay(c.from), c.to) << formatShortDate(c.from);
}

// One file per draw day in the window (start exclusive, end inclusive),
// two lines for a day with two draws, an old day file replaced; the lines
// read back through the answer parser.
TEST(TextExport, OneFilePerDrawDay)
{
    test::TempHome home;
    DrawSnapshot s;
    s.records = {draw(2019, 12, 28),
                 draw(2020, 1, 1),
                 draw(2020, 1, 4, {2, 9, 14, 28, 33, 40}, 0, 9),
                 draw(2020, 1, 4, {5, 6, 7, 8, 9, 10}, 11, 0),
                 draw(2020, 12, 30),
                 draw(2021, 1, 2)};
    QFile old(home.file(QStringLiteral("20200101.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alter Inhalt, der verschwinden muss\n");
    old.close();

    auto written = exportDrawDays(s, dayCount(2020, 1, 1), dayCount(2020, 12, 31), home.path());
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(written->size(), 2) << "01.01.2020 is the start and stays out";
    EXPECT_EQ(contents(home.file(QStringLiteral("20200101.txt"))), "alter Inhalt, der verschwinden muss\n");
    // Values a draw cannot have (a Zusatzzahl in 2020, a Superzahl of the
    // second draw of a day) go out as the service's 0.
    EXPECT_EQ(contents(home.file(QStringLiteral("20200104.txt"))),
              "04.01.2020,2,9,14,28,33,40,0,9;\n04.01.2020,5,6,7,8,9,10,0,0;\n");
    EXPECT_EQ(contents(home.file(QStringLiteral("20201230.txt"))), "30.12.2020,1,2,3,4,5,6,0,3;\n");
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("20210102.txt"))));

    written = exportDrawDays(s, dayCount(2019, 12, 31), dayCount(2020, 1, 1), home.path());
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(contents(home.file(QStringLiteral("20200101.txt"))), "01.01.2020,1,2,3,4,5,6,0,3;\n");
    const auto back =
        parseAnswerLine(QString::fromUtf8(contents(home.file(QStringLiteral("20200101.txt")))).trimmed(),
                        dayCount(2020, 1, 1));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->numbers, s.records[1].numbers);
}

// The upload query: keys in order, plain decimal values, the digit games as
// digit strings with their leading zeros.
TEST(Upload, QueryOfOneDraw)
{
    DrawRecord r = draw(2019, 10, 5, {8, 17, 27, 36, 47, 49}, 0, 5);
    r.spiel77 = {0, 5, 6, 1, 2, 6, 6};
    r.super6 = {0, 0, 0, 3, 0, 9};
    const HttpRequest request = uploadRequest(r, false, QStringLiteral("dienst.example:8080"), {});
    EXPECT_EQ(request.fullUrl(),
              "http://dienst.example:8080/zahlen/ZivazUZ_eintragen.asp?Programm=ZivazUZ&"
              "Datum=20191005&Zahl1=8&Zahl2=17&Zahl3=27&Zahl4=36&Zahl5=47&Zahl6=49&Zusatz=0&"
              "Super=5&Spiel77=0561266&Super6=000309");

    // Unknown values go in forms every service takes (0..255, seven and six
    // digits): a missing Superzahl as 255, none at all (draw B) as 0.
    const struct
    {
        const char* what;
        bool secondOfDate;
        const char* tail;
    } unknown[] = {
        {"missing Superzahl", false, "Zusatz=0&Super=255&Spiel77=0000000&Super6=000000"},
        {"draw B", true, "Zusatz=0&Super=0&Spiel77=0000000&Super6=000000"},
    };
    DrawRecord missing = draw(2026, 10, 7, {8, 17, 27, 36, 47, 49}, kUnknownValue, kUnknownValue);
    markSpiel77Unknown(missing);
    markSuper6Unknown(missing);
    for (const auto& c : unknown)
        EXPECT_TRUE(uploadRequest(missing, c.secondOfDate, QStringLiteral("h"), {})
                        .fullUrl()
                        .endsWith(QString::fromLatin1(c.tail)))
            << c.what;
}

// The rebuild's end conditions with pages handed in directly: a failed
// request or a broken page stops it and keeps everything written before;
// the first page without a draw ends it without asking for later pages.
TEST(Rebuild, EndsAndKeepsWhatWasWritten)
{
    auto fixture = [](const char* name) {
        QFile f(test::fixture(QString::fromUtf8(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const struct
    {
        const char* what;
        std::vector<const char*> pages; // nullptr: a 500 answer
        bool ok;
        size_t records;
        int requests;
    } cases[] = {
        {"end page",
         {"valid-statistics-page-two-draws.html", "valid-statistics-page.html",
          "valid-statistics-page-end.html", "valid-statistics-page.html"},
         true,
         3,
         3},
        {"server error", {"valid-statistics-page.html", nullptr, "valid-statistics-page.html"}, false, 1, 2},
        {"broken second draw",
         {"valid-statistics-page.html", "broken-statistics-page-second-draw.html",
          "valid-statistics-page.html"},
         false,
         2,
         2},
        {"broken date on the first page", {"broken-statistics-page-date.html"}, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempHome home;
        RebuildParams p;
        p.drawFile = home.file(kDrawFileName);
        p.statisticsHost = QStringLiteral("statistik.example");
        ASSERT_TRUE(writeDrawFile(p.drawFile, {draw(2000, 1, 1)}));
        int requests = 0;
        HttpFetch fetch = [&](const HttpRequest& request) -> Result<HttpResponse> {
            ++requests;
            EXPECT_EQ(request.fullUrl(),
                      QStringLiteral("http://statistik.example/layer.php?content=statistik/"
                                     "gwz_lotto.php&nr=%1")
                          .arg(requests));
            HttpResponse response;
            const char* page = static_cast<size_t>(requests) <= c.pages.size()
                                   ? c.pages[size_t(requests) - 1]
                                   : "valid-statistics-page-end.html";
            if (!page) {
                response.status = 500;
                response.statusText = QStringLiteral("Internal Server Error");
                return response;
            }
            response.status = 200;
            response.body = fixture(page);
            return response;
        };
        const auto outcome = runRebuild(p, fetch);
        EXPECT_EQ(outcome.ok, c.ok) << outcome.error;
        EXPECT_EQ(requests, c.requests);
        auto s = readDrawFile(p.drawFile);
        ASSERT_TRUE(s.ok());
        EXPECT_EQ(s->records.size(), c.records);
        EXPECT_EQ(outcome.recordsWritten, int(c.records));
        if (!c.ok) {
            EXPECT_FALSE(outcome.error.isEmpty());
        }
    }
}

TEST(Rebuild, LabelHasThreeBlanksAfterTheDate)
{
    DrawRecord r = draw(2019, 10, 5, {2, 15, 21, 29, 30, 41}, 0, 4);
    EXPECT_EQ(rebuildLabelText(r), "Sa 05.10.19     2  15  21  29  30  41    S:4");
}
