#include "print/slip_number.h"

#include "core/program_texts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tw::print {

namespace {

// Compares the digits d[from..6] with s[sFrom..] of a known number.
template <std::size_t N>
bool tailEquals(const SlipDigits& d, int from, const std::array<std::uint8_t, N>& s, int sFrom)
{
    for (int i = from, j = sFrom; i < 7; ++i, ++j)
        if (d[i] != s[j])
            return false;
    return true;
}

// A number the draw does not know was never drawn as far as we know: a slip
// number ending in zeros does not collide with every draw before 2018.
bool spiel77Tail(const SlipDigits& d, int from, const draws::DrawRecord& r, int sFrom)
{
    return draws::spiel77Known(r) && tailEquals(d, from, r.spiel77, sFrom);
}

bool super6Tail(const SlipDigits& d, int from, const draws::DrawRecord& r, int sFrom)
{
    return draws::super6Known(r) && tailEquals(d, from, r.super6, sFrom);
}

SlipDigits randomDigits(int superzahl, const RandomSource& random)
{
    SlipDigits d{};
    for (int i = 0; i < 6; ++i)
        d[i] = static_cast<int>(random(10));
    d[6] = superzahl;
    return d;
}

bool collidesWithHistory(const SlipDigits& d, const draws::DrawSnapshot& history, int level)
{
    return std::any_of(history.records.begin(), history.records.end(),
                       [&](const draws::DrawRecord& r) { return slipNumberCollides(d, r, level); });
}

} // namespace

QString glueckCheckRequest(const SlipDigits& d, int level)
{
    QString q = QStringLiteral("zahlen/checkgluecks.asp?");
    for (int i = 0; i < 7; ++i)
        q += QStringLiteral("Z%1=%2&").arg(i + 1).arg(d[i]);
    return q + QStringLiteral("Test=%1").arg(level);
}

GlueckAnswer glueckAnswerFromBody(const QByteArray& body)
{
    return body == "OK" ? GlueckAnswer::NotWon : GlueckAnswer::Won;
}

bool slipNumberCollides(const SlipDigits& d, const draws::DrawRecord& r, int level)
{
    switch (level) {
    case 1:
        return spiel77Tail(d, 0, r, 0) || super6Tail(d, 1, r, 0);
    case 2:
        return spiel77Tail(d, 1, r, 1) || super6Tail(d, 1, r, 0);
    case 3:
        return spiel77Tail(d, 2, r, 2) || super6Tail(d, 2, r, 1);
    case 4:
        return spiel77Tail(d, 3, r, 3) || super6Tail(d, 3, r, 2);
    default:
        return false;
    }
}

GeneratedSlipNumber generateSlipNumber(const draws::DrawSnapshot& history, const SlipNumberRequest& request,
                                       const RandomSource& random, GlueckChecker* checker)
{
    GeneratedSlipNumber out;
    out.digits = randomDigits(request.superzahl, random);
    out.level = std::clamp(request.level, 0, 4);
    int attempt = 1;
    while (out.level > 0) {
        bool collision = collidesWithHistory(out.digits, history, out.level);
        if (!collision && request.glueck && checker)
            collision = checker->check(out.digits, out.level) == GlueckAnswer::Won;
        if (!collision)
            break;
        out.digits = randomDigits(request.superzahl, random);
        if (++attempt > kAttemptsPerLevel) {
            --out.level;
            attempt = 1;
        }
    }
    return out;
}

QString slipNumberHistoryText(const draws::DrawSnapshot& history, const SlipDigits& d)
{
    for (const draws::DrawRecord& r : history.records) {
        const bool super6 = super6Tail(d, 1, r, 0);
        if (super6 || spiel77Tail(d, 0, r, 0))
            return uiText(super6 ? "slip.drawn_super6" : "slip.drawn_spiel77").arg(formatShortDate(r.day()));
    }
    return uiText("slip.never_drawn");
}

QString glueckCheckText(GlueckAnswer answer)
{
    switch (answer) {
    case GlueckAnswer::NotWon:
        return uiText("slip.glueck_not_won");
    case GlueckAnswer::Won:
        return uiText("slip.glueck_won");
    case GlueckAnswer::Failed:
        break;
    }
    return {};
}

Result<HandOverSlipStart> handOverSlipStart(const QString& slipNumber, bool renew)
{
    HandOverSlipStart start;
    if (slipNumber.size() != 7)
        return start;
    if (!parseSlipDigits(slipNumber, start.digits))
        return Error{uiText("handover.slip_number_not_digits").arg(slipNumber)};
    start.generate = renew;
    return start;
}

bool parseSlipDigits(const QString& text, SlipDigits& out)
{
    if (text.size() != 7)
        return false;
    for (int i = 0; i < 7; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return false;
        out[i] = c.unicode() - u'0';
    }
    return true;
}

QString slipDigitsText(const SlipDigits& digits)
{
    QString s;
    for (int d : digits)
        s += QChar(u'0' + d);
    return s;
}

int chooseSuperzahl(const SuperzahlChoice& choice, const std::array<double, 10>& frequency,
                    const std::array<double, 10>& outstanding, const RandomSource& random)
{
    auto count = [](double v) { return static_cast<long long>(std::llround(v)); };
    switch (choice.option) {
    case 1: {
        std::array<int, 10> order{};
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return count(frequency[a]) < count(frequency[b]); });
        if (!choice.exclude)
            return order[0];
        for (int digit : order)
            if (count(outstanding[digit]) > choice.recent)
                return digit;
        // Every digit came up recently (a very short history): the least drawn stands.
        return order[0];
    }
    case 2: {
        int best = 0;
        for (int digit = 1; digit < 10; ++digit)
            if (count(outstanding[digit]) > count(outstanding[best]))
                best = digit;
        return best;
    }
    default: {
        if (!choice.exclude)
            return static_cast<int>(random(10));
        const bool anyAllowed = std::any_of(outstanding.begin(), outstanding.end(),
                                            [&](double v) { return count(v) >= choice.recent; });
        int digit = static_cast<int>(random(10));
        while (anyAllowed && count(outstanding[digit]) < choice.recent)
            digit = static_cast<int>(random(10));
        return digit;
    }
    }
}

} // namespace tw::print
