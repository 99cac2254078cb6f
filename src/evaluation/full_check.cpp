#include "evaluation/full_check.h"

#include <utility>

namespace tw::evaluation {

namespace {

bool isUnknownNumber(const QString& digits)
{
    // Older draw files store a Spiel 77 or Super 6 number they do not know
    // as all-zero digits; comparing with those would show wins that never were.
    if (digits.isEmpty())
        return true;
    for (const QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

// Positions of `copy` that differ from slipNumber at position k + offset become
// "-". Positions beyond a short slip number differ by definition.
QString maskDigits(QString copy, const QString& slipNumber, int offset)
{
    for (qsizetype k = 0; k < copy.size(); ++k) {
        const qsizetype at = k + offset;
        if (at >= slipNumber.size() || copy.at(k) != slipNumber.at(at))
            copy[k] = u'-';
    }
    return copy;
}

bool lastDigitMatches(const QString& masked, qsizetype length)
{
    return masked.size() == length && masked.at(length - 1) != u'-';
}

} // namespace

void sortTip(Tip& tip)
{
    for (size_t i = 0; i < 6; ++i) {
        for (size_t j = i; j < 6; ++j) {
            if (tip[j] < tip[i])
                std::swap(tip[i], tip[j]);
        }
    }
}

bool isWinningRow(const HitResult& hits, DayCount drawDay)
{
    return hits.hitCount >= 3 || (hits.hitCount == 2 && hits.super && !hasZusatzzahl(drawDay));
}

SlipLabel compareSlipNumber(const QString& slipNumber, bool drawShown, const QString& spiel77Number,
                            const QString& super6Number, int playsSpiel77, int playsSuper6,
                            const QString& slipCaption)
{
    SlipLabel label;
    if (slipNumber.isEmpty() || !drawShown)
        return label;
    label.update = true;
    label.text = slipCaption + QStringLiteral(": ") + slipNumber;
    label.font = FontColour::Black;

    if (playsSpiel77 == 1 && !isUnknownNumber(spiel77Number)) {
        const QString masked = maskDigits(spiel77Number, slipNumber, 0);
        if (lastDigitMatches(masked, 7)) {
            label.text = QStringLiteral("Spiel77: ") + masked;
            label.font = FontColour::Red;
        }
    }
    // Super 6 is compared with the last six digits of the slip number and
    // wins over a Spiel 77 text set above.
    if (playsSuper6 == 1 && !isUnknownNumber(super6Number)) {
        const QString masked = maskDigits(super6Number, slipNumber, 1);
        if (lastDigitMatches(masked, 6)) {
            label.text = QStringLiteral("Super6: ") + masked;
            label.font = FontColour::Red;
        }
    }
    return label;
}

FullCheckResult fullCheck(const FullCheckInput& input)
{
    FullCheckResult result; // the hit classes start at zero on every call
    if (!input.checkEnabled)
        return result;
    result.ran = true;

    const HitOptions options{slipSuperDigit(input.slipNumber)};
    const DayCount day = input.draw.day;

    for (size_t row = 0; row < kGridRows; ++row) {
        RowCheck& out = result.rows[row];
        out.numbers = input.grid[row];
        out.colours.fill(FieldColour::Window);

        bool complete = true;
        for (const int n : out.numbers)
            complete = complete && n != kNoNumber && n != kNotANumber;
        if (!complete)
            continue;
        out.complete = true;

        int sum = 0;
        for (const int n : out.numbers)
            sum += n;
        out.crossSumText = QString::number(sum);

        sortTip(out.numbers);
        out.hits = checkTip(input.draw, out.numbers, options);

        for (size_t j = 0; j < 6; ++j) {
            switch (out.hits.placeHits[j]) {
            case 1:
                out.colours[j] = FieldColour::Lime;
                break;
            case 2:
                out.colours[j] = FieldColour::Yellow;
                break;
            default:
                break;
            }
        }

        out.hitText = QString::number(out.hits.hitCount);
        // A broken record holding a number twice can push the count past six;
        // such a row has no hit class to count in.
        if (out.hits.hitCount >= 0 && out.hits.hitCount <= 6)
            ++result.hitClasses[static_cast<size_t>(out.hits.hitCount)][out.hits.zusatz ? 1 : 0];

        out.wins = isWinningRow(out.hits, day);
        out.hitFont = out.wins ? FontColour::Red : FontColour::Black;
        if (out.wins)
            ++result.winningRows;

        if (out.hits.zusatz)
            out.hitText += QStringLiteral(" + Z");
        if (out.hits.super)
            out.hitText += QStringLiteral(" + S");
    }

    result.slip =
        compareSlipNumber(input.slipNumber, input.drawShown, input.spiel77Number, input.super6Number,
                          input.playsSpiel77, input.playsSuper6, input.slipCaption);
    return result;
}

} // namespace tw::evaluation
