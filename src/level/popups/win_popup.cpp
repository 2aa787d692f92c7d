/*
 * Fills in the popup of a won level when it is enabled, then leads on to the next level, back to
 * the map or into the same level again. The chosen level is held in statics of NewLevelPopup and
 * ResSceneControler, and the stars are looked up by them, so they must still name the won level
 * when the popup opens. Next moves that choice on once and notes it in calculatedNextLevel, which
 * lets Replay move it back.
 */
#include "level/popups/win_popup.h"

#include <algorithm>

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "data/view/target_icon.h"
#include "engine/basics.h"
#include "level/level_controller.h"
#include "progression/keys/level_keys.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "progression/recipes/recipe_system.h"

namespace zest {
namespace {

/// A step of the map's tutorial that is due once this global level has been won.
struct MapLesson {
  int afterLevel;
  int step;
};
constexpr std::array<MapLesson, 8> kMapLessons{
    {{1, 8}, {9, 5}, {13, 7}, {14, 16}, {22, 17}, {23, 4}, {26, 18}, {32, 6}}};

// Levels 0 and 2 have flags of their own, and the one for 0 is set while its message is still to
// come. Other levels go by the table: 9 gives step 5, due until the flag TutLevelScreen[5] is set.
bool IsMapLessonDue(int levelNum) {
  if (levelNum == 0) return Prefs::Flag(SharedPreferences::canShowWelcomeMessage);
  if (levelNum == 2) return !Prefs::Flag(SharedPreferences::isUpgradeTutCompleted);
  const auto lesson = std::ranges::find(kMapLessons, levelNum, &MapLesson::afterLevel);
  return lesson != kMapLessons.end() && !Prefs::Flag(SharedPreferences::TutLevelScreen[lesson->step]);
}

void ChooseLevel(int globalLevel) {
  const LevelPlace place = PlaceOfLevel(globalLevel);
  NewLevelPopup::levelNum = globalLevel;
  NewLevelPopup::resLevel = place.level;
  ResSceneControler::resIndex = place.position;
  ResSceneControler::resID = place.restaurant;
}

}  // namespace

void WinPopup::OnEnable() {
  ShowResult(NewLevelPopup::resLevel + 1);
  ShowRecipeProgress();
  ShowTargets();
  ShowStars();
  MedalCount->SetNumber(MainGameController::isMedalCollected ? 1 : 0);
}

void WinPopup::ShowRecipeProgress() {
  constexpr float kSecondsBeforeNews = 2;
  const Ref<RecipeSystem> book = RecipeSystem::instance;
  recipeUnlockTxt->text = book ? book->GetUnlockRecipyTxt() : "";
  recipeTag->SetActive(!recipeUnlockTxt->text.empty());
  if (book) AfterReal(kSecondsBeforeNews, Call(*book, &RecipeSystem::ShowRecipyUnlockPopup));
}

void WinPopup::ShowTargets() {
  targets.Clear();
  for (const std::string& name : GameData::TargetType) {
    if (const Picture icon = TargetIcon(name)) targets.Fill(icon);
  }
}

void WinPopup::ShowStars() {
  const int EarnedStars = Prefs::GetInt(LevelStateKey(ResSceneControler::resID, NewLevelPopup::resLevel));
  const int count = starsParent->ChildCount();
  // The children stand in reverse order: with three of them and 2 stars earned, children 2 and 1
  // light up and child 0 goes dark.
  for (int star = 1; star <= count; ++star) starsParent->Child(count - star).SetActive(star <= EarnedStars);
  starText->SetNumber(EarnedStars);
}

bool WinPopup::GetCanReturn(int levelNum) {
  if (IsMapLessonDue(levelNum) || Prefs::Flag(SharedPreferences::CanShowFirstMedalMissingTutorial) ||
      Prefs::Flag(SharedPreferences::canShowMedalTutorial)) {
    return true;
  }
  const int position = ResSceneControler::resIndex;
  if (NewLevelPopup::resLevel + 1 != GameData::LevelsInRestaurants[position]) return false;
  // Reached only after the restaurant's last level, as resLevel counts from 0. The map is due if
  // no further restaurant is played or the keys fall short of the next one's first level.
  return position + 1 == kPlayedRestaurantCount ||
         Prefs::GetInt(SharedPreferences::Keys) < FirstLevelAt(position + 1);
}

void WinPopup::OnNextBtn() {
  if (!HasOpened()) return;
  PlayClick();
  if (!calculatedNextLevel) {
    if (GetCanReturn(NewLevelPopup::levelNum) || Prefs::Flag(SharedPreferences::NewResUnlocked)) {
      ReturnToLevelScreen();
      return;
    }
    // Remembered so that a second press does not move the choice on by another level.
    calculatedNextLevel = true;
    ChooseLevel(NewLevelPopup::levelNum + 1);
  }
  ShowLevelDescription();
}

void WinPopup::ReplayPressed() {
  if (!HasOpened()) return;
  if (std::exchange(calculatedNextLevel, false)) ChooseLevel(NewLevelPopup::levelNum - 1);
  ShowLevelDescription();
}

void WinPopup::OnCrossBtn() {
  if (!HasOpened()) return;
  PlayClick();
  ReturnToLevelScreen();
}

}  // namespace zest
