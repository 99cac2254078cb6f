#include "print/slip_number.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <deque>

using namespace tw;
using namespace tw::print;

namespace {

draws::DrawRecord record(const char* s77, const char* s6, DayCount day = dayCount(2020, 1, 4))
{
    draws::DrawRecord r;
    r.date = day;
    for (int i = 0; i < 7; ++i)
        r.spiel77[i] = static_cast<std::uint8_t>(s77[i] - '0');
    for (int i = 0; i < 6; ++i)
        r.super6[i] = static_cast<std::uint8_t>(s6[i] - '0');
    return r;
}

SlipDigits digits(const char* s)
{
    SlipDigits d{};
    EXPECT_TRUE(parseSlipDigits(QString::fromLatin1(s), d));
    return d;
}

// Hands out the digits of the given numbers in turn (six per number), then
// repeats the last one; counts the calls.
struct ScriptedRandom
{
    std::deque<int> digits;
    int last = 0;
    int calls = 0;
    explicit ScriptedRandom(std::initializer_list<const char*> numbers)
    {
        for (const char* n : numbers)
            for (int i = 0; i < 6; ++i)
                digits.push_back(n[i] - '0');
    }
    RandomSource source()
    {
        return [this](std::uint32_t n) {
            ++calls;
            if (!digits.empty()) {
                last = digits.front();
                digits.pop_front();
            }
            return static_cast<std::uint32_t>(last % n);
        };
    }
};

struct FakeChecker : GlueckChecker
{
    std::deque<GlueckAnswer> answers;
    std::vector<std::pair<SlipDigits, int>> asked;
    GlueckAnswer check(const SlipDigits& d, int level) override
    {
        asked.emplace_back(d, level);
        if (answers.empty())
            return GlueckAnswer::NotWon;
        const GlueckAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace

// Collision rules per level: which digits are compared with which.
TEST(SlipNumber, CollisionLevels)
{
    const draws::DrawRecord r = record("1234567", "654321");
    const struct
    {
        const char* number;
        int level;
        bool collides;
    } cases[] = {
        {"1234567", 1, true},  {"9234567", 1, false}, {"9654321", 1, true},  {"0000000", 1, false},
        {"9234567", 2, true},  {"9934567", 2, false}, {"0654321", 2, true},  {"9934567", 3, true},
        {"9994567", 3, false}, {"9954321", 3, true},  {"9999321", 3, false}, {"9994567", 4, true},
        {"9999567", 4, false}, {"9994321", 4, true},  {"9999321", 4, false}, {"1234567", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slipNumberCollides(digits(c.number), r, c.level), c.collides)
            << c.number << " level " << c.level;

    // A number the draw does not know (all zero digits in older files, the
    // mark in newer ones) was never drawn: "0000000" collides with neither.
    draws::DrawRecord older = record("0000000", "000000");
    draws::DrawRecord marked = older;
    draws::markSpiel77Unknown(marked);
    draws::markSuper6Unknown(marked);
    for (const draws::DrawRecord& unknown : {older, marked})
        for (int level = 1; level <= 4; ++level)
            EXPECT_FALSE(slipNumberCollides(digits("0000000"), unknown, level)) << "level " << level;
    draws::DrawSnapshot history;
    history.records = {older, marked};
    EXPECT_EQ(slipNumberHistoryText(history, digits("0000000")),
              "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen");
}

// The generator draws again on a collision, keeps the seventh digit, and
// asks the number service only when the lottery spiral is played.
TEST(SlipNumber, GeneratorRedrawsOnCollision)
{
    draws::DrawSnapshot history;
    history.records = {record("0000000", "999999"), record("1111115", "222222")};

    ScriptedRandom rnd{"111111", "222222", "333333"};
    auto out = generateSlipNumber(history, {5, 1, false}, rnd.source(), nullptr);
    EXPECT_EQ(slipDigitsText(out.digits), "2222225"); // 1111115 was a Spiel 77 number
    EXPECT_EQ(out.level, 1);

    ScriptedRandom viaSuper6{"322222", "444444"};
    history.records.push_back(record("0000000", "222227"));
    out = generateSlipNumber(history, {7, 1, false}, viaSuper6.source(), nullptr);
    EXPECT_EQ(slipDigitsText(out.digits), "4444447"); // digits 2..7 were a Super 6 number

    ScriptedRandom level0{"123456"};
    out = generateSlipNumber(history, {3, 0, true}, level0.source(), nullptr);
    EXPECT_EQ(slipDigitsText(out.digits), "1234563");

    FakeChecker checker;
    ScriptedRandom noSpiral{"555555"};
    generateSlipNumber(history, {5, 2, false}, noSpiral.source(), &checker);
    EXPECT_TRUE(checker.asked.empty());

    checker.answers = {GlueckAnswer::Won, GlueckAnswer::Failed};
    ScriptedRandom spiral{"555555", "666666", "777777"};
    out = generateSlipNumber(history, {5, 2, true}, spiral.source(), &checker);
    EXPECT_EQ(slipDigitsText(out.digits), "6666665"); // failed request counts as not won
    ASSERT_EQ(checker.asked.size(), 2u);
    EXPECT_EQ(checker.asked[0].second, 2);
}

// 1000 attempts per level, then one level lower; at level 0 the number stands.
TEST(SlipNumber, LevelDropsAfterThousandAttempts)
{
    draws::DrawSnapshot history;
    history.records = {record("0000004", "000004")};
    struct Case
    {
        int startLevel;
        int numbersDrawn;
    };
    for (const Case c : {Case{1, 1 + 1000}, Case{2, 1 + 2000}, Case{4, 1 + 4000}}) {
        ScriptedRandom always0{"000000"};
        const auto out = generateSlipNumber(history, {4, c.startLevel, false}, always0.source(), nullptr);
        EXPECT_EQ(out.level, 0);
        EXPECT_EQ(always0.calls, 6 * c.numbersDrawn) << "start level " << c.startLevel;
        EXPECT_EQ(slipDigitsText(out.digits), "0000004");
    }

    // Every four-digit tail ending in 4 was drawn: level 4 cannot be met and
    // drops to 3, where a random number soon passes.
    draws::DrawSnapshot full;
    for (int i = 0; i < 1000; ++i) {
        const QByteArray s77 = QByteArray::number(i).rightJustified(6, '0') + "4";
        full.records.push_back(record(s77.constData(), "999999"));
    }
    std::uint32_t state = 12345;
    RandomSource lcg = [&](std::uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    const auto out = generateSlipNumber(full, {4, 4, false}, lcg, nullptr);
    EXPECT_EQ(out.level, 3);
    for (const auto& r : full.records)
        EXPECT_FALSE(slipNumberCollides(out.digits, r, 3));
    EXPECT_EQ(out.digits[6], 4);
}

// The check of a typed number: first hit in file order, Super 6 wording
// wins when digits 2..7 match, otherwise the not-drawn text.
TEST(SlipNumber, HistoryCheckTexts)
{
    draws::DrawSnapshot history;
    history.records = {record("1234567", "000000", dayCount(2019, 10, 12)),
                       record("0000000", "234567", dayCount(2019, 10, 16)),
                       record("7777777", "777777", dayCount(2020, 1, 1))};
    EXPECT_EQ(slipNumberHistoryText(history, digits("1234567")),
              "LosNr. wurde am 12.10.2019 im Spiel 77 gezogen");
    EXPECT_EQ(slipNumberHistoryText(history, digits("9234567")),
              "LosNr. wurde am 16.10.2019 bei der Super 6 gezogen");
    EXPECT_EQ(slipNumberHistoryText(history, digits("7777777")),
              "LosNr. wurde am 01.01.2020 bei der Super 6 gezogen");
    EXPECT_EQ(slipNumberHistoryText(history, digits("1234560")),
              "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen");
    EXPECT_EQ(glueckCheckRequest(digits("1234567"), 3),
              "zahlen/checkgluecks.asp?Z1=1&Z2=2&Z3=3&Z4=4&Z5=5&Z6=6&Z7=7&Test=3");
    EXPECT_EQ(glueckAnswerFromBody("OK"), GlueckAnswer::NotWon);
    EXPECT_EQ(glueckAnswerFromBody("OK\r\n"), GlueckAnswer::Won);
    SlipDigits d{};
    EXPECT_FALSE(parseSlipDigits("123456", d));
    EXPECT_FALSE(parseSlipDigits("12345a7", d));
}

// Superzahl options: lowest frequency with ties to the lower digit, the
// exclusion of recent digits, the longest outstanding digit.
TEST(SlipNumber, SuperzahlChoice)
{
    const std::array<double, 10> freq = {5, 3, 3, 9, 4, 7, 8, 6, 2.4, 10};
    const std::array<double, 10> out = {1, 0, 5, 2, 9, 3, 4, 6, 1, 7};
    auto never = [](std::uint32_t) -> std::uint32_t {
        ADD_FAILURE() << "no random digit expected";
        return 0;
    };
    EXPECT_EQ(chooseSuperzahl({1, false, 1}, freq, out, never), 8);
    EXPECT_EQ(chooseSuperzahl({1, true, 1}, freq, out, never), 2); // 8 (1) and 1 (0) are too recent
    EXPECT_EQ(chooseSuperzahl({1, true, 5}, freq, out, never), 4); // 2 has exactly 5: not greater
    EXPECT_EQ(chooseSuperzahl({2, true, 8}, freq, out, never), 4);
    ScriptedRandom rnd{"183000"};
    EXPECT_EQ(chooseSuperzahl({0, true, 2}, freq, out, rnd.source()), 3); // 1 and 8 are drawn again
    EXPECT_EQ(rnd.calls, 3);
}
