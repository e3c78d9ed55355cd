#include "watch.h"

namespace pelmira {

bool LifetimeWatch::tick(Clock::time_point now, bool browserRunning) {
    if (browserRunning) {
        seen_ = true;
        misses_ = 0;
        return true;
    }
    ++misses_;
    if (!seen_) return now - start_ <= kNeverSeenLimit;
    return misses_ < kMaxMisses;
}

}  // namespace pelmira
