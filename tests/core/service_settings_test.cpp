#include "core/http_client.h"
#include "core/service_settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tw;

// Query values: numbers plain decimal, text percent-encoded where a query
// needs it, path-like values readable.
TEST(HttpQuery, BuildsQueryStrings)
{
    const struct
    {
        std::vector<QueryItem> items;
        const char* query;
    } cases[] = {
        {{{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
          {QStringLiteral("Datum"), QStringLiteral("20191009")}},
         "Programm=ZivazUZ&Datum=20191009"},
        {{{QStringLiteral("Z1"), 7}, {QStringLiteral("Z2"), 0}, {QStringLiteral("Tipps"), 12}},
         "Z1=7&Z2=0&Tipps=12"},
        {{{QStringLiteral("content"), QStringLiteral("statistik/gwz_lotto.php")}, {QStringLiteral("nr"), 5}},
         "content=statistik/gwz_lotto.php&nr=5"},
        {{{QStringLiteral("Wo"), QStringLiteral("Mein Portal & Co=1")}}, "Wo=Mein%20Portal%20%26%20Co%3D1"},
        {{{QStringLiteral("Wo"), QStringLiteral("Glücksspirale")}}, "Wo=Gl%C3%BCcksspirale"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildQuery(c.items), c.query);
}

TEST(ServiceSettings, UrlsAndProxy)
{
    EXPECT_EQ(serviceUrl(QStringLiteral("zahlen.example"), QStringLiteral("zahlen/lotto_neu.asp")),
              "http://zahlen.example/zahlen/lotto_neu.asp");
    EXPECT_EQ(serviceUrl(QStringLiteral("https://zahlen.example/dienst/"), QStringLiteral("/layer.php")),
              "https://zahlen.example/dienst/layer.php");

    // A port that is not a whole number must not reach the client as 0 or 80.
    const struct
    {
        const char* port;
        bool ok;
        int value;
    } ports[] = {{"80", true, 80},  {" 8080 ", true, 8080}, {"0", true, 0},      {"", false, 0},
                 {"80a", false, 0}, {"8.0", false, 0},      {"70000", false, 0}, {"-1", false, 0}};
    for (const auto& p : ports) {
        const auto proxy = proxyFromEdits(QStringLiteral("proxy.example"), QString::fromUtf8(p.port));
        ASSERT_EQ(proxy.ok(), p.ok) << p.port;
        if (p.ok) {
            EXPECT_EQ(proxy->port, p.value);
            EXPECT_EQ(proxy->host, "proxy.example");
        }
    }
}

// The hosts survive a save and load through the settings file; absent or
// empty values fall back to the defaults.
TEST(ServiceSettings, PersistInTheSettingsStore)
{
    test::TempHome home;
    SettingsStore store(home.file(QStringLiteral("settings.reg")));
    ServiceSettings s;
    s.numbersHost = QStringLiteral("http://zahlen.example/");
    s.statisticsHost = QStringLiteral("statistik.example");
    s.archiveAddress = QStringLiteral("https://lotterie.example/archiv/LOTTO_ab_2018.csv");
    s.save(store.openKey(kLottoKey));
    ASSERT_TRUE(store.save());

    SettingsStore again(store.path());
    ASSERT_TRUE(again.load());
    const auto loaded = ServiceSettings::load(again.openKey(kLottoKey));
    EXPECT_EQ(loaded.numbersHost, s.numbersHost);
    EXPECT_EQ(loaded.statisticsHost, s.statisticsHost);
    EXPECT_EQ(loaded.lottoHost, kDefaultServiceHost);
    EXPECT_EQ(loaded.archiveAddress, s.archiveAddress);
    EXPECT_TRUE(ServiceSettings{}.archiveAddress.isEmpty()); // nothing is fetched before the user says where

    SettingsStore::Key key;
    key.writeString(kNumbersHostValue, QStringLiteral("  "));
    key.writeInteger(kLottoHostValue, 5);
    const auto fallback = ServiceSettings::load(key);
    EXPECT_EQ(fallback.numbersHost, kDefaultServiceHost);
    EXPECT_EQ(fallback.lottoHost, kDefaultServiceHost);
}

// The proxy of the stored edits, for the command line: none without a host,
// port 80 without a port, a port that is no number refused.
TEST(ServiceSettings, StoredProxy)
{
    SettingsStore::Key key;
    EXPECT_TRUE(storedProxy(key)->host.isEmpty());
    key.writeString(QStringLiteral("ProxyHostEdit"), QStringLiteral(" proxy.example "));
    EXPECT_EQ(storedProxy(key)->host, QStringLiteral("proxy.example"));
    EXPECT_EQ(storedProxy(key)->port, 80);
    key.writeString(QStringLiteral("ProxyPortEdit"), QStringLiteral("3128"));
    EXPECT_EQ(storedProxy(key)->port, 3128);
    key.writeString(QStringLiteral("ProxyPortEdit"), QStringLiteral("31x8"));
    EXPECT_FALSE(storedProxy(key).ok());
}
