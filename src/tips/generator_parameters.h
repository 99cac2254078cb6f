#pragma once

#include "core/date.h"
#include "draws/draw_display.h"

namespace tw::tips {

// What the tip generator is told to do: the rules of the pool, the
// conditions a row must meet and the window of past draws it compares
// with. A flag switches a rule on, the number beside it is the rule's value.
// Defaults are those of a fresh installation; the main window's controls
// for each field are named in tips/parameter_names.cpp.
struct GeneratorParameters
{
    // General
    int budgetThousands = 50;          // attempts of one run (all rows), in thousands
    bool onlyPreferredNumbers = false; // the pool holds only what the preference rules put in
    bool showWeightList = false;       // show the pool's weights for editing before the rows

    // Preference rules: each adds entries to the candidate pool.
    bool preferFrequent = false; // numbers in the top frequentPercent of the count range
    int frequentPercent = 30;
    bool preferRare = true; // numbers in the bottom rarePercent of the count range
    int rarePercent = 20;
    bool preferOverdue = true; // numbers outstanding for at least overdueDraws draws
    int overdueDraws = 30;
    bool preferFrequentPairs = false; // runs of two consecutive numbers, often drawn
    bool preferRarePairs = false;
    bool preferFrequentTriples = false;
    bool preferRareTriples = false;
    bool preferFrequentQuadruples = false;
    bool preferRareQuadruples = false;
    bool preferNeighbours = false;  // the neighbours of the reference draw's values
    bool avoidMonthNumbers = false; // no number 1..12 (often played as a date's month)
    bool lowerDateNumbers = false;  // one entry less for each number 1..31 (a day of the month)

    // Conditions on the row itself
    int crossSumMin = 50; // the sum of the six, both bounds included
    int crossSumMax = 250;
    bool requirePrimes = false; // at least minPrimes primes
    int minPrimes = 2;
    bool requireEven = false; // at least minEven even numbers
    int minEven = 2;
    bool requireOdd = false; // at least minOdd odd numbers
    int minOdd = 2;
    bool forcePair = false;    // at least one pair of consecutive numbers
    bool noThreeInARow = true; // no three consecutive numbers

    // Conditions against the run's other rows and against past draws
    bool limitMaxOverlap = true; // at most maxOverlap numbers shared with each row of the run
    int maxOverlap = 3;
    bool limitMinOverlap = true; // at least minOverlap numbers shared with each row of the run
    int minOverlap = 0;
    bool limitOccurrences = true; // no number in more than maxOccurrences rows
    int maxOccurrences = 10;
    bool avoidWindowHits = true; // no draw of the statistics window reaches windowHitLimit hits
    int windowHitLimit = 5;
    bool avoidRecentHits = true; // no draw of the last recentDraws reaches recentHitLimit hits
    int recentHitLimit = 3;
    int recentDraws = 10;
    bool avoidLongerRecentHits = true; // the same rule a second time, over more draws
    int longerRecentHitLimit = 4;
    int longerRecentDraws = 100;
    bool limitReferenceOverlap = true; // at most maxReferenceOverlap numbers of the reference draw
    int maxReferenceOverlap = 1;
    bool limitPreviousOverlap = true; // the same for the draw before it
    int maxPreviousOverlap = 1;
    bool limitSecondPreviousOverlap = true; // and for the draw before that
    int maxSecondPreviousOverlap = 2;
    bool countZusatzzahl = false; // the Zusatzzahl counts in the comparisons with draws
    bool avoidPopular = false;    // no combination more popular than popularityLimitPercent / 100
    int popularityLimitPercent = 110;

    // Outside the generator's own tab
    int tipCount = 12;         // rows 1..tipCount are generated
    bool saturdayDraws = true; // the weekday filter of the statistics window
    bool wednesdayDraws = true;
    int statisticsStart = 0; // start of the statistics window (day count)
    int statisticsEnd = 0;   // end of the statistics window (day count); selects the reference draw
};

// Where the generator gets its parameters. The main window implements it
// over its controls; the generator calls read() again at every attempt, so a
// change during a run takes effect at the next attempt. The four setters are
// the only parameters a run writes (relaxations near the end of the budget,
// then the values from before the run); the draws a run shows on its way
// decide whether the Zusatzzahl box still counts.
class GeneratorParameterSource
{
public:
    virtual ~GeneratorParameterSource() = default;
    virtual GeneratorParameters read() const = 0;
    virtual void setForcePair(bool on) = 0;
    virtual void setMaxReferenceOverlap(int value) = 0;
    virtual void setMaxPreviousOverlap(int value) = 0;
    virtual void setWindowHitLimit(int value) = 0;
    // A draw was shown: the Zusatzzahl choice is offered only while the
    // date it is compared with had a Zusatzzahl.
    virtual void followZusatzBox(DayCount comparedDate) = 0;
};

// A source over a plain struct: the command line and the tests.
// countZusatzzahl of the struct is the choice as made; read() gives it only
// while the choice is offered.
class FixedParameterSource : public GeneratorParameterSource
{
public:
    explicit FixedParameterSource(GeneratorParameters parameters = {}) : m_parameters(parameters) {}

    GeneratorParameters read() const override
    {
        GeneratorParameters p = m_parameters;
        p.countZusatzzahl = zusatzBox().counts();
        return p;
    }
    void setForcePair(bool on) override { m_parameters.forcePair = on; }
    void setMaxReferenceOverlap(int value) override { m_parameters.maxReferenceOverlap = value; }
    void setMaxPreviousOverlap(int value) override { m_parameters.maxPreviousOverlap = value; }
    void setWindowHitLimit(int value) override { m_parameters.windowHitLimit = value; }
    void followZusatzBox(DayCount comparedDate) override
    {
        draws::ZusatzBox box = zusatzBox();
        box.follow(comparedDate);
        setZusatzBox(box);
    }

    GeneratorParameters& parameters() { return m_parameters; }
    draws::ZusatzBox zusatzBox() const { return {m_parameters.countZusatzzahl, m_zusatzVisible}; }
    void setZusatzBox(const draws::ZusatzBox& box)
    {
        m_parameters.countZusatzzahl = box.checked;
        m_zusatzVisible = box.visible;
    }

private:
    GeneratorParameters m_parameters;
    bool m_zusatzVisible = true;
};

} // namespace tw::tips
