#include "tips/value_list.h"

#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace tw::tips;

// The file is 49 CR LF lines: only checked numbers carry their weight, and an
// empty weight of a checked number is written (and left) as "1".
TEST(ValueList, Writes)
{
    WeightList list;
    list[48] = {true, QStringLiteral("3")};
    QByteArray expected;
    for (int i = 0; i < 48; ++i)
        expected += "\r\n";
    expected += "3\r\n";
    EXPECT_EQ(encodeValueList(list), expected);

    WeightList empty;
    empty[0] = {true, QString()};
    empty[1] = {false, QStringLiteral("7")};
    EXPECT_TRUE(encodeValueList(empty).startsWith("1\r\n\r\n"));
    EXPECT_EQ(empty[0].weight, QStringLiteral("1"));
}

// Reading: a checked number takes its line as it stands, an empty line
// unchecks with weight "1"; short files leave the rest unchecked, extra lines
// are ignored, LF alone also ends a line.
TEST(ValueList, Reads)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::vector<std::pair<int, const char*>> checked; // number, weight
    };
    QByteArray only49;
    for (int i = 0; i < 48; ++i)
        only49 += "\r\n";
    only49 += "3\r\n";
    QByteArray extra = only49 + "5\r\n6\r\n";
    const Case cases[] = {
        {"only 49 with weight 3", only49, {{49, "3"}}},
        {"lines past 49 are ignored", extra, {{49, "3"}}},
        {"a short file", QByteArray("2\r\n\r\n4"), {{1, "2"}, {3, "4"}}},
        {"line feeds alone", QByteArray("2\n\n4\n"), {{1, "2"}, {3, "4"}}},
        {"text kept as it stands", QByteArray("x1\r\n"), {{1, "x1"}}},
        {"an empty file", QByteArray(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WeightList list = decodeValueList(c.bytes);
        for (int n = 1; n <= 49; ++n) {
            auto it = std::find_if(c.checked.begin(), c.checked.end(), [n](auto& p) { return p.first == n; });
            const bool checked = it != c.checked.end();
            EXPECT_EQ(list[n - 1].checked, checked) << n;
            EXPECT_EQ(list[n - 1].weight, checked ? QString::fromLatin1(it->second) : QStringLiteral("1"))
                << n;
        }
    }
}

TEST(ValueList, RoundTripThroughAFile)
{
    tw::test::TempHome home;
    WeightList list;
    for (int n = 1; n <= 49; n += 3)
        list[n - 1] = {true, QString::number(n * 2)};
    const QString path = home.file(defaultValueListName(tw::dayCount(2024, 6, 1)));
    EXPECT_TRUE(path.endsWith(QStringLiteral("20240601.hlw")));
    ASSERT_TRUE(saveValueList(path, list).ok());
    const auto back = loadValueList(path);
    ASSERT_TRUE(back.ok());
    for (int n = 1; n <= 49; ++n) {
        EXPECT_EQ(back->at(n - 1).checked, list[n - 1].checked);
        if (list[n - 1].checked) {
            EXPECT_EQ(back->at(n - 1).weight, list[n - 1].weight);
        }
    }
    EXPECT_FALSE(loadValueList(home.file(QStringLiteral("missing.hlw"))).ok());
    EXPECT_FALSE(saveValueList(home.file(QStringLiteral("no/such/dir/x.hlw")), list).ok());
}

} // namespace
