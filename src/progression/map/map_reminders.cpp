// The map's buttons that come and go: the hour's offer, today's challenges and rewards to collect.
#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "progression/achievements/achievement_popup.h"
#include "progression/challenges/daily_challenge_system.h"
#include "progression/daily/game_time_manager.h"
#include "progression/map/res_scene_controler.h"
#include "progression/offers/count_down_timer.h"

namespace zest {
namespace {

constexpr float kOfferSeconds = 3600;
constexpr float kRecheckSeconds = 10;

// The clock has to be confirmed as well, since the challenges depend on the date.
bool AreChallengesOn() {
  const Ref<DailyChallengeSystem> today = DailyChallengeSystem::instance;
  return today && today->challengesAwailable && GameTimeManager::isTimeOk;
}

void CheckClock() {
  if (GameTimeManager::instance) GameTimeManager::instance->CheckTimeWithServer();
}

}  // namespace

// Restarts the offer from the time saved, less the time spent elsewhere. A pending
// CanStartSOcountdown first refills it to the full hour and is cleared, so that the refill happens
// once.
void ResSceneControler::ResumeOfferCountdown() {
  using namespace SharedPreferences;
  if (Prefs::Flag(SpecialOffer1Purchased)) return;
  if (Prefs::Flag(CanStartSOcountdown)) {
    Log::Error("new seting");
    Prefs::SetFloat(SOcountdown, kOfferSeconds);
    Prefs::SetFlag(CanStartSOcountdown, false);
  }
  const float left = SavedSeconds(SOcountdown, kOfferSeconds);
  // A full hour means that the countdown has not run yet, so no absence is taken off. Otherwise
  // 3000 seconds left and 600 away restart it at 2400.
  const float away = left == kOfferSeconds ? 0 : SecondsSince(SavedDate(ExitTimeCountDown));
  Prefs::Delete(ExitTimeCountDown);  // Or every later visit would take the same time off again.
  if (left == 0) return;
  EObtn->SetActive(true);
  CountDownTimer::instance->StartGame(left - away);
}

// Waits as long as it takes for the challenges to be on, and connects the button before showing
// it.
Routine ResSceneControler::EnableChallengeBtn() {
  co_await Until(AreChallengesOn);
  ChalLevelBtn->Get<Button>()->onClick = Call(*this, &ResSceneControler::OpenChallengePopup);
  ChalLevelBtn->SetActive(true);
}

// Runs each frame. Once the challenges go off it hides the button and leaves canStartCheckingTime
// set, which wakes CheckTimeAfterWait. While the button is hidden it returns early, so the flag
// stays set until the button is back and the challenges are on.
void ResSceneControler::SetChalTime() {
  if (!ChalLevelBtn->IsActive()) return;
  canStartCheckingTime = !AreChallengesOn();
  if (canStartCheckingTime) {
    ChalLevelBtn->SetActive(false);
    return;
  }
  // Not null here, since AreChallengesOn has just checked it.
  DailyChallengeSystem& today = *DailyChallengeSystem::instance.get();
  const auto secondsLeft = (today.curChalEndDate - LocalNow()).count();
  ChalLevelBtn->GetBelow<Label>()->text = FormatCountdown(secondsLeft, CountdownStyle::kShortest);
  // At 0 seconds the challenge still counts as current; from -1 a new day is asked for. Without
  // the other two checks, each frame would start another clock check and another Init until the
  // new end date arrived.
  if (secondsLeft >= 0 || GameTimeManager::isCheckingTime || IsRunning(dayCheck)) return;
  CheckClock();
  dayCheck = Start(today.Init());
}

// Lives as long as the map and sleeps until SetChalTime reports a problem. While the time remains
// unconfirmed it asks again, with a pause of 10 seconds before each request.
Routine ResSceneControler::CheckTimeAfterWait() {
  while (true) {
    co_await Until([this] { return canStartCheckingTime; });
    co_await RealSeconds(kRecheckSeconds);
    CheckClock();
    // The answer comes later, and isTimeOk may be old until the check has ended.
    co_await Until([] { return !GameTimeManager::isCheckingTime; });
    if (GameTimeManager::isTimeOk && DailyChallengeSystem::AreUnlocked()) ChalLevelBtn->SetActive(true);
  }
}

bool ResSceneControler::HasAchievementToCollect() { return AchievementPopup::CollectableAchievements > 0; }

void ResSceneControler::ShowAchievementIndication() {
  AchievementIndication.at(0)->SetActive(HasAchievementToCollect());
}

Routine ResSceneControler::AchivementIndication() {
  constexpr float kBeatSeconds = 1;
  const Ref<Object> marker = AchievementIndication.at(0);
  while (true) {
    ShowAchievementIndication();
    co_await Seconds(kBeatSeconds);
    // The punch lasts as long as the wait, so the marker beats once a second without two punches
    // overlapping.
    if (marker->IsActive()) PunchScale(*marker, Vec3(0.3f), kBeatSeconds);
  }
}

}  // namespace zest
