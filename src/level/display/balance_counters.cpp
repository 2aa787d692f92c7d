/*
 * Copies saved numbers to their labels and moves the flying coin.
 */
#include "level/display/balance_counters.h"

#include "engine/draw/label.h"
#include "engine/io/prefs.h"

namespace zest {

void SavedNumber::SetCount() { object().Get<Label>()->SetNumber(Prefs::GetInt(key)); }

void CoinsAnimation::OnStart() {
  After(kSeconds, [this] { object().Destroy(); });
}

// Has no exit of its own: the timed destruction in OnStart ends the flight.
Routine CoinsAnimation::Fly() {
  constexpr float kStepSeconds = 0.01f;
  while (true) {
    co_await Seconds(kStepSeconds);
    object().localPosition += kStep;
  }
}

}  // namespace zest
