/*
 * Presents a lost level and steers the player by how many losses have piled up. Enabling the popup
 * counts the loss, and its start picks the replay button's caption from that count. The replay and
 * upgrade buttons ignore taps until the opening animation has ended. What the map must know
 * travels in static flags, since they do not belong to one popup.
 */
#include "level/popups/game_over_popup.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "level/tutorial/first_restaurant_tutorial.h"
#include "progression/levels/new_level_popup.h"
#include "services/ads/ads_handler.h"

namespace zest {
namespace {

constexpr int kLossesBeforeUpgrades = 3;

}  // namespace

void GameOverPopup::OnEnable() {
  KitchenUpgradeBtn->interactable = NewLevelPopup::hUL >= GameData::RunKitchenUpgradeTutorialAtLevel;
  Time::SetScale(1);
  // levelNum is one below the number shown: 4 appears as 5.
  ShowResult(NewLevelPopup::levelNum + 1);
  count = Prefs::Add(SharedPreferences::gameLoosCounter);
  // Clears what an earlier loss may have left, because the flag is static.
  FromGameOverPanel = false;
}

void GameOverPopup::OnStart() {
  if (count == 1) {
    replayTxt->text = "Replay";
    Start(HintAtUpgrades());
  } else if (count >= kLossesBeforeUpgrades) {
    replayTxt->text = "Return";
    OpenKitchenUpgrade = true;
    // Only the saved count starts again. The member keeps its value, so OnReplayBtn still sees the
    // third loss and returns to the map.
    Prefs::SetInt(SharedPreferences::gameLoosCounter, 0);
  }
}

void GameOverPopup::OnFrame() {
  if (HasOpened()) PunchScale(KitchenUpgradeBtn->object(), Vec3(0.3f), 1);
}

Routine GameOverPopup::HintAtUpgrades() {
  co_await Until(&HasOpened);
  const Ref<LevelTutorial> tutorial = LevelTutorial::Instance;
  // The hint belongs to the first restaurant's tutorial, and appears only while its upgrade step
  // is not yet flagged.
  if (!tutorial || tutorial->restaurant != GameData::FirstRestaurantIndex) co_return;
  if (Prefs::Flag(LevelTutorial::StepKey(tutorial->restaurant, TutorialRes06::kUpgrade))) co_return;
  tutorial->ShowThisTutorial(TutorialRes06::kUpgrade);
  tutorial->stage->RaiseOver(object());
  tutorial->stage->PerchOn(*hintPlace);
}

void GameOverPopup::OnContinueBtn() {
  PlayClick();
  ReturnToLevelScreen();
}

void GameOverPopup::OnReplayBtn() {
  if (!HasOpened()) return;
  // Here replaying means going back to the map. On losses 1 and 2 without the life tutorial flag,
  // the level description opens over this scene instead.
  if (count >= kLossesBeforeUpgrades || Prefs::Flag(SharedPreferences::canShowLifeTutorial)) {
    FromGameOverPanel = true;
    OnContinueBtn();
    return;
  }
  PlayClick();
  LevelTutorial::Hide();
  ShowLevelDescription();
}

void GameOverPopup::OnUpgradeBtn() {
  if (!HasOpened()) return;
  OpenKitchenUpgrade = true;
  OnContinueBtn();
}

void GameOverPopup::FreeGemsBtnPressed() {
  PlayClick();
  AdsHandler::WatchVideoFor(AdsHandler::kGemReward);
}

void GameOverPopup::FreeCoinsBtnPressed() {
  PlayClick();
  AdsHandler::WatchVideoFor(AdsHandler::kCoinReward);
}

void GameOverButtonControl::FreeGemsBtn() { AdsHandler::WatchVideoFor(AdsHandler::kGemReward); }

void GameOverButtonControl::FreeCoinsBtn() { AdsHandler::WatchVideoFor(AdsHandler::kCoinReward); }

void GameOverButtonControl::RateBtn() {
  // Set by the tap itself, whether or not a rating follows.
  Prefs::SetFlag(SharedPreferences::RateUs, true);
  Application::OpenLink(Prefs::GetString(SharedPreferences::packageURL));
}

void GameOverButtonControl::ShopButton() { Log::Info("ShopButton"); }

}  // namespace zest
