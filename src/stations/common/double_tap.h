// The two quick taps that throw a dish away.
#pragma once

#include "engine/core/component.h"

namespace zest {

class DoubleTap {
 public:
  enum class Clock { kGame, kReal };

  explicit DoubleTap(Clock clock) : clock(clock) {}

  /// Counts a tap on `owner`, of which this is a field. True for the second of a pair.
  bool Tap(Component& owner) {
    owner.Start(ClearDishTapsData());
    if (++DishTaps < 2) return false;
    Reset();
    return true;
  }
  void Reset() { DishTaps = 0; }

 private:
  static constexpr float kWindowSeconds = 0.5f;

  Routine ClearDishTapsData() {
    co_await (clock == Clock::kGame ? Seconds(kWindowSeconds) : RealSeconds(kWindowSeconds));
    Reset();
  }

  Clock clock;
  int DishTaps = 0;
};

}  // namespace zest
