#include "tips/parameter_names.h"

#include "core/date.h"
#include "core/startup_settings.h"

#include <QRegularExpression>

namespace tw::tips {

namespace {

using P = GeneratorParameters;

// The main window's check boxes ("CheckBox" N) and spinners ("UpDown" N)
// that the generator reads. The numbers are the controls' names and, through
// them, the stored settings' and the command line's names: they never change.
// Kept in the order of the numbers, the order every listing of them uses.
const CheckBoxParameter kBoxes[] = {
    {1, &P::preferFrequentPairs},
    {2, &P::preferFrequent},
    {3, &P::limitMaxOverlap},
    {4, &P::limitReferenceOverlap},
    {5, &P::limitPreviousOverlap},
    {6, &P::preferFrequentTriples},
    {7, &P::preferFrequentQuadruples},
    {8, &P::forcePair},
    {9, &P::avoidWindowHits},
    {10, &P::preferOverdue},
    {11, &P::preferRarePairs},
    {12, &P::preferRareTriples},
    {13, &P::preferRareQuadruples},
    {14, &P::preferRare},
    {15, &P::onlyPreferredNumbers},
    {16, &P::saturdayDraws},
    {17, &P::wednesdayDraws},
    {18, &P::noThreeInARow},
    {19, &P::preferNeighbours},
    {20, &P::showWeightList},
    {22, &P::requirePrimes},
    {23, &P::limitSecondPreviousOverlap},
    {24, &P::limitMinOverlap},
    {25, &P::requireEven},
    {26, &P::requireOdd},
    {28, &P::avoidRecentHits},
    {29, &P::avoidMonthNumbers},
    {30, &P::lowerDateNumbers},
    {34, &P::avoidLongerRecentHits},
    {35, &P::countZusatzzahl},
    {37, &P::limitOccurrences},
    {38, &P::avoidPopular},
};

const UpDownParameter kUpDowns[] = {
    {1, &P::crossSumMin},
    {2, &P::crossSumMax},
    {3, &P::maxOverlap},
    {4, &P::maxReferenceOverlap},
    {5, &P::maxPreviousOverlap},
    {6, &P::windowHitLimit},
    {7, &P::budgetThousands},
    {8, &P::tipCount},
    {9, &P::minOverlap},
    {10, &P::minPrimes},
    {11, &P::maxSecondPreviousOverlap},
    {12, &P::frequentPercent},
    {13, &P::overdueDraws},
    {14, &P::rarePercent},
    {15, &P::minEven},
    {16, &P::minOdd},
    {17, &P::recentHitLimit},
    {18, &P::recentDraws},
    {20, &P::longerRecentHitLimit},
    {21, &P::longerRecentDraws},
    {23, &P::maxOccurrences},
    {24, &P::popularityLimitPercent},
};

} // namespace

std::span<const CheckBoxParameter> checkBoxParameters()
{
    return kBoxes;
}

std::span<const UpDownParameter> upDownParameters()
{
    return kUpDowns;
}

bool assignParameter(GeneratorParameters& p, const QString& name, int value)
{
    static const QRegularExpression pattern(QStringLiteral("^(CheckBox|Chekcbox|UpDown)(\\d+)$"));
    const auto m = pattern.match(name);
    if (m.hasMatch()) {
        const int number = m.captured(2).toInt();
        if (m.captured(1) == QLatin1String("UpDown")) {
            for (const auto& f : kUpDowns)
                if (f.number == number)
                    return p.*f.member = value, true;
        } else {
            for (const auto& f : kBoxes)
                if (f.number == number)
                    return p.*f.member = value != 0, true;
        }
        return false;
    }
    if (name == QLatin1String("DateTimePicker1"))
        return p.statisticsEnd = value, true;
    if (name == QLatin1String("DateTimePicker2"))
        return p.statisticsStart = value, true;
    return false;
}

Status checkParameterValue(const QString& name, int value)
{
    GeneratorParameters probe;
    if (!assignParameter(probe, name, value))
        return Error{QStringLiteral("\"%1\" is no generator setting (UpDown7, Chekcbox28, ...)").arg(name)};
    // The stored value behind the name gives what it takes; the end date is
    // not stored and takes any day.
    const settings::Setting* stored = settings::find(name);
    if (!stored)
        stored = settings::findByControl(name);
    if (!stored)
        return {};
    if (stored->kind == settings::Kind::Integer && (value < stored->minimum || value > stored->maximum))
        return Error{QStringLiteral("%1 takes %2 to %3, not %4")
                         .arg(name)
                         .arg(stored->minimum)
                         .arg(stored->maximum)
                         .arg(value)};
    if (stored->kind == settings::Kind::Bool && value != 0 && value != 1)
        return Error{QStringLiteral("%1 takes 0 or 1, not %2").arg(name).arg(value)};
    return {};
}

GeneratorParameters parametersFromSettings(const SettingsStore::Key& key, DayCount today)
{
    const StartupSettings stored(key, today);
    GeneratorParameters p;
    for (const auto& f : kBoxes)
        p.*f.member = stored.checkBox(f.number);
    for (const auto& f : kUpDowns)
        p.*f.member = stored.upDown(f.number);
    p.statisticsStart = stored.statisticsStart();
    return p;
}

} // namespace tw::tips
