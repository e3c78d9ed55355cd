// How long the server lives: as long as a browser window of our profile is open.
#pragma once

#include <chrono>

namespace pelmira {

class LifetimeWatch {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kTick = std::chrono::seconds(5);
    // A browser that never shows up within this time is taken as gone.
    static constexpr auto kNeverSeenLimit = std::chrono::seconds(60);
    // Two missed ticks in a row after the browser was seen end the watch.
    static constexpr int kMaxMisses = 2;

    explicit LifetimeWatch(Clock::time_point start) : start_(start) {}

    // One tick; false when the watch ends.
    bool tick(Clock::time_point now, bool browserRunning);
    bool seen() const { return seen_; }
    int misses() const { return misses_; }

  private:
    Clock::time_point start_;
    bool seen_ = false;
    int misses_ = 0;
};

}  // namespace pelmira
