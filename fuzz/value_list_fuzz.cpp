// Value lists (".hlw") as the number form loads them.
#include "fuzz_support.h"

#include "tips/value_list.h"

using namespace tw;
using namespace tw::tips;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WeightList list = decodeValueList(fuzz::bytesOf(data, size));
    for (const WeightEntry& e : list) {
        fuzz::check(!e.weight.contains(u'\n'), "a weight holds no line break", e.weight);
        fuzz::check(!e.weight.isEmpty(), "a weight is never empty");
    }

    // Saved and loaded again, the list is the same: 49 lines, each CR LF.
    WeightList copy = list;
    const QByteArray bytes = encodeValueList(copy);
    fuzz::check(bytes.count("\r\n") >= 49 && bytes.endsWith("\r\n"), "a saved list has 49 lines");
    const WeightList again = decodeValueList(bytes);
    for (size_t n = 0; n < list.size(); ++n) {
        fuzz::check(again[n].checked == list[n].checked, "a check reads back unchanged");
        if (list[n].checked)
            fuzz::check(again[n].weight == copy[n].weight, "a weight reads back unchanged", copy[n].weight);
    }

    // Whatever the weights, the pool built from them stays in its bounds, or
    // the list is refused for a weight that is no whole number from 0 up.
    const auto built = poolFromWeightList(list);
    if (!built)
        return 0;
    const CandidatePool& pool = *built;
    fuzz::check(pool.last < CandidatePool::kCapacity, "the pool stays in its capacity");
    for (int i = 1; i <= pool.last; ++i) {
        const int n = pool.entries[static_cast<size_t>(i)];
        fuzz::check(n >= 1 && n <= 49 && list[static_cast<size_t>(n - 1)].checked,
                    "the pool holds checked numbers");
    }
    return 0;
}
