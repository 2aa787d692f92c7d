/*
 * Stops a level under the pause popup, then resumes or leaves it. A player's pause adds an
 * advertisement, a count and silence to the plain pause that tutorials use. Resuming runs through
 * the popup's closing, whose callback restores sound and time. Quitting skips that callback and
 * either leaves at once or asks first.
 */
#include "level/popups/pause_manager.h"

#include "data/game_data.h"
#include "data/scene_names.h"
#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/basics.h"
#include "engine/io/sound_source.h"
#include "level/level_controller.h"
#include "level/tutorial/first_restaurant_tutorial.h"
#include "progression/levels/new_level_popup.h"
#include "services/ads/ads_handler.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

constexpr int kContinued = 1, kLeft = 2;

/// The level that introduces the first booster asks the player to pause, once.
void EndPauseTutorial() {
  // Runs on every resume, so it returns early on other levels and once the flag is set.
  if (NewLevelPopup::levelNum != GameData::FirstBoosterUnlockLevel) return;
  if (Prefs::Flag(SharedPreferences::isPauseTutCompleted)) return;
  Log::Info("this is unpause the pause");
  if (LevelTutorial::IsAt(TutorialRes06::kPauseBoosters)) LevelTutorial::Instance->onChalkButton();
  LevelTutorial::Hide();
  Prefs::SetFlag(SharedPreferences::isPauseTutCompleted, true);
}

}  // namespace

void PauseManager::OnCreate() {
  Instance = this;
  // Starts the level at normal speed, whatever scale was set before.
  Time::SetScale(1);
  SetActive(pausePlane, false);
}

void PauseManager::OnFrame() {
  // The popup's buttons ignore an ended level, so without this nothing here would close it and set
  // time going. isPaused falls only in UnPauseGame, so the call repeats each frame until then.
  if (IsOverEndedLevel()) ClosePausePopup();
}

bool PauseManager::IsOverEndedLevel() const { return isPaused && MainGameController::gameIsFinished; }

void PauseManager::PauseGame() {
  if (MainGameController::gameIsFinished) return;
  Log::Info("--> Calling Show Ads <--");
  AdsHandler::ShowAdsAtPause();
  Prefs::Add(SharedPreferences::C_PauseCount);
  // The tutorial's pause skips this. Both ways out, UnPauseGame and LeaveLevel, must set the
  // volume back to 1.
  Listener::SetVolume(0);
  PauseGameForTutorial();
}

void PauseManager::PauseGameForTutorial() {
  isPaused = true;
  Time::SetScale(0);
  SetActive(pausePlane, true);
  pausePopUp->SetActive(true);
}

void PauseManager::CrossPressed() {
  if (MainGameController::gameIsFinished) return;
  PlaySound(Sound::ButtonClick, object());
  ClosePausePopup();
}

void PauseManager::ClosePausePopup() {
  // The game resumes from the callback, not here, so isPaused stays true until Close runs it.
  pausePopUp->Get<Popup>()->Close([this] { UnPauseGame(); });
}

void PauseManager::UnPauseGame() {
  Log::Info("Unpause");
  isPaused = false;
  Listener::SetVolume(1);
  Time::SetScale(1);
  TrackAnalytics::FBAnalyticsPause(kContinued, NewLevelPopup::levelNum + 1);
  SetActive(pausePlane, false);
  EndPauseTutorial();
}

void PauseManager::QuitPressed() {
  if (MainGameController::gameIsFinished) return;
  PlaySound(Sound::ButtonClick, object());
  // Hidden directly and not through Close, whose callback would resume the game.
  pausePopUp->SetActive(false);
  // With unlimited lives, leaving costs nothing, so the question is skipped.
  if (Prefs::Flag(SharedPreferences::isUnlimitedLifeActive)) {
    LeaveLevel();
  } else {
    LooseLifePopup->SetActive(true);
  }
}

void PauseManager::LeaveLevel() {
  Listener::SetVolume(1);
  TrackAnalytics::FBAnalyticsPause(kLeft, NewLevelPopup::levelNum + 1);
  Prefs::SetString(SharedPreferences::SceneToBeLoaded, kMapScene);
  Scenes::Load(kMapScene);
}

}  // namespace zest
