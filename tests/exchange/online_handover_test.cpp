#include "draws/service_process.h"
#include "exchange/loopback_http.h"
#include "exchange/online_handover.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Runs the hand-over against a server and records what reached the browser.
struct BasketRun
{
    test::TempHome home;
    BasketHandOverParams params;
    std::vector<QUrl> opened;
    QStringList status;
    std::vector<size_t> openedBeforeWait;

    explicit BasketRun(const QString& host)
    {
        params.home = home.path();
        params.lottoHost = host;
        params.input.tipCount = 12;
        params.input.slipNumber = QStringLiteral("7654321");
        params.input.grid.numbers[0] = {3, 11, 17, 28, 40, 45};
        params.settings.brokerNames = {QStringLiteral("Erster Makler"), QStringLiteral("Zweiter Makler")};
        params.settings.portalName = QStringLiteral("Beispielportal");
        params.settings.defaultBaseLink = QStringLiteral("https://standard.example.org/r?z=%26");
    }

    BasketHandOverOutcome operator()()
    {
        BasketHandOverHooks hooks;
        hooks.fetch = HttpClient::fetcher();
        hooks.open = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        hooks.waitBeforeSecondLink = [this] { openedBeforeWait.push_back(opened.size()); };
        hooks.status = [this](const QString& text) { status << text; };
        return runBasketHandOver(params, hooks);
    }
};

} // namespace

TEST(HandOverTarget, EachTargetHasItsAction)
{
    EXPECT_EQ(handOverAction(0), HandOverAction::WriteTipFile);
    EXPECT_EQ(handOverAction(1), HandOverAction::BasketLink);
    EXPECT_EQ(handOverAction(2), HandOverAction::ClickScript);
}

// The base link comes from the service with the portal and tip count asked
// for; the link goes to the browser directly with the hint in the status bar.
TEST(BasketHandOver, LinkFromTheServiceOpenedDirectly)
{
    test::LoopbackHttp<> http;
    http.server().Get("/lotto/lotto.asp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("https://dienst.example.org/weiter?ziel=korb%3Fa%3D1%26\n", "text/plain");
    });
    http.start();
    BasketRun run(http.url());
    run.params.input.portal = QStringLiteral("Lottohelden");
    run.params.input.tipCount = 3;
    const auto out = run();
    ASSERT_EQ(out.end, BasketHandOverOutcome::End::Opened) << out.error;
    EXPECT_TRUE(out.fromService);
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(http.requests()[0], "/lotto/lotto.asp?Spiel=Lotto&Tipps=3&Wo=Lottohelden");
    ASSERT_EQ(run.opened.size(), 1u);
    const QString link = QString::fromUtf8(run.opened[0].toEncoded());
    EXPECT_EQ(link, out.links[0]);
    EXPECT_TRUE(
        link.startsWith(QStringLiteral("https://dienst.example.org/weiter?ziel=korb%3Fa%3D1%26%26spiel77")));
    EXPECT_TRUE(link.contains(QStringLiteral("%26kasten1%3D3%2C11%2C17%2C28%2C40%2C45%26kasten2%3D%2C")));
    EXPECT_EQ(run.status,
              QStringList{QStringLiteral("Beispielportal nicht geöffnet? => Linkseite aktivieren!")});
    EXPECT_FALSE(QFile::exists(run.home.file(kLinkPageName)));
}

// Fourteen tips through the link page: two pages in turn, the wait between
// them, the broker named first and the portal second.
TEST(BasketHandOver, TwoLinksThroughTheLinkPage)
{
    test::LoopbackHttp<> http;
    http.server().Get("/lotto/lotto.asp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("https://dienst.example.org/w?z=%26", "text/plain");
    });
    http.start();
    BasketRun run(http.url());
    run.params.linkPage = true;
    run.params.input.tipCount = 14;
    run.params.input.grid.numbers[13] = {1, 2, 3, 4, 5, 49};
    std::vector<QByteArray> pages;
    BasketHandOverHooks hooks;
    hooks.fetch = HttpClient::fetcher();
    hooks.open = [&](const QUrl& url) {
        run.opened.push_back(url);
        pages.push_back(readAll(url.toLocalFile()));
        return true;
    };
    hooks.waitBeforeSecondLink = [&] { run.openedBeforeWait.push_back(run.opened.size()); };
    const auto out = runBasketHandOver(run.params, hooks);
    ASSERT_EQ(out.end, BasketHandOverOutcome::End::Opened) << out.error;
    ASSERT_EQ(run.opened.size(), 2u);
    EXPECT_EQ(run.openedBeforeWait, std::vector<size_t>{1});
    for (const QUrl& url : run.opened)
        EXPECT_EQ(QDir::cleanPath(url.toLocalFile()), QDir::cleanPath(run.home.file(kLinkPageName)));
    const QStringList first = QString::fromUtf8(pages[0]).split(QStringLiteral("\r\n"));
    const QStringList second = QString::fromUtf8(pages[1]).split(QStringLiteral("\r\n"));
    EXPECT_EQ(first[2], QStringLiteral("<title>Tippwerk Online-Abgabe über Zweiter Makler</Title>"));
    EXPECT_EQ(second[2], QStringLiteral("<title>Tippwerk Online-Abgabe über Beispielportal</Title>"));
    EXPECT_EQ(first[5], QStringLiteral("window.location.href=\"") + out.links[0] + QStringLiteral("\";}"));
    EXPECT_TRUE(second[5].contains(QStringLiteral("%26kasten2%3D1%2C2%2C3%2C4%2C5%2C49%26kasten3")));
}

// Error statuses: a notice is saved as "Meldung.htm" as received and opened
// instead of any link; without one the default base link stands in.
TEST(BasketHandOver, ErrorStatuses)
{
    const std::string notice =
        "<html><body><h1>Mitteilung</h1>Abgabe ruht bis Montag. \xc3\xa4\xc3\xb6</body></html>";
    test::LoopbackHttp<> http;
    http.server().Get("/lotto/lotto.asp", [&](const httplib::Request& req, httplib::Response& res) {
        res.status = 400;
        res.set_content(req.get_param_value("Wo") == "Lottohelden" ? notice : std::string("Tipps fehlt"),
                        "text/html");
    });
    http.start();

    BasketRun withNotice(http.url());
    withNotice.params.input.portal = QStringLiteral("Lottohelden");
    auto out = withNotice();
    ASSERT_EQ(out.end, BasketHandOverOutcome::End::Notice) << out.error;
    EXPECT_EQ(readAll(withNotice.home.file(kNoticePageName)), QByteArray::fromStdString(notice));
    ASSERT_EQ(withNotice.opened.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(withNotice.opened[0].toLocalFile()),
              QDir::cleanPath(withNotice.home.file(kNoticePageName)));
    EXPECT_TRUE(out.links.isEmpty());

    BasketRun without(http.url());
    out = without();
    ASSERT_EQ(out.end, BasketHandOverOutcome::End::Opened) << out.error;
    EXPECT_FALSE(out.fromService);
    ASSERT_EQ(without.opened.size(), 1u);
    EXPECT_TRUE(QString::fromUtf8(without.opened[0].toEncoded())
                    .startsWith(QStringLiteral("https://standard.example.org/r?z=%26%26spiel77")));
    EXPECT_FALSE(QFile::exists(without.home.file(kNoticePageName)));
}

// The stand-in number service answers a portal it has no basket for with
// its notice page.
TEST(BasketHandOver, NoticeOfTheStandInService)
{
    test::TempHome data;
    test::ServiceProcess service({QStringLiteral("--draws"), data.file(QStringLiteral("z.dat"))});
    ASSERT_TRUE(service.running()) << service.errors();
    BasketRun run(service.url());
    const auto out = run();
    ASSERT_EQ(out.end, BasketHandOverOutcome::End::Notice) << out.error;
    EXPECT_TRUE(readAll(run.home.file(kNoticePageName)).contains("Mitteilung"));
    EXPECT_TRUE(readAll(run.home.file(kNoticePageName)).contains("Lottoland"));
}

// No answer at all ends the hand-over with the client's error; nothing is
// opened. A link page that cannot be written ends it as well.
TEST(BasketHandOver, Failures)
{
    test::SilentSocket closed(false);
    BasketRun refused(closed.url());
    auto out = refused();
    EXPECT_EQ(out.end, BasketHandOverOutcome::End::Failed);
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_TRUE(refused.opened.empty());

    test::LoopbackHttp<> http;
    http.server().Get("/lotto/lotto.asp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("https://dienst.example.org/%26", "text/plain");
    });
    http.start();
    BasketRun unwritable(http.url());
    unwritable.params.linkPage = true;
    unwritable.params.home = unwritable.home.file(QStringLiteral("gibt-es-nicht"));
    out = unwritable();
    EXPECT_EQ(out.end, BasketHandOverOutcome::End::Failed);
    EXPECT_TRUE(out.error.contains(kLinkPageName)) << out.error;
    EXPECT_TRUE(unwritable.opened.empty());
}
