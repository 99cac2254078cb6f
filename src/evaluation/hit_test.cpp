#include "evaluation/hit_test.h"

namespace tw::evaluation {

HitDraw hitDraw(const draws::DrawRecord& record, bool secondDrawOfDate)
{
    HitDraw d;
    d.numbers = draws::numberSlotsOf(record, secondDrawOfDate);
    d.day = record.day();
    return d;
}

HitDraw hitDrawAt(const std::vector<draws::DrawRecord>& records, int index)
{
    return hitDraw(records[static_cast<size_t>(index)], draws::isSecondDrawOfDate(records, index));
}

bool superzahlCounts(const HitDraw& draw)
{
    // A Zahl array filled straight from an older record may still hold its
    // 0 of a day before the Superzahl was drawn.
    return draws::isSuperzahlValue(draw.numbers[8]) && draws::superzahlExisted(draw.day, false);
}

int tipValue(const QString& fieldText)
{
    const QString text = fieldText.trimmed();
    if (text.isEmpty())
        return kNoNumber;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value != kNotANumber ? value : kNotANumber;
}

int slipSuperDigit(const QString& slipNumber)
{
    if (slipNumber.size() < 7)
        return -1;
    const QChar c = slipNumber.at(6);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : -1;
}

HitResult checkTip(const HitDraw& draw, const Tip& tip, const HitOptions& options)
{
    HitResult r;

    // The comparison runs winning number by winning number and, inside, place
    // by place; an unreadable place is therefore met while comparing the
    // first winning number, after the places before it.
    size_t readable = 0;
    while (readable < 6 && tip[readable] != kNotANumber)
        ++readable;
    if (readable < 6) {
        const int first = draw.numbers[1];
        for (size_t j = 0; j < readable; ++j) {
            if (tip[j] != kNoNumber && tip[j] == first) {
                r.placeHits[j] = 1;
                ++r.hitCount;
            }
        }
        r.stopped = true;
        return r;
    }

    for (size_t i = 1; i <= 6; ++i) {
        const int winning = draw.numbers[i];
        for (size_t j = 0; j < 6; ++j) {
            if (tip[j] == winning && tip[j] != kNoNumber) {
                r.placeHits[j] = 1;
                ++r.hitCount;
            }
        }
    }

    if (hasZusatzzahl(draw.day) && draws::isZusatzzahlValue(draw.numbers[7])) {
        const int zusatzzahl = draw.numbers[7];
        for (size_t j = 0; j < 6; ++j) {
            if (tip[j] == zusatzzahl && tip[j] != kNoNumber) {
                r.placeHits[j] = 2;
                r.zusatz = true;
            }
        }
    }

    r.super =
        options.slipSuperDigit >= 0 && options.slipSuperDigit == draw.numbers[8] && superzahlCounts(draw);
    return r;
}

} // namespace tw::evaluation
