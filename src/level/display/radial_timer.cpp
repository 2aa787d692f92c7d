#include "level/display/radial_timer.h"

#include "data/game_data.h"
#include "engine/core/time.h"

namespace zest {

TimerClock::TimerClock() : RadialTimer(GameData::NoOfSecondsToStopGameTimer) {}
FreezeClock::FreezeClock() : RadialTimer(GameData::NoOfSecondsToFreezeCustomerPatience) {}

void RadialTimer::OnEnable() {
  isTimerCompleted = false;
  TimerImage->SetFillAmount(0);
  Show(true);
}

void RadialTimer::OnFrame() {
  if (isTimerCompleted) return;
  TimerImage->SetFillAmount(TimerImage->FillAmount() + Time::Delta() / seconds);
  isTimerCompleted = TimerImage->FillAmount() >= 1;
  if (isTimerCompleted) Show(false);
}

void RadialTimer::Show(bool shown) {
  if (TimerImage) TimerImage->object().SetActive(shown);
  SetActive(Outline, shown);
}

}  // namespace zest
