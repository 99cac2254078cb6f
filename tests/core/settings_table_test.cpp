// The settings table: every value goes into the settings file and comes back
// with its kind, the close writes exactly the values of the settings format,
// and the reading rules (ranges, blanks, other kinds) hold for every reader.
#include "core/settings_table.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>

using namespace tw;
using settings::Kind;
using settings::Setting;

namespace {

// A value of the setting's kind that differs from its fallback, unique per
// row where the kind allows it.
QVariant sampleValue(const Setting& s, int row)
{
    switch (s.kind) {
    case Kind::Bool:
        return !s.fallback.toBool();
    case Kind::Integer:
        if (s.minimum != INT_MIN)
            return s.fallback.toInt() == s.minimum + 1 ? s.minimum + 2 : s.minimum + 1;
        return 1000 + row;
    case Kind::Date:
        return double(dayCount(2001, 2, 3));
    case Kind::StyleByte:
        return 0x0b;
    case Kind::String:
        break;
    }
    return QStringLiteral("Wert %1 ä").arg(row);
}

SettingsStore::Kind storedKind(Kind kind)
{
    switch (kind) {
    case Kind::Integer:
    case Kind::Bool:
        return SettingsStore::Kind::DWord;
    case Kind::String:
        return SettingsStore::Kind::String;
    case Kind::Date:
    case Kind::StyleByte:
        break;
    }
    return SettingsStore::Kind::Binary;
}

} // namespace

// Walks the table: each value written through the table, saved as the file's
// text and parsed again, reads back as written with the registry kind.
TEST(SettingsTable, EveryValueRoundTripsThroughTheFile)
{
    SettingsStore store;
    const auto& table = settings::table();
    for (int row = 0; row < int(table.size()); ++row)
        settings::write(store.openKey(table[size_t(row)].keyPath), table[size_t(row)],
                        sampleValue(table[size_t(row)], row));

    SettingsStore again = SettingsStore::parse(store.serialize());
    for (int row = 0; row < int(table.size()); ++row) {
        const Setting& s = table[size_t(row)];
        SCOPED_TRACE(s.name.toStdString());
        const SettingsStore::Key& key = again.openKey(s.keyPath);
        ASSERT_TRUE(key.exists(s.name));
        EXPECT_EQ(key.value(s.name)->kind, storedKind(s.kind));
        const auto value = settings::read(key, s);
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, sampleValue(s, row));
    }
}

// The names each key holds are unique; a second row of a name would be read
// twice and written once.
TEST(SettingsTable, NamesAreUniquePerKey)
{
    std::set<std::pair<QString, QString>> seen;
    for (const Setting& s : settings::table())
        EXPECT_TRUE(seen.insert({s.keyPath, s.name}).second) << s.name.toStdString();
}

// What the close writes is the settings format: these names and no others
// (the 84 tip fields of the edits, the check boxes without 21, which is
// "Browser"; check box 38 and spinner 24 are the popularity option), so files written before and after a
// change look alike.
TEST(SettingsTable, TheCloseWritesTheValuesOfTheFormat)
{
    std::set<QString> expected{"NeuerSchein",
                               "Losnummer",
                               "Lottoportal",
                               "height",
                               "width",
                               "Sprache",
                               "TippTop",
                               "TippLeft",
                               "RadioGroup1",
                               "RadioGroup2",
                               "ZWEIPREIS",
                               "EINPREIS",
                               "Browser",
                               "URLEdit",
                               "ProxyHostEdit",
                               "ProxyPortEdit",
                               "ServiceHostZahlen",
                               "ServiceHostLotto",
                               "ServiceHostAuswertung",
                               "ServiceHostStatistik",
                               "ArchivAdresse",
                               "DateTimePicker2",
                               "Land",
                               "Spiel77Ja",
                               "Super6Ja",
                               "GlueckJa",
                               "RadioF8",
                               "DruckSchrift",
                               "DruckFontColor",
                               "DruckFontSize",
                               "DruckFontName"};
    for (int n = 1; n <= 38; ++n)
        if (n != 21)
            expected.insert(QStringLiteral("Chekcbox%1").arg(n));
    for (int n = 1; n <= 24; ++n)
        expected.insert(QStringLiteral("UpDown%1").arg(n));
    for (int n = 1; n <= 23; ++n)
        expected.insert(QStringLiteral("Edit%1F8").arg(n));
    for (auto [a, b] : {std::pair{1, 36}, {43, 54}, {56, 79}, {96, 107}})
        for (int n = a; n <= b; ++n)
            expected.insert(QStringLiteral("Edit%1").arg(n));

    std::set<QString> written;
    for (const Setting& s : settings::table())
        if (s.writtenBy(settings::AtClose)) {
            EXPECT_EQ(s.keyPath, kLottoKey) << s.name.toStdString();
            written.insert(s.name);
        }
    QStringList missing, extra;
    std::set_difference(expected.begin(), expected.end(), written.begin(), written.end(),
                        std::back_inserter(missing));
    std::set_difference(written.begin(), written.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.isEmpty()) << "not written: " << missing.join(' ').toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "written besides: " << extra.join(' ').toStdString();
}

// The reading rules every reader shares: a stored integer comes back inside
// the range, blanks give the fallback where the table says so, and a value
// of another kind is an error for the start-up's groups and the fallback
// for readers that keep defaults.
TEST(SettingsTable, ReadingRules)
{
    struct Case
    {
        const char* what;
        QString name;
        std::function<void(SettingsStore::Key&)> fill;
        std::optional<QVariant> read; // nullopt: absent or blank
        QVariant valueOrFallback;
        bool kindError = false;
    };
    const QString host = kNumbersHostValue;
    const Case cases[] = {
        {"a spinner position above the range", upDownValue(8), [](auto& k) { k.writeInteger("UpDown8", 99); },
         QVariant(14), QVariant(14)},
        {"a spinner position below the range", upDownValue(7), [](auto& k) { k.writeInteger("UpDown7", 0); },
         QVariant(1), QVariant(1)},
        {"a small window height is raised", kWindowHeightValue,
         [](auto& k) { k.writeInteger("height", 300); }, QVariant(556), QVariant(556)},
        {"a slip kind has no range", kSlipKindValue, [](auto& k) { k.writeInteger("NeuerSchein", 40); },
         QVariant(40), QVariant(40)},
        {"a spinner stored as a string", upDownValue(8), [](auto& k) { k.writeString("UpDown8", "7"); },
         std::nullopt, QVariant(12), true},
        {"a service host is trimmed", host, [&](auto& k) { k.writeString(host, "  zahlen.test  "); },
         QVariant(QStringLiteral("zahlen.test")), QVariant(QStringLiteral("zahlen.test"))},
        {"a blank service host is the default", host, [&](auto& k) { k.writeString(host, "   "); },
         std::nullopt, QVariant(kDefaultServiceHost)},
        {"an empty partner reference is the default", kPartnerReferenceValue,
         [](auto& k) { k.writeString("AbgabePartner", ""); }, std::nullopt,
         QVariant(QStringLiteral("tippwerk"))},
        {"a broker name of blanks is a name", kBrokerName1Value,
         [](auto& k) { k.writeString("AbgabeMakler1", "  "); }, QVariant(QStringLiteral("  ")),
         QVariant(QStringLiteral("  "))},
        {"an empty fee is a value", kOneDrawFeeValue, [](auto& k) { k.writeString("ZWEIPREIS", ""); },
         QVariant(QString()), QVariant(QString())},
        {"a date of the wrong size", kStatisticsStartValue,
         [](auto& k) { k.writeBinary("DateTimePicker2", QByteArray(4, '\0')); }, std::nullopt,
         QVariant(double(kFirstDrawDay)), true},
        {"an empty style byte is no style", kPrintFontStyleValue,
         [](auto& k) { k.writeBinary("DruckSchrift", {}); }, QVariant(0), QVariant(0)},
        {"any non-zero DWORD is checked", checkBoxValue(1), [](auto& k) { k.writeInteger("Chekcbox1", 7); },
         QVariant(true), QVariant(true)},
        {"absent", kCountryValue, [](auto&) {}, std::nullopt, QVariant(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore::Key key;
        c.fill(key);
        const Setting& s = settings::at(c.name);
        if (c.kindError) {
            EXPECT_THROW(settings::read(key, s), SettingsStore::KindError);
        } else {
            EXPECT_EQ(settings::read(key, s), c.read);
        }
        EXPECT_EQ(settings::valueOrFallback(key, s), c.valueOrFallback);
    }
}

// A blank service host is written as the default, as the edits show it.
TEST(SettingsTable, BlankServiceHostIsWrittenAsTheDefault)
{
    SettingsStore::Key key;
    settings::write(key, kLottoHostValue, QStringLiteral("  "));
    settings::write(key, kArchiveAddressValue, QStringLiteral(" https://archiv.test/ "));
    EXPECT_EQ(key.readString(kLottoHostValue), kDefaultServiceHost);
    EXPECT_EQ(key.readString(kArchiveAddressValue), "https://archiv.test/");
}
