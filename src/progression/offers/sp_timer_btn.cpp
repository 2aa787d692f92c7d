/*
 * Keeps a day's countdown in two shared values, the seconds left and the moment of leaving. One
 * component loads and saves them, while the other takes off the time away and then counts frame by
 * frame.
 */
#include "progression/offers/sp_timer_btn.h"

#include "data/saved_values.h"
#include "data/text.h"

namespace zest {
namespace {

constexpr std::string_view kTimeLeft = "RestSPTimer";
constexpr std::string_view kLeftAt = "DateOfExitSP";
constexpr float kLastSecond = 1;

}  // namespace

void SpTimerBtnScript::OnCreate() {
  RestLifeTimer = SavedSeconds(kTimeLeft, SpTimerBtn::TotalTimeForRestLife);
  DateOfExit = SavedDate(kLeftAt);
}

void SpTimerBtnScript::Store() {
  Prefs::SetFloat(kTimeLeft, static_cast<float>(RestLifeTimer));
  SaveDate(kLeftAt, LocalNow());
  Prefs::Save();
}

void SpTimerBtn::MarkExit() { SpTimerBtnScript::DateOfExit = LocalNow(); }

void SpTimerBtn::OnFrame() {
  // Enabling and returning to the foreground clear startTimer, so the time away is taken off
  // before the frames count again.
  if (!startTimer) startTimer = CheckPassedTime();
  if (startTimer) TimeCount(Time::Delta());
  object().Get<Label>()->text =
      FormatCountdown(static_cast<int>(SpTimerBtnScript::RestLifeTimer), CountdownStyle::kHours);
}

bool SpTimerBtn::CheckPassedTime() {
  const float elapsed = SecondsSince(SpTimerBtnScript::DateOfExit);
  // With 5000 seconds left, an absence of 3600 leaves 1400. An absence of 90000 exceeds the day
  // and starts a full one.
  elapsed > TotalTimeForRestLife ? ResetTimer() : TimeCount(elapsed);
  return SpTimer->IsActive();
}

void SpTimerBtn::TimeCount(float seconds) {
  // The reset comes before the subtraction, so a count that was used up starts from a whole day.
  if (SpTimerBtnScript::RestLifeTimer <= 0) ResetTimer();
  SpTimerBtnScript::RestLifeTimer.value() -= seconds;
  if (SpTimerBtnScript::RestLifeTimer <= kLastSecond) SpTimer->SetActive(false);
}

}  // namespace zest
