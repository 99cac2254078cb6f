#include "core/settings_store.h"
#include "draws/draw_file.h"
#include "draws/service_process.h"
#include "support/cli_run.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace tw;

namespace {

struct CliRun
{
    int code = -1;
    QStringList out;
    QString err;
};

// Runs tippwerk-cli with its own settings and program folders, so neither
// the user's settings nor a proxy of the environment play in.
CliRun cli(const test::TempHome& home, const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
    env.insert(QStringLiteral("TIPPWERK_HOME"), home.file(QStringLiteral("prog")));
    const test::CliRun run = test::runCli(args, env);
    return {run.exitCode, run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), run.err};
}

using tw::test::writeFile;

// Settings as the program stores them, in the folder the commands read.
void writeSettings(const test::TempHome& home, const std::function<void(SettingsStore::Key&)>& fill)
{
    SettingsStore store(home.file(QStringLiteral("config/Tippwerk/settings.reg")));
    fill(store.openKey(kLottoKey));
    ASSERT_TRUE(store.save());
}

// The value of one parameter of the first link ("spielscheinnummer%3D...").
QString linkValue(const QString& link, const QString& name)
{
    const QString marker = QStringLiteral("%26") + name + QStringLiteral("%3D");
    const qsizetype at = link.indexOf(marker);
    if (at < 0)
        return QStringLiteral("<none>");
    const qsizetype from = at + marker.size();
    const qsizetype to = link.indexOf(QStringLiteral("%26"), from);
    return link.mid(from, to < 0 ? -1 : to - from);
}

// Fourteen rows (row r starts with r) and the slip number 1234565.
QByteArray savedTips()
{
    QByteArray text;
    for (int r = 1; r <= 14; ++r)
        text += QByteArray::number(r) + ",20,21,22,23," + QByteArray::number(30 + r) + "\r\n";
    return text + "1234565\r\n";
}

} // namespace

// The links of the hand-over as text: a given base link, the options of
// the print dialog, the slip number from the tip file where the settings
// keep it ("Schein Nr. automatisch erzeugen beim Abgeben" off).
TEST(HandOverCli, LinksFromAGivenBase)
{
    test::TempHome home;
    writeSettings(home, [](SettingsStore::Key& key) { key.writeBool(QStringLiteral("Chekcbox36"), false); });
    const QString tips = home.file(QStringLiteral("t.hlt"));
    writeFile(tips, savedTips());
    const QString base = QStringLiteral("https://weiter.example.org/?z=k%3Fa%3D1%26");
    auto r = cli(home, {QStringLiteral("handover-link"), QStringLiteral("--tips"), tips,
                        QStringLiteral("--base"), base, QStringLiteral("--count"), QStringLiteral("14"),
                        QStringLiteral("--portal"), QStringLiteral("Lottohelden"), QStringLiteral("--days"),
                        QStringLiteral("sa,mi"), QStringLiteral("--super6"), QStringLiteral("yes")});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.out.size(), 2);
    EXPECT_TRUE(r.out[0].startsWith(base + QStringLiteral("tag_teilnahme%3Dmisa%26spiel77_teilnahme%3D0"
                                                          "%26super6_teilnahme%3D1%26gs_teilnahme%3D0")))
        << r.out[0];
    EXPECT_TRUE(r.out[0].contains(QStringLiteral("spielscheinnummer%3D1234565%26")));
    EXPECT_TRUE(r.out[0].endsWith(QStringLiteral("%26ref%3Dtippwerk")));
    EXPECT_TRUE(r.out[1].startsWith(base + QStringLiteral("tag_teilnahme%3DB%26")));
    EXPECT_TRUE(
        r.out[1].contains(QStringLiteral("%26kasten1%3D13%2C20%2C21%2C22%2C23%2C43%26kasten2%3D14%2C")));

    // Defaults: the stored portal (Lottoland), Saturday, twelve tips: one link.
    r = cli(home, {QStringLiteral("handover-link"), QStringLiteral("--tips"), tips, QStringLiteral("--base"),
                   base});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.out.size(), 1);
    EXPECT_TRUE(r.out[0].startsWith(base + QStringLiteral("tag_teilnahme%3Dsa%26spiel77_teilnahme%3D0")));
    EXPECT_TRUE(r.out[0].endsWith(QStringLiteral("%26kasten12%3D12%2C20%2C21%2C22%2C23%2C42")));
}

// The window's rules before a hand-over: every complete row sorted (an
// incomplete one left as it is), the slip number kept, renewed or refused
// as the window does, and every value percent-encoded for the target's
// query inside the redirect's value.
TEST(HandOverCli, TheWindowsRules)
{
    test::TempHome home;
    // Ten draws whose Superzahl 9 is the longest outstanding.
    std::vector<draws::DrawRecord> history;
    for (int i = 0; i < 10; ++i) {
        draws::DrawRecord r;
        r.date = dayCount(2019, 1, 5) + 7 * i;
        r.numbers = {1, 2, 3, 4, 5, 6};
        r.superzahl = static_cast<std::uint8_t>((i + 9) % 10);
        r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
        r.super6 = {1, 2, 3, 4, 5, 6};
        history.push_back(r);
    }
    const QString drawFile = home.file(QStringLiteral("z.dat"));
    ASSERT_TRUE(draws::writeDrawFile(drawFile, history));
    const QString base = QStringLiteral("https://weiter.example.org/?z=k%3Fa%3D1%26");
    const auto link = [&](const QByteArray& tipFile, const QStringList& more = {}) {
        const QString tips = home.file(QStringLiteral("t.hlt"));
        writeFile(tips, tipFile);
        return cli(home, QStringList{QStringLiteral("handover-link"), QStringLiteral("--tips"), tips,
                                     QStringLiteral("--base"), base, QStringLiteral("--file"), drawFile,
                                     QStringLiteral("--seed"), QStringLiteral("4711")} +
                             more);
    };
    QByteArray rows = "49,3,17,1,22,8\r\n5,,3,,,\r\n";
    for (int r = 3; r <= 14; ++r)
        rows += ",,,,,\r\n";
    const QString stand = QStringLiteral("1234565");

    // "Superzahl Option" 2: the longest outstanding digit ends a new number.
    writeSettings(home, [](SettingsStore::Key& key) {
        key.writeBool(QStringLiteral("Chekcbox36"), false);
        key.writeInteger(QStringLiteral("RadioGroup1"), 2);
        key.writeString(QStringLiteral("Lottoportal"), QStringLiteral("Lottohelden"));
        key.writeString(QStringLiteral("AbgabePartner"), QStringLiteral("a&b=c"));
    });
    auto r = link(rows + stand.toLatin1() + "\r\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(linkValue(r.out[0], QStringLiteral("kasten1")), QStringLiteral("1%2C3%2C8%2C17%2C22%2C49"));
    EXPECT_EQ(linkValue(r.out[0], QStringLiteral("kasten2")), QStringLiteral("5%2C%2C3%2C%2C%2C"));
    EXPECT_EQ(linkValue(r.out[0], QStringLiteral("spielscheinnummer")), stand);
    EXPECT_TRUE(r.out[0].endsWith(QStringLiteral("%26ref%3Da%2526b%253Dc"))) << r.out[0];

    const struct
    {
        const char* what;
        QByteArray slipNumber;
    } renewed[] = {{"six digits", "123456"}, {"an empty slip number", ""}};
    for (const auto& c : renewed) {
        SCOPED_TRACE(c.what);
        r = link(rows + c.slipNumber + "\r\n");
        ASSERT_EQ(r.code, 0) << r.err;
        const QString number = linkValue(r.out[0], QStringLiteral("spielscheinnummer"));
        EXPECT_EQ(number.size(), 7) << number;
        EXPECT_TRUE(number.endsWith(u'9')) << number;
        EXPECT_EQ(link(rows + c.slipNumber + "\r\n").out, r.out) << "the same seed gives the same number";
    }
    // With the box on (its default), even seven digits are made anew.
    writeSettings(home, [](SettingsStore::Key& key) { key.writeInteger(QStringLiteral("RadioGroup1"), 2); });
    r = link(rows + stand.toLatin1() + "\r\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(linkValue(r.out[0], QStringLiteral("spielscheinnummer")), stand);
    EXPECT_TRUE(linkValue(r.out[0], QStringLiteral("spielscheinnummer")).endsWith(u'9'));

    // Seven characters that are no digits stop the hand-over, as in the
    // window; --losnr takes seven digits only.
    r = link(rows + "12&4567\r\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("12&4567"))) << r.err;
    EXPECT_TRUE(r.out.isEmpty());
    r = link(rows, {QStringLiteral("--losnr"), QStringLiteral("1234567%26kasten1%3D1")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--losnr"))) << r.err;
    r = link(rows + "12&4567\r\n", {QStringLiteral("--losnr"), QStringLiteral("7654321")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(linkValue(r.out[0], QStringLiteral("spielscheinnummer")), QStringLiteral("7654321"));
}

// Without --base the stand-in number service gives the base link; one
// without a basket for the portal answers with its notice, an error here.
TEST(HandOverCli, BaseLinkFromTheService)
{
    test::TempHome home;
    const QString tips = home.file(QStringLiteral("t.hlt"));
    writeFile(tips, savedTips());
    {
        test::ServiceProcess service({QStringLiteral("--draws"), home.file(QStringLiteral("z.dat")),
                                      QStringLiteral("--base-link"),
                                      QStringLiteral("https://dienst.example.org/w?z=%26")});
        ASSERT_TRUE(service.running()) << service.errors();
        const auto r = cli(home, {QStringLiteral("handover-link"), QStringLiteral("--tips"), tips,
                                  QStringLiteral("--host"), service.url(), QStringLiteral("--days"),
                                  QStringLiteral("none")});
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(r.out.size(), 1);
        EXPECT_TRUE(r.out[0].startsWith(QStringLiteral("https://dienst.example.org/w?z=%26%26spiel77")));
    }
    test::ServiceProcess service({QStringLiteral("--draws"), home.file(QStringLiteral("z.dat"))});
    ASSERT_TRUE(service.running()) << service.errors();
    const auto r = cli(home, {QStringLiteral("handover-link"), QStringLiteral("--tips"), tips,
                              QStringLiteral("--host"), service.url()});
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Mitteilung"))) << r.err;
    EXPECT_TRUE(r.out.isEmpty());
}

// A filled script from a template that starts with the tip file: both
// files written, their names printed.
TEST(HandOverCli, FillScript)
{
    test::TempHome home;
    const QString tips = home.file(QStringLiteral("t.hlt"));
    writeFile(tips, savedTips());
    const QString tmpl = home.file(QStringLiteral("vorlage.vks"));
    writeFile(tmpl, "[TIPPDATEI]\r\n[Z1_2] [z6_14] [SA] [MI] [MISA] [SPIEL77] [LOS1][LOS7]\r\n");
    const QString out = home.file(QStringLiteral("aus/fertig.vks"));
    const auto r = cli(home, {QStringLiteral("fill-script"), QStringLiteral("--template"), tmpl,
                              QStringLiteral("--tips"), tips, QStringLiteral("--days"), QStringLiteral("sa"),
                              QStringLiteral("--spiel77"), QStringLiteral("yes"), QStringLiteral("--losnr"),
                              QStringLiteral("1234565"), QStringLiteral("--date"),
                              QStringLiteral("12.10.2019"), QStringLiteral("--out"), out});
    ASSERT_EQ(r.code, 0) << r.err;
    const QString tipFile = home.file(QStringLiteral("prog/Tipps/20191012.hlt"));
    EXPECT_EQ(r.out, (QStringList{out, tipFile}));
    QFile script(out);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(script.readAll()),
              tipFile + QStringLiteral("\r\n2 44 JA NEIN NEIN JA 15\r\n"));
    QFile hlt(tipFile);
    ASSERT_TRUE(hlt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(hlt.readAll().startsWith("1,20,21,22,23,31,5\r\n2,20,21,22,23,32,5\r\n"));
}

// Wrong options end with a message and no output.
TEST(HandOverCli, BadOptions)
{
    test::TempHome home;
    const QString tips = home.file(QStringLiteral("t.hlt"));
    writeFile(tips, savedTips());
    const QList<QStringList> cases{
        {QStringLiteral("handover-link")},
        {QStringLiteral("handover-link"), QStringLiteral("--tips"), tips, QStringLiteral("--count"),
         QStringLiteral("15")},
        {QStringLiteral("handover-link"), QStringLiteral("--tips"), tips, QStringLiteral("--portal"),
         QStringLiteral("x")},
        {QStringLiteral("handover-link"), QStringLiteral("--tips"), tips, QStringLiteral("--days"),
         QStringLiteral("so")},
        {QStringLiteral("handover-link"), QStringLiteral("--tips"), home.file(QStringLiteral("fehlt.hlt")),
         QStringLiteral("--base"), QStringLiteral("https://a.example.org/")},
        {QStringLiteral("fill-script"), QStringLiteral("--tips"), tips},
        {QStringLiteral("fill-script"), QStringLiteral("--tips"), tips, QStringLiteral("--template"), tips,
         QStringLiteral("--losnr"), QStringLiteral("12a4567")},
    };
    for (const QStringList& args : cases) {
        const auto r = cli(home, args);
        EXPECT_NE(r.code, 0) << args.join(' ');
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ');
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("tippwerk-cli: "))) << r.err;
    }
}
