/*
 * Greets the player in the main menu and decides where Play leads. On start it shows the privacy
 * popup or marks an invitation, makes sure that a latest restaurant is saved, and may open the
 * daily reward after a short wait. Play goes to the story, the guided first level or the map.
 * These decisions rest on saved flags rather than on fields, so they carry over from one visit to
 * the next.
 */
#include "progression/menu/game_start_controller.h"

#include "data/game_data.h"
#include "data/loading/loading_script.h"
#include "data/saved_values.h"
#include "data/scene_names.h"
#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "progression/daily/game_time_manager.h"
#include "progression/menu/first_play.h"
#include "services/analytics/track_analytics.h"
#include "services/service_links.h"
#include "services/store/iap_handler.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

constexpr std::string_view kPlayCount = "PlayCount";
constexpr std::string_view kInvitedInThisRun = "FBPoupatStart";
constexpr int kPlaysBeforeInvitation = 4;

/// For flags that count as set until they are first written.
bool FlagOrUnset(std::string_view key) { return !Prefs::Has(key) || Prefs::Flag(key); }

}  // namespace

void GameStartController::OnStart() {
  unlckResDbgBtn->SetActive(GameTimeManager::IsTesting());
  PlayMusic(Sound::MainMenu);
  GameTimeManager::CalculateDayForReward();
  if (!Resources::FindTemplate("Loading")) Log::Info("Couldnt find loading screen");
  ShowPrivacyOrMarkInvitation();

  const std::string_view latest = SharedPreferences::latestUnlockedRestaurant;
  // Writes back what it reads, so an existing value is kept and a missing one becomes the first
  // restaurant.
  Prefs::SetInt(latest, Prefs::GetInt(latest, GameData::FirstRestaurantIndex));
  // A missing flag counts as a first play, so a brand new player isn't met by the daily reward.
  if (!FlagOrUnset(SharedPreferences::FirstTimePlay)) Start(EnableDailyReward());
}

void GameStartController::OnFrame() {
  // Checked every frame, so the button goes as soon as a purchase made in this menu sets the flag.
  if (Prefs::Flag(SharedPreferences::RemoveAds)) RemoveAdsBtn->SetActive(false);
  if (RemoveAdsBtn->IsActive()) PunchScale(*RemoveAdsBtn, Vec3(0.3f), 1.5f);
}

void GameStartController::ShowPrivacyOrMarkInvitation() {
  // The privacy popup comes first. While it is due the invitation's count and flags stay
  // untouched, so the invitation isn't lost.
  if (IsSwitchedOn(SharedPreferences::ShowPolicyPopup) && FlagOrUnset(SharedPreferences::PolicyPopupApear)) {
    SetActive(privacyPopup, true);
  } else if (!Prefs::Flag("FBLogin") && !Prefs::Flag(kInvitedInThisRun) &&
             Prefs::GetInt(kPlayCount) == kPlaysBeforeInvitation) {
    Log::Info("FBStartPopup Shown");
    Prefs::SetInt(kPlayCount, 0);
    // Only marks the invitation as wanted. CloseFBPopup() takes the mark away again.
    Prefs::SetFlag(SharedPreferences::FBStartPopup, true);
    Prefs::SetFlag(kInvitedInThisRun, true);
  }
}

Routine GameStartController::EnableDailyReward() {
  co_await Seconds(1);
  // Read after the wait, so a change during that second still counts.
  if (Prefs::Flag(SharedPreferences::CanReciveDailyReward)) SetActive(dailyRewardPopup, true);
}

void GameStartController::PlayGameButton() {
  PlaySound(Sound::PlaySound, object());
  PlayGame();
}

void GameStartController::PlayGame() {
  const bool storyIsDue =
      !Prefs::Flag(SharedPreferences::isStoryFinished) && IsSwitchedOn(SharedPreferences::IsStoryEnabled);
  // An unfinished story goes before the guided level, even if neither has been played.
  // PrepareForFirtTime() sets FromMainMenu and leaves the scene itself, hence the early return.
  if (!storyIsDue && !Prefs::Flag(SharedPreferences::DirectedGamePlay)) {
    PrepareForFirtTime();
    return;
  }
  Prefs::SetFlag(SharedPreferences::FromMainMenu, true);
  LoadingScript::LeaveTo(storyIsDue ? kStoryScene : kMapScene);
}

void GameStartController::DailyRewardBtnPressed() {
  PlayBtnSound();
  SetActive(dailyRewardPopup, true);
}

void GameStartController::OpenSettingPopup() {
  PlayBtnSound();
  settings->SetActive(true);
}

void GameStartController::BuyNoAds() {
  Log::Error("Buy Ads Btn clicked");
  PlayBtnSound();
  IapHandler::BuyItems(kRemoveAdsItem);
}

void GameStartController::LikeBtnPressed() {
  TrackAnalytics::FBAnalyticsLikeBtn();
  Application::OpenLink(ServiceValue(ServiceSetting::kSocialPageUrl));
}

void GameStartController::CloseFBPopup() {
  PlayBtnSound();
  fbStartPopup->Close([] { Prefs::SetFlag(SharedPreferences::FBStartPopup, false); });
}

void GameStartController::PlayBtnSound() { PlaySound(Sound::ButtonClick, object()); }

}  // namespace zest
