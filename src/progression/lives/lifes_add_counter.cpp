/*
 * Refills lives as time passes. When a life is missing and the timer has not started, a frame
 * first credits the time since the exit date through CheckPassedTime. Later frames pass their own
 * duration to TimeCount, which runs the shared timer down and adds a life at its end. The text
 * shown is also left in timeForReps for other displays.
 */
#include "progression/lives/lifes_add_counter.h"

#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/basics.h"
#include "progression/daily/game_time_manager.h"
#include "progression/lives/init_script.h"

namespace zest {
namespace {

constexpr float kSecondsPerLife = 1800;
constexpr float kSecondsPerLifeWithFastRefill = 1200;
/// The life comes as the display would turn to zero.
constexpr float kLastSecond = 1;

int MissingLives() { return InitScript::CapOfLife - InitScript::lifes; }

void MarkExit() { InitScript::DateOfExit = ToDateText(LocalNow()); }

std::string RefillText() {
  if (Prefs::Flag(SharedPreferences::isUnlimitedLifeActive)) {
    const DateTime end = SavedDate(SharedPreferences::TimeTillLifeActive);
    return FormatCountdown((end - LocalNow()).count(), CountdownStyle::kShortest);
  }
  if (MissingLives() <= 0) return "Full";
  const bool withHours = InitScript::Instance->TotalTimeForRestLifeHours > 0;
  return FormatCountdown(static_cast<int>(InitScript::RestLifeTimer),
                         withHours ? CountdownStyle::kHours : CountdownStyle::kMinutes);
}

}  // namespace

void LIFESAddCounter::OnStart() {
  const bool fast = Prefs::Flag(SharedPreferences::isFiveLifePurchased);
  TotalTimeForRestLife = fast ? kSecondsPerLifeWithFastRefill : kSecondsPerLife;
  Prefs::SetFloat(SharedPreferences::NoOfSecondsForLife, TotalTimeForRestLife);
  text = object().Get<Label>();
}

void LIFESAddCounter::OnFrame() {
  if (!InitScript::Instance) return;
  // Stays false after a full refill, so the next lost life goes through CheckPassedTime again.
  if (!startTimer && MissingLives() > 0) startTimer = CheckPassedTime();
  if (startTimer) TimeCount(Time::Delta());
  if (!text) return;
  text->text = RefillText();
  InitScript::timeForReps = text->text;
}

void LIFESAddCounter::OnDisable() { MarkExit(); }

void LIFESAddCounter::OnBackground() { MarkExit(); }

void LIFESAddCounter::ResetTimer() { InitScript::RestLifeTimer = TotalTimeForRestLife; }

bool LIFESAddCounter::CheckPassedTime() {
  // Without a usable date, or with a clock not marked as good, the exit is set to now and the time
  // away comes to about nothing.
  if (ParseDateText(InitScript::DateOfExit) == kZeroDate || !GameTimeManager::isTimeOk) MarkExit();
  Log::Error("Date of exit is : {}", InitScript::DateOfExit.value());
  const float elapsed = SecondsSince(ParseDateText(InitScript::DateOfExit));
  MarkExit();  // Or the same time away would pay for the next life that is lost, too.

  // With 2 lives missing at 1800 seconds each, more than 3600 seconds away restores them all, and
  // the timer is left at 0, not running.
  if (elapsed > TotalTimeForRestLife * static_cast<float>(MissingLives())) {
    InitScript::Instance->RestoreLifes();
    InitScript::RestLifeTimer = 0;
    return false;
  }
  TimeCount(elapsed);
  return true;
}

void LIFESAddCounter::TimeCount(float seconds) {
  // A timer that is not running gets a full period before the time is taken off.
  if (InitScript::RestLifeTimer <= 0) ResetTimer();
  InitScript::RestLifeTimer.value() -= seconds;
  // With 1.5 seconds left, a step of 0.6 leaves 0.9, so the life is added and a new period begins.
  // With no life missing, nothing is added.
  if (InitScript::RestLifeTimer <= kLastSecond && MissingLives() > 0) {
    InitScript::Instance->AddLife(1);
    ResetTimer();
  }
}

void Counter_::Show() {
  if (!InitScript::Instance) return;
  if (auto* txt = object().Get<Label>()) txt->SetNumber(InitScript::Instance->GetLife());
  Log::Error("main yahan hun ");
}

}  // namespace zest
