#pragma once

#include <atomic>
#include <functional>

namespace tw {

// Progress and cancel for long work. The worker calls report() now and then
// and stops at the next sensible point once cancelled() is true.
struct Progress
{
    std::function<void(long long done, long long total)> onProgress;
    const std::atomic<bool>* cancelFlag = nullptr;

    void report(long long done, long long total) const
    {
        if (onProgress)
            onProgress(done, total);
    }
    bool cancelled() const { return cancelFlag && cancelFlag->load(std::memory_order_relaxed); }
};

} // namespace tw
