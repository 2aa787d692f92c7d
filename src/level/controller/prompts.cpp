// What may follow the end of a level: a review, a rate or remove-ads prompt, or an advertisement.
#include <memory>

#include "data/shared_preferences.h"
#include "data/view/animation_ending_event.h"
#include "engine/io/application.h"
#include "level/level_controller.h"
#include "services/ads/ads_handler.h"
#include "services/prompts/review_service.h"

namespace zest {
namespace {

constexpr int kDefaultLevelsEnded = 4;
constexpr int kDefaultRemoveAdsEvery = 7;
constexpr int kDefaultRateEvery = 5;
constexpr int kFirstLevelWithWinAds = 2;
constexpr float kSettleSeconds = 0.02f;

/// A counter of 0 allows the prompt only at a count of 0, and one of -1 allows it every time.
bool IsDue(int levelsEnded, int every) { return (every == 0 ? levelsEnded : levelsEnded % every) == 0; }

}  // namespace

Routine MainGameController::RequestReview() {
  Log::Info("maxrequest");
  ReviewService* reviews = Service<ReviewService>::Get();
  if (!reviews) co_return;
  // Shared, because the answer may come after the scene has gone.
  const auto answer = std::make_shared<std::optional<bool>>();
  reviews->RequestReviewFlow([answer](bool succeeded) { *answer = succeeded; });
  co_await Until([&answer] { return answer->has_value(); });
  if (answer->value()) reviews->LaunchReviewFlow([] {});
}

Routine MainGameController::DoVogStuffAndAds() {
  if (hULNum == 0) co_return;
  SetGameOverCounter();
  co_await Until([] { return AnimationEndingEvent::isanimationFinished.value(); });
  co_await RealSeconds(kSettleSeconds);
  if (!AnimationEndingEvent::isanimationFinished) co_return;

  if (!isTargetAchieved()) {
    if (currentLevelNum != 0) AdsHandler::ShowAdsAtGameOver();
    co_return;
  }
  if (IsRateAllowed()) {
    Log::Info("RAtting is allowed");
  } else if (IsRemoveAdsAllowed()) {
    Log::Info("Inside AdsPopup Counter");
    ShowPopup(Resources::FindTemplate("Vog_AdsPopUp"));
  } else if (currentLevelNum >= kFirstLevelWithWinAds) {
    Log::Info("maxwinads");
    AdsHandler::ShowAdsAtGameWin();
  }
  Prefs::Save();
}

void MainGameController::SetGameOverCounter() {
  gameOverCounter = Prefs::GetInt(SharedPreferences::GameOverCounter, kDefaultLevelsEnded);
  AdsPopupCounter = Prefs::GetInt(SharedPreferences::AdsCounter, kDefaultRemoveAdsEvery);
  ratePopupCounter = Prefs::GetInt(SharedPreferences::RateCounter, kDefaultRateEvery);
  if (!std::exchange(gameOverCounterUpdated, true)) ++gameOverCounter;
  Prefs::SetInt(SharedPreferences::GameOverCounter, gameOverCounter);
}

// Opens the prompt as well.
bool MainGameController::IsRateAllowed() {
  if (currentLevelNum == 0 || !IsDue(gameOverCounter, ratePopupCounter)) return false;
  if (Prefs::Flag(SharedPreferences::RateUs)) return false;
  Log::Info("Inside RateUS game Popup");
  ShowPopup(Resources::FindTemplate("Vog_RatePopUp"));
  return true;
}

bool MainGameController::IsRemoveAdsAllowed() const {
  return IsDue(gameOverCounter, AdsPopupCounter) && !Prefs::Flag(SharedPreferences::RemoveAds) &&
         Prefs::Holds(SharedPreferences::CanRate, "YES");
}

}  // namespace zest
