// A ring that fills while the clock, or everyone's patience, is stopped.
#pragma once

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

class TimerClock : public RadialTimer {
 public:
  TimerClock();
};

class FreezeClock : public RadialTimer {
 public:
  FreezeClock();
};

}  // namespace zest
