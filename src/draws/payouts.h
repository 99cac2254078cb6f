#pragma once

#include "core/date.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw::draws {

// The nine prize classes of "6 aus 49" since 04.05.2013: 1 = 6 + Superzahl,
// 2 = 6, 3 = 5 + SZ, 4 = 5, 5 = 4 + SZ, 6 = 4, 7 = 3 + SZ, 8 = 3, 9 = 2 + SZ.
constexpr int kPrizeClasses = 9;

// What a prize class paid on one draw.
enum class ClassOutcome : std::uint8_t {
    Winners,  // winners and the payout per winner
    NoWinner, // nobody won ("Jackpot"); the payout is the amount carried over
    NotPaid,  // the class paid nothing on this draw ("--")
};

struct ClassPayout
{
    ClassOutcome outcome = ClassOutcome::NotPaid;
    std::int64_t winners = 0;     // Winners only, else 0
    std::int64_t payoutCents = 0; // per winner; NoWinner: the jackpot carried over; NotPaid: 0

    bool operator==(const ClassPayout&) const = default;
};

// Stake and payouts of one draw as the official archive publishes them.
struct DrawPayouts
{
    DayCount day = 0;
    std::int64_t stakeCents = 0; // the stake of every player on this draw
    std::array<ClassPayout, kPrizeClasses> classes{};

    // k is 1..9.
    const ClassPayout& ofClass(int k) const { return classes[static_cast<size_t>(k - 1)]; }
    ClassPayout& ofClass(int k) { return classes[static_cast<size_t>(k - 1)]; }

    bool operator==(const DrawPayouts&) const = default;
};

// The payouts of many draws in ascending date order, one entry per date.
class PayoutTable
{
public:
    PayoutTable() = default;
    // Sorts by date; of two entries of one date the later one is kept.
    explicit PayoutTable(std::vector<DrawPayouts> draws);

    const std::vector<DrawPayouts>& draws() const { return m_draws; }
    bool empty() const { return m_draws.empty(); }
    int size() const { return static_cast<int>(m_draws.size()); }
    // The payouts of the draw of that day, or nullptr.
    const DrawPayouts* find(DayCount day) const;

private:
    std::vector<DrawPayouts> m_draws;
};

} // namespace tw::draws
