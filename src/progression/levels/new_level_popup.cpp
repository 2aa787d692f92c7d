/*
 * Builds the level list of the selected restaurant each time it is enabled and takes it down when
 * disabled. SetLevelBtns lays out the rows and FillButton dresses each button from its saved
 * state, noting the row of the current level, to which ScrollNow then moves. Separate routines
 * handle the settling and key search, the tutorial and the key flight. A click stores the chosen
 * level in the statics before the description opens.
 */
#include "progression/levels/new_level_popup.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "progression/keys/level_keys.h"
#include "progression/keys/medal_animator.h"
#include "progression/levels/level_button_config.h"
#include "progression/lives/init_script.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"

namespace zest {
namespace {

constexpr int kLockedIcon = 0, kOpenIcon = 1, kCurrentIcon = 2;
constexpr float kSettlingSeconds = 0.68f;
constexpr float kTutorialDelay = 0.7f;
constexpr float kKeyFlightDelay = 0.2f;

// Room above the first row and below the last, in rows.
constexpr float kHeadRoom = 0.08f, kFootRoom = 0.12f;
/// A last row that is full is scrolled to one step short of the end, and must be in view all the same.
constexpr float kFootRoomAfterFullRow = 0.75f;

}  // namespace

void NewLevelPopup::OnEnable() {
  // This static outlives the popup, and DisplayMedalAnim waits for it. A value left from an
  // earlier opening would let the key fly before the list has settled.
  ispopupLoaded = false;
  uLSN = -1;
  restId = ResSceneControler::resID;
  resindex = ResSceneControler::resIndex;
  levelsinRes = GameData::LevelsInRestaurants.at(resindex);
  restuName->text = Prefs::GetString(SharedPreferences::restaurantName.at(restId));
  hUL = Prefs::GetInt(SharedPreferences::HighestLevelUnlocked);
  levelNum = hUL;
  // Done once per save and before SetLevelBtns reads the states; a second pass would wipe the
  // results of won levels.
  if (Prefs::GetInt(SharedPreferences::RestLevelsInitiallyLocked) == 0) {
    Prefs::SetInt(SharedPreferences::RestLevelsInitiallyLocked, 1);
    LockAllLevelsForRestaurants();
  }
  SetLevelBtns();
  ScrollNow();  // Already now, so that the list does not jump once it has settled.
  Start(ShowFirstTut());
  Start(SetScrollerPosition());
  Start(DisplayMedalAnim());
}

void NewLevelPopup::OnDisable() {
  for (const Ref<Object> slab : slabsAreas) {
    if (slab) slab->Destroy();
  }
  // FillButton numbers a button by the size of levelBtns, so the list must be empty before the
  // next opening.
  slabsAreas.clear();
  levelBtns.clear();
  ResSceneControler::isResSelected = false;
}

void NewLevelPopup::LockAllLevelsForRestaurants() {
  // Starts at 1, so the state of the very first level survives.
  for (int level = 1; level < kLevelCount; ++level) {
    const LevelPlace place = PlaceOfLevel(level);
    Prefs::SetInt(LevelStateKey(place.restaurant, place.level), kLevelLocked);
  }
  // The first day is won before the list is ever opened.
  constexpr int kFirst = GameData::FirstRestaurantIndex;
  // The loop has just locked the second level too, so it is opened again if the first one is
  // already won.
  if (Prefs::GetInt(LevelStateKey(kFirst, 0)) > kLevelOpen && Prefs::Flag("Level1Win")) {
    Prefs::SetInt(LevelStateKey(kFirst, 1), kLevelOpen);
  }
}

void NewLevelPopup::SetLevelBtns() {
  Object& shelves = *scrollerView->content;
  // Rounds up: 10 levels in rows of 3 need (10 + 2) / 3 = 4 rows.
  const int slabsNeeded = (levelsinRes + kLevelsInRow - 1) / kLevelsInRow;
  keysHave = 0;
  for (int row = 0; row < slabsNeeded; ++row) {
    Object& slab = Instantiate(levelSlabBarPref, shelves);
    // Places the row in slab heights: row 0 at -0.58, row 1 at -1.58.
    slab.localPosition.y = -(kHeadRoom + static_cast<float>(row) + 0.5f) * slab.size.y;
    slabsAreas.emplace_back(slab);
    for (int column = 0; column < kLevelsInRow; ++column) {
      Object& button = slab.Child(column);
      // FillButton adds each button it fills, so the size is the index of the next one. With 10
      // levels, the fourth row keeps one button and switches two off.
      button.SetActive(std::ssize(levelBtns) < levelsinRes);
      if (button.IsSwitchedOn()) FillButton(*button.Get<LevelButtonConfig>());
    }
  }
  const float footRoom = levelsinRes % kLevelsInRow == 0 ? kFootRoomAfterFullRow : kFootRoom;
  // Nine levels fill 3 rows and give 0.08 + 3 + 0.75 = 3.83 slab heights; ten give 0.08 + 4 + 0.12
  // = 4.2. Calling front() needs at least one row, so a restaurant must have a level.
  shelves.size.y = (kHeadRoom + static_cast<float>(slabsNeeded) + footRoom) * slabsAreas.front()->size.y;

  if (restId == GameData::FirstRestaurantIndex && TutorialLevelScreen::Instance) {
    TutorialLevelScreen::Instance->secondLevelObj = levelBtns.at(1)->object();
  }
  SetFindKeyBtn();
}

void NewLevelPopup::FillButton(LevelButtonConfig& button) {
  const int level = static_cast<int>(levelBtns.size());
  levelBtns.emplace_back(button);
  button.object().SetName(fmt::format("Level{}", level + 1));
  // If the restaurant's first global level is 20, its third button gets levelIndex 22 but shows
  // the number 3.
  button.levelIndex = FirstLevelAt(resindex) + level;
  button.slabNumber = level / kLevelsInRow;
  button.m_anim = object().Get<MedalAnimator>();
  button.levelBtn->onClick = Call(*this, &NewLevelPopup::SelectedLevel, button.levelIndex);

  // A level whose state was never saved counts as locked.
  const int stars = Prefs::GetInt(LevelStateKey(restId, level), kLevelLocked);
  const bool isCurrent = stars == kLevelOpen && button.levelIndex == hUL;
  button.Highlight(isCurrent);
  if (isCurrent) uLSN = button.slabNumber;
  if (stars < kLevelOpen) {
    button.LockThisBtn(levelStateIcons[kLockedIcon]);
    return;
  }
  button.UnlockThisBtn(levelStateIcons[isCurrent ? kCurrentIcon : kOpenIcon], level + 1, stars);
  // UnlockThisBtn has just refreshed isKeyMissing, so the count must follow it. Locked buttons
  // have returned above and add nothing.
  if (!button.isKeyMissing) ++keysHave;
}

void NewLevelPopup::SetFindKeyBtn() { findBtnTxt->text = fmt::format("{}/{}", keysHave, levelsinRes); }

void NewLevelPopup::ScrollNow() {
  // While a search is pending, its own row is the one to scroll to, so the usual position is left
  // alone.
  if (Prefs::Flag(SharedPreferences::FindKeyPressed)) return;
  const int slabsSteps = levelsinRes / kLevelsInRow;
  // Row 0 gives 1. With 10 levels there are 3 steps, and row 3 gives 0; with 9 levels the last row
  // is 2 and gives about 0.33. Without a highlighted row the position is 0.
  scrollerView->SetVerticalPosition(uLSN < 0 ? 0
                                             : 1 - static_cast<float>(uLSN) / static_cast<float>(slabsSteps));
}

Routine NewLevelPopup::SetScrollerPosition() {
  co_await Seconds(kSettlingSeconds);
  ispopupLoaded = true;
  ScrollNow();
  // Begins only after the settling time, so a search requested before the list opened waits for
  // it.
  co_await FindMissingKey();
}

Routine NewLevelPopup::FindMissingKey() {
  while (true) {
    co_await Until([] { return Prefs::Flag(SharedPreferences::FindKeyPressed); });
    // Lowered before ScrollNow, which would otherwise return without moving.
    Prefs::SetFlag(SharedPreferences::FindKeyPressed, false);
    // The buttons are in level order, so this finds the lowest one. Locked buttons keep
    // isKeyMissing at false, but an open level that is not yet won can match.
    const auto missing = std::ranges::find_if(levelBtns, [](auto button) { return button->isKeyMissing; });
    if (missing == levelBtns.end()) continue;
    uLSN = (*missing)->slabNumber;
    (*missing)->Highlight(true);
    ScrollNow();
  }
}

Routine NewLevelPopup::ShowFirstTut() {
  co_await Seconds(kTutorialDelay);
  const bool secondLevelWaits = Prefs::GetInt(LevelStateKey(GameData::FirstRestaurantIndex, 1)) == kLevelOpen;
  // Tested after the delay, because the list may have been closed or a level description opened in
  // the meantime.
  const bool inView = !IsClosing() && !levelDescpPopup->IsActive();
  if (secondLevelWaits && inView && !TutorialLevelScreen::HasSeen(TutorialLevelScreen::kSecondLevel)) {
    TutorialLevelScreen::Instance->ShowThisTutorial(TutorialLevelScreen::kSecondLevel);
  }
}

Routine NewLevelPopup::DisplayMedalAnim() {
  co_await Until([] { return ispopupLoaded && MedalAnimator::isMovementAvailable; });
  co_await RealSeconds(kKeyFlightDelay);
  object().Get<MedalAnimator>()->SetInitialSettings();
  MedalAnimator::moveTobar = true;
}

void NewLevelPopup::SelectedLevel(int currentLevel) {
  PlayClick();
  Log::Error("the selected currunt level is: {}", currentLevel);
  // The play count carries on only when the last won level is chosen again; another choice
  // restarts it at 0.
  if (Prefs::GetInt(SharedPreferences::LastWonLevel) != currentLevel) {
    Prefs::SetInt(SharedPreferences::C_LevelPlayCount, 0);
  }
  levelNum = currentLevel;
  resLevel = GetLevelIndex(currentLevel);
  // The lock is tested before the lives, so a locked level does not bring up the popup for missing
  // lives.
  if (Prefs::GetInt(LevelStateKey(restId, resLevel)) == kLevelLocked) {
    Log::Info("level is locked");
  } else if (InitScript::Instance->GetLife() <= 0) {
    Instantiate("NoLifePopup", *object().parent());
  } else {
    levelDescpPopup->SetActive(true);
  }
}

int NewLevelPopup::GetLevelIndex(int level) const { return level - FirstLevelAt(resindex); }

void NewLevelPopup::FindBtnPressed() {
  PlayClick();
  // Only raises the flag; FindMissingKey, waiting in its loop, does the search.
  Prefs::SetFlag(SharedPreferences::FindKeyPressed, true);
}

void NewLevelPopup::CloseThisPopup() {
  PlayClick();
  HideThisPopup();
}

}  // namespace zest
