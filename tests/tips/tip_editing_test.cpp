#include "tips/tip_editing.h"

#include "core/messages.h"

#include <gtest/gtest.h>

namespace {

using namespace tw::tips;

std::array<QString, 6> texts(std::array<const char*, 6> f)
{
    std::array<QString, 6> out;
    for (int i = 0; i < 6; ++i)
        out[i] = QString::fromLatin1(f[i]);
    return out;
}

// The preselection stops at the first field that names no check box.
TEST(TipEditing, Preselection)
{
    const std::pair<std::array<const char*, 6>, std::vector<int>> cases[] = {
        {{"4", "9", "17", "", "", ""}, {4, 9, 17}},
        {{"", "9", "17", "23", "30", "41"}, {}},
        {{"4", "50", "17", "", "", ""}, {4}},
        {{"4", "07", "17", "", "", ""}, {4}},
        {{"1", "2", "3", "4", "5", "49"}, {1, 2, 3, 4, 5, 49}},
    };
    for (const auto& [fields, expected] : cases)
        EXPECT_EQ(preselectedNumbers(texts(fields)), expected);
}

// OK writes the ticked numbers in ascending order from the first field; a
// field with no number left keeps its old text, extra ticks are dropped.
TEST(TipEditing, FieldsAfterOk)
{
    struct Case
    {
        std::array<const char*, 6> before;
        std::vector<int> ticked;
        std::array<const char*, 6> after;
    };
    const Case cases[] = {
        {{"4", "9", "17", "", "", ""}, {4, 9, 17, 23, 30, 41}, {"4", "9", "17", "23", "30", "41"}},
        {{"4", "9", "17", "23", "30", "41"}, {4, 9, 17, 23, 30}, {"4", "9", "17", "23", "30", "41"}},
        {{"", "", "", "", "", ""}, {41, 2}, {"2", "41", "", "", "", ""}},
        {{"", "", "", "", "", ""}, {1, 2, 3, 4, 5, 6, 7}, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const auto& c : cases) {
        std::array<bool, 49> ticked{};
        for (int n : c.ticked)
            ticked[n - 1] = true;
        EXPECT_EQ(fieldsAfterEdit(texts(c.before), ticked), texts(c.after));
    }
}

// Clearing empties unlocked rows only.
TEST(TipEditing, EmptyUnlockedRows)
{
    PlainTipRows rows;
    for (int r = 1; r <= kRowCount; ++r)
        rows.rows[r - 1].fields = texts({"1", "2", "3", "4", "5", "6"});
    rows.rows[1].locked = rows.rows[4].locked = true;
    emptyUnlockedRows(rows);
    for (int r = 1; r <= kRowCount; ++r)
        EXPECT_EQ(rows.rows[r - 1].fields[0].isEmpty(), r != 2 && r != 5) << r;

    std::array<bool, kRowCount> locked{};
    locked[1] = locked[4] = true;
    EXPECT_EQ(rowsToEmpty(locked), (std::vector<int>{1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// The Glückszahl: the proposal advances the seed, a cancelled dialog takes
// the proposal, any 32-bit integer (0, negative) is a seed, other text is
// message 34 and leaves the seed where the proposal left it.
TEST(TipEditing, Glueckszahl)
{
    const QStringList messages = tw::defaultMessageTable();
    struct Case
    {
        const char* name;
        std::optional<QString> answer;
        bool seeded;
        std::uint32_t seedAfter;
    };
    // From seed 0 the proposal is (1 * 99999) >> 32 = 0 and leaves seed 1.
    const Case cases[] = {
        {"cancelled: the proposal", std::nullopt, true, 0u},
        {"a number", QStringLiteral("4711"), true, 4711u},
        {"blanks around it", QStringLiteral(" 42 "), true, 42u},
        {"zero", QStringLiteral("0"), true, 0u},
        {"negative", QStringLiteral("-1"), true, 0xFFFFFFFFu},
        {"largest", QStringLiteral("2147483647"), true, 2147483647u},
        {"past 32 bits", QStringLiteral("2147483648"), false, 1u},
        {"text", QStringLiteral("abc"), false, 1u},
        {"decimal fraction", QStringLiteral("1,5"), false, 1u},
        {"empty", QStringLiteral(""), false, 1u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tw::RandomSource random(0u);
        QString title, prompt, proposal;
        const auto out =
            setGlueckszahl(random, messages, [&](const QString& t, const QString& p, const QString& v) {
                title = t, prompt = p, proposal = v;
                return c.answer;
            });
        EXPECT_EQ(title, QStringLiteral("Ihre Glückszahl (1-99999999)?"));
        EXPECT_EQ(prompt, QStringLiteral("Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"));
        EXPECT_EQ(proposal, QStringLiteral("0"));
        EXPECT_EQ(out.seeded, c.seeded);
        EXPECT_EQ(out.error.isEmpty(), c.seeded);
        if (!c.seeded) {
            EXPECT_EQ(out.error, QStringLiteral("Fehler bei Eingabe der Zufallszahl"));
        }
        EXPECT_EQ(random.seed(), c.seedAfter);
    }
}

} // namespace
