#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::evaluation {

// For a list of number sets (bit masks of 1..49, one per draw), the
// ascending indices of the sets that hold each four numbers. A set that
// shares four or more numbers with a tip holds one of the tip's fifteen
// quadruples, so "does any set of a slice share X >= 4 numbers with the
// tip" needs only the few sets listed under those quadruples, however long
// the slice: the question the generator asks of the whole history at every
// attempt.
class QuadrupleIndex
{
public:
    // Sets with fewer than four numbers are not listed (they never share
    // four); masks must hold numbers 1..49 only.
    explicit QuadrupleIndex(const std::vector<std::uint64_t>& masks);

    // Calls visit(index) for the sets in [from, to) that share at least four
    // numbers with `tip` (a set may come more than once), until visit returns
    // true; returns whether it did. The tip holds numbers 1..49 only.
    template <class Visit>
    bool anySharingFour(std::uint64_t tip, std::size_t from, std::size_t to, Visit&& visit) const
    {
        return forEachQuadruple(tip, [&](std::uint32_t key) {
            const std::uint32_t* it = m_sets.data() + m_offsets[key];
            const std::uint32_t* end = m_sets.data() + m_offsets[key + 1];
            for (; it != end && *it < to; ++it)
                if (*it >= from && visit(static_cast<std::size_t>(*it)))
                    return true;
            return false;
        });
    }

    // Numbers a < b < c < d of 1..49: the quadruple's place among all of them.
    static std::uint32_t rank(int a, int b, int c, int d);

private:
    // Calls f(rank) for every four numbers of `mask`, until f returns true;
    // returns whether it did.
    template <class F> static bool forEachQuadruple(std::uint64_t mask, F&& f)
    {
        int numbers[64];
        int k = 0;
        for (std::uint64_t bits = mask; bits != 0; bits &= bits - 1)
            numbers[k++] = std::countr_zero(bits);
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                for (int c = b + 1; c < k; ++c)
                    for (int d = c + 1; d < k; ++d)
                        if (f(rank(numbers[a], numbers[b], numbers[c], numbers[d])))
                            return true;
        return false;
    }

    std::vector<std::uint32_t> m_offsets; // per quadruple, where its sets start in m_sets
    std::vector<std::uint32_t> m_sets;
};

} // namespace tw::evaluation
