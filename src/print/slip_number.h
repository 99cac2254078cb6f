#pragma once

#include "core/result.h"
#include "draws/draw_file.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace tw::print {

// Seven slip-number digits, first digit first; the seventh is the Superzahl.
using SlipDigits = std::array<int, 7>;

// Uniform random integer in [0, n).
using RandomSource = std::function<std::uint32_t(std::uint32_t n)>;

// The number service's Glücksspirale check of a slip number.
enum class GlueckAnswer {
    NotWon, // body exactly "OK"
    Won,    // any other body
    Failed, // no answer
};

class GlueckChecker
{
public:
    virtual ~GlueckChecker() = default;
    virtual GlueckAnswer check(const SlipDigits& digits, int level) = 0;
};

// Path and query of the check: "zahlen/checkgluecks.asp?Z1=..&..&Z7=..&Test=level".
QString glueckCheckRequest(const SlipDigits& digits, int level);
GlueckAnswer glueckAnswerFromBody(const QByteArray& body);

// Strictness levels of the generator (the main window's Spiel 77 option).
// 0 any random number, 1 the whole number never drawn, 2/3/4 the last 6/5/4
// digits never drawn.
bool slipNumberCollides(const SlipDigits& d, const draws::DrawRecord& record, int level);

struct SlipNumberRequest
{
    int superzahl = 0;   // the seventh digit
    int level = 0;       // 0..4
    bool glueck = false; // ask the number service as well
};

struct GeneratedSlipNumber
{
    SlipDigits digits{};
    // The level in force at the end: lowered by one after every 1000 attempts.
    int level = 0;
};

// A new slip number whose digits never came up in the draw history at the
// requested level. After 1000 failed attempts the level drops by one; at
// level 0 the current number stands. A failed Glücksspirale request counts
// as "not won".
GeneratedSlipNumber generateSlipNumber(const draws::DrawSnapshot& history, const SlipNumberRequest& request,
                                       const RandomSource& random, GlueckChecker* checker);

inline constexpr int kAttemptsPerLevel = 1000;

// The check of a typed slip number against the history (always the full
// seven and six digits): the text the dialog shows.
QString slipNumberHistoryText(const draws::DrawSnapshot& history, const SlipDigits& digits);
QString glueckCheckText(GlueckAnswer answer); // empty for a failed request

// Where a hand-over starts with the slip number it was given (the main
// window's LosNr): seven digits stand unless `renew` ("Schein Nr.
// automatisch erzeugen beim Abgeben") asks for a new number; any other
// length always gets a new one, whose seventh digit is the Superzahl.
// Seven characters that are not all digits are refused with a message.
struct HandOverSlipStart
{
    SlipDigits digits{}; // the given digits; meaningless when `generate`
    bool generate = true;
};
Result<HandOverSlipStart> handOverSlipStart(const QString& slipNumber, bool renew);

// Seven digit characters; false when the text is anything else.
bool parseSlipDigits(const QString& text, SlipDigits& out);
QString slipDigitsText(const SlipDigits& digits);

// The Superzahl digit for a new slip (the main window's "Superzahl Option"):
// 0 random, 1 the least drawn, 2 the longest outstanding. With exclusion,
// digits drawn in the last `recent` draws are avoided (options 0 and 1).
struct SuperzahlChoice
{
    int option = 0;
    bool exclude = false;
    int recent = 1;
};
int chooseSuperzahl(const SuperzahlChoice& choice, const std::array<double, 10>& frequency,
                    const std::array<double, 10>& outstanding, const RandomSource& random);

} // namespace tw::print
