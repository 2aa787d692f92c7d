// A ring that fills while the clock, or everyone's patience, is stopped.
#pragma once

#include "engine/core/static.h"
#include "engine/draw/sprite.h"

namespace zest {

/// Starts afresh each time it is enabled.
class RadialTimer : public Component {
 public:
  explicit RadialTimer(float seconds) : seconds(seconds) {}

  Ref<Image> TimerImage;
  Ref<Object> Outline;
  bool isTimerCompleted = false;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { Show(false); }
  void Show(bool shown);

  const float seconds;
};

// Each kind is found through its Instance, which looks for the level's ring while the static is empty: the
// level controller switches both rings off when it is created, which is before they are.

/// Around the clock, while the timer stop holds it.
class TimerClock : public RadialTimer {
 public:
  TimerClock();
  static Ref<TimerClock> Instance();

 private:
  static inline Static<Ref<TimerClock>> instance;
};

/// Around the count of customers. The level keeps it switched off.
class FreezeClock : public RadialTimer {
 public:
  FreezeClock();
  static Ref<FreezeClock> Instance();

 private:
  static inline Static<Ref<FreezeClock>> instance;
};

}  // namespace zest
