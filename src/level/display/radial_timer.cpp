/*
 * Fills a ring over a set number of seconds, then hides it and raises isTimerCompleted.
 */
#include "level/display/radial_timer.h"

#include "data/game_data.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace zest {

namespace {

// Searches the scene only while the static is empty; later calls return the stored ring.
template <class Ring>
Ref<Ring> FoundOnce(Static<Ref<Ring>>& instance) {
  if (!instance) instance = Scenes::Root().GetBelow<Ring>();
  return instance;
}

}  // namespace

TimerClock::TimerClock() : RadialTimer(GameData::NoOfSecondsToStopGameTimer) {}
FreezeClock::FreezeClock() : RadialTimer(GameData::NoOfSecondsToFreezeCustomerPatience) {}

Ref<TimerClock> TimerClock::Instance() { return FoundOnce(instance); }
Ref<FreezeClock> FreezeClock::Instance() { return FoundOnce(instance); }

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
