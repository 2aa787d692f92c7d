/*
 * Runs the island map: it opens the unlocked restaurants, greets the player and answers the map's
 * buttons. OnCreate publishes Instance for the other components, and OnStart works out the latest
 * unlocked restaurant before anything that depends on it. Choosing a restaurant writes the static
 * selection and then opens the level list. OnFrame keeps the offer and challenge buttons up to
 * date.
 */
#include "progression/map/res_scene_controler.h"

#include "data/data_auto_generation.h"
#include "data/loading/loading_script.h"
#include "data/scene_names.h"
#include "data/sound/audio_controller.h"
#include "engine/draw/label.h"
#include "engine/io/application.h"
#include "level/boosters/booster.h"
#include "progression/challenges/daily_challenge_popup.h"
#include "progression/keys/level_keys.h"
#include "progression/map/select_world_control.h"
#include "progression/map/world_screen_shifter.h"
#include "progression/recipes/recipe_system.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void ResSceneControler::OnCreate() {
  // The scale outlives a scene, so one changed during a level would still hold here.
  Time::SetScale(1);
  Application::SetTargetFrameRate(kFrameRate);
  // Set before any OnStart, where TutorialLevelScreen already reads the restaurants through it.
  Instance = Ref(this);
  congratsPopup = Resources::FindTemplate("CongratsPopup");
}

void ResSceneControler::OnStart() {
  ResumeOfferCountdown();
  PlayMusic(Sound::MainMenu);
  Start(EnableChallengeBtn());
  Start(CheckTimeAfterWait());
  ResetAllBoosters();
  Prefs::SetFlag(SharedPreferences::isTimerStopped, false);
  Prefs::Add(SharedPreferences::SOcounter);

  // These come first: OpenUnlockedRestaurants loops up to lURIndex, and the greeting looks up the
  // kitchen of resID.
  lUR = LatestUnlockedRestaurant();
  lURIndex = UnlockPosition(lUR);
  // -1 means that no restaurant has been chosen yet. A choice made earlier is kept, since the
  // static outlives the scene.
  if (resID == -1) resID = lUR;
  resIndex = lURIndex;
  OpenUnlockedRestaurants();
  WorldScreenShifter::instance->SetSliderPosition(resIndex);

  // Found before the greeting, which may open it straight away.
  upgradeKitchenPopup = canvas->FindChild("KitchenUpgrades");
  ShowFirstThingDue();
  Start(AchivementIndication());
}

void ResSceneControler::OnFrame() {
  // Looked up each frame, so setting the flag anywhere is enough to take the button away.
  if (Prefs::Flag(SharedPreferences::RemoveBtn)) HideEOButon();
  SetChalTime();
}

// Walks positions in the unlock order, not restaurant numbers: with lURIndex 2 it opens the
// restaurants at positions 0, 1 and 2 and puts the marker on the one at position 3. The key count
// is shown on the latest one only.
void ResSceneControler::OpenUnlockedRestaurants() {
  const auto& order = GameData::restaurantUnlockOrder;
  for (int position = 0; position <= lURIndex; ++position) SetResturant(order.at(position));
  SetResKeyIndicator(lUR);
  // After the last restaurant there is no next one to mark, and the lookup would run past the
  // order.
  if (lURIndex + 1 < kPlayedRestaurantCount) {
    restaurants.at(order.at(lURIndex + 1))->Get<SelectWorldControl>()->EnableNewResIndicator();
  }
}

void ResSceneControler::SetResturant(int resNum) {
  const Object& building = *restaurants.at(resNum);
  building.Get<SelectWorldControl>()->UnlockIt(activeResImages.at(resNum));
  building.Child(SelectWorldControl::kDecorationChild).SetActive(true);
}

// Shows keys held against levels in the restaurant, so 12 keys in 40 levels read as 12/40.
void ResSceneControler::SetResKeyIndicator(int resNum) {
  Object& indicator = restaurants.at(resNum)->Child(SelectWorldControl::kIndicatorChild);
  indicator.SetActive(true);
  indicator.GetBelow<Label>()->text = fmt::format("{}/{}", KeysHeldIn(resNum), LevelCountOf(resNum));
}

void ResSceneControler::SelectRestaurant(int resNumber) {
  // With a list already open, a second tap must not swap the restaurant beneath it.
  if (isResSelected) return;
  isResSelected = true;
  resID = resNumber;
  resIndex = UnlockPosition(resNumber);
  selectedResScene = resSceneNames.at(resNumber);
  if (DataAutoGeneration::instance) DataAutoGeneration::instance->resNumber = resNumber;
  // Last, so that the list finds the selection complete when it opens.
  OpenLevelPopup();
}

void ResSceneControler::OpenLevelPopup() {
  Log::Error("inpopup");
  newLevelPopp->SetActive(true);
}

// Works for whichever restaurant resID names; SelectWorldControl sets it just before calling.
void ResSceneControler::ShowInfoPopup() {
  if (Prefs::Flag(SharedPreferences::HasGameEnded)) {
    Instantiate(congratsPopup, *canvas);
  } else {
    madelInfoPopup->SetActive(true);
  }
}

void ResSceneControler::PlayClick() { PlaySound(Sound::ButtonClick, object()); }

void ResSceneControler::OpenSpecificStore(int id) {
  PlayClick();
  StoreManager::Open(*canvas, id);
}

void ResSceneControler::StoreBtnClicked() { OpenSpecificStore(StoreManager::kGemsTab); }

void ResSceneControler::BackToMainMenu() {
  PlayClick();
  LoadingScript::LeaveTo(kMenuScene);
}

void ResSceneControler::KitchenUpgradesClicked() {
  Log::Error("Kitchen Upgrade btn from level scroll layer");
  PlayClick();
  SetActive(upgradeKitchenPopup, true);
}

void ResSceneControler::BackClicked() {
  PlayClick();
  Start(HideKitchenUpgradePop());
}

Routine ResSceneControler::HideKitchenUpgradePop() {
  constexpr Vec3 kOffScreen{-3000, 300, 0};
  // The popup is hidden by the wait, not by the end of the slide, so the two times have to be
  // changed together.
  constexpr float kSlideSeconds = 2, kSecondsUntilGone = 1;
  MoveLocalTo(*upgradeKitchenPopup, kOffScreen, kSlideSeconds);
  co_await Seconds(kSecondsUntilGone);
  upgradeKitchenPopup->SetActive(false);
  upgradeKitchenPopup->At(0, 0);  // In view again when it is next opened.
}

void ResSceneControler::ShowAchievementsWindow() {
  PlayClick();
  SetActive(achievPopup, true);
}

void ResSceneControler::OpenChallengePopup() {
  PlayClick();
  ShowAchievementsWindow();
  // The challenges are a panel of the achievements window, so the window is opened first and then
  // turned to them.
  achievPopup->Get<DailyChallengePopup>()->ShowChallangePanel();
}

void ResSceneControler::OpenRecipePopup() {
  PlaySound(Sound::ButtonClick, object());
  if (RecipeSystem::instance) RecipeSystem::instance->OpenRecipeList();
}

void ResSceneControler::RateBtnClick() {
  Application::OpenLink(Prefs::GetString(SharedPreferences::packageURL));
}

void ResSceneControler::ConfirmCrossButtonPressed() { PlayClick(); }

void ResSceneControler::HideEOButon() { SetActive(EObtn, false); }

}  // namespace zest
