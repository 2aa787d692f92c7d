// The map's buttons that come and go: the hour's offer, today's challenges and rewards to collect.
#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

constexpr float kOfferSeconds = 3600;
constexpr float kRecheckSeconds = 10;
constexpr int kLastLevelWithoutChallenges = 4;

float SecondsSinceOfferWasLeft() {
  const DateTime left = SavedDate(SharedPreferences::ExitTimeCountDown);
  return left == kZeroDate ? 0 : static_cast<float>((LocalNow() - left).count());
}

bool AreChallengesOn() {
  // PENDING(daily): DailyChallengeSystem::instance && its challengesAwailable && GameTimeManager::isTimeOk
  return false;
}

}  // namespace

void ResSceneControler::ResumeOfferCountdown() {
  using namespace SharedPreferences;
  if (Prefs::Flag(SpecialOffer1Purchased)) return;
  if (Prefs::Flag(CanStartSOcountdown)) {
    Log::Error("new seting");
    Prefs::SetFloat(SOcountdown, kOfferSeconds);
    Prefs::SetFlag(CanStartSOcountdown, false);
  }
  const float left = Prefs::GetFloat(SOcountdown);
  const float away = left == kOfferSeconds ? 0 : SecondsSinceOfferWasLeft();
  if (left == 0 || away >= kOfferSeconds) return;
  SetActive(EObtn, true);
  // PENDING(daily): CountDownTimer::instance->StartGame(left - away)
}

Routine ResSceneControler::EnableChallengeBtn() {
  co_await Until(AreChallengesOn);
  ChalLevelBtn->Get<Button>()->onClick = Call(*this, &ResSceneControler::OpenChallengePopup);
  ChalLevelBtn->SetActive(true);
}

void ResSceneControler::SetChalTime() {
  if (!ChalLevelBtn->IsActive()) return;
  canStartCheckingTime = !AreChallengesOn();
  if (canStartCheckingTime) {
    ChalLevelBtn->SetActive(false);
    return;
  }
  const DateTime end = LocalNow();  // PENDING(daily): DailyChallengeSystem::instance->curChalEndDate
  const auto secondsLeft = (end - LocalNow()).count();
  ChalLevelBtn->GetBelow<Label>()->text = FormatCountdown(secondsLeft, CountdownStyle::kShortest);
  // PENDING(daily): if secondsLeft <= 0 && !isCheckingTime: CheckTimeWithServer(), start
  // DailyChallengeSystem's Init()
}

Routine ResSceneControler::CheckTimeAfterWait() {
  while (true) {
    co_await Until([this] { return canStartCheckingTime; });
    co_await RealSeconds(kRecheckSeconds);
    // PENDING(daily): CheckTimeWithServer(), wait until !isCheckingTime, and go on only if isTimeOk
    if (Prefs::GetInt(SharedPreferences::HighestLevelUnlocked) > kLastLevelWithoutChallenges) {
      ChalLevelBtn->SetActive(true);
    }
  }
}

bool ResSceneControler::HasAchievementToCollect() {
  // PENDING(daily): AchievementPopup::CollectableAchievements > 0
  return false;
}

void ResSceneControler::ShowAchievementIndication() {
  AchievementIndication.at(0)->SetActive(HasAchievementToCollect());
}

Routine ResSceneControler::AchivementIndication() {
  constexpr float kBeatSeconds = 1;
  const Ref<Object> marker = AchievementIndication.at(0);
  while (true) {
    ShowAchievementIndication();
    co_await Seconds(kBeatSeconds);
    if (marker->IsActive()) PunchScale(*marker, Vec3(0.3f), kBeatSeconds);
  }
}

}  // namespace zest
