/*
 * Teaches the game in single messages, on the map and in the level description. ShowTutorial picks
 * the step due when the map opens and ShowLevelSelectTut the one for the chosen level; both lead
 * to Begin, which stores the step in tutorialID, prepares the scene and starts Reveal. The
 * player's answer reaches onChalkButton, which records the step, clears the screen and carries out
 * its action, often by starting the next step. What has been learned is kept in the preferences,
 * so it outlasts the scene.
 */
#include "progression/map/tutorial_level_screen.h"

#include "engine/draw/label.h"
#include "engine/widgets/scroll_view.h"
#include "level/boosters/booster_panels.h"
#include "progression/description/select_level_popup.h"
#include "progression/keys/level_keys.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/world_partical_handler.h"
#include "progression/map/world_screen_shifter.h"
#include "progression/upgrades/kitchen_upgrade_items.h"

namespace zest {
namespace {

using Tutorial = TutorialLevelScreen;
using namespace SharedPreferences;

constexpr float kReadingSeconds = 0.5f;
constexpr int kFirstLevelWithChallenges = 5;
constexpr int kBoostersGiven = 2;

/// By booster, as are their steps.
constexpr std::array kBoosterLevels{GameData::FirstBoosterUnlockLevel, GameData::SecondBoosterUnlockLevel,
                                    GameData::ThirdBoosterUnlockLevel};

struct TargetLesson {
  const char* target;
  Tutorial::Step step;
};
// The order is the order of teaching: ExplainNewTarget takes the first entry that the level has
// and the player has not seen.
constexpr TargetLesson kTargetLessons[] = {
    {"coins", Tutorial::kCoinTarget},  {"nlc", Tutorial::kNoLostCustomerTarget},
    {"likes", Tutorial::kLikesTarget}, {"trash", Tutorial::kNoTrashTarget},
    {"burn", Tutorial::kNoBurnTarget}, {"dishes", Tutorial::kDishesTarget}};

// Relies on the booster steps being consecutive, as do the sums that turn a booster's index into
// its step and back.
bool IsBoosterStep(int id) {
  return id >= Tutorial::kBurnProofBooster && id <= Tutorial::kDoubleCreditBooster;
}
bool IsUpgradeStep(int id) { return id >= Tutorial::kUpgradeButton && id <= Tutorial::kFreeUpgrade; }

/// Takes the step that the map opens with off the list of those that are due.
std::optional<Tutorial::Step> TakeDueStep(bool kitchenIsOpen) {
  // Despite its name, the flag is set once the welcome has been taken, so an unset flag means a
  // first visit.
  if (!Prefs::Flag(FirstTimeOnLevelScreen) && Prefs::Flag(canShowWelcomeMessage)) {
    Prefs::SetFlag(FirstTimeOnLevelScreen, true);
    return Tutorial::kWelcome;
  }
  if (Prefs::Flag(CanShowFirstMedalMissingTutorial)) {
    Prefs::SetFlag(CanShowFirstMedalMissingTutorial, false);
    return Tutorial::kMissedKey;
  }
  // Behind an open kitchen screen the step is not taken off, so it stays due for a later visit.
  if (Prefs::Flag(canShowLifeTutorial) && !kitchenIsOpen) {
    Prefs::SetFlag(canShowLifeTutorial, false);
    return Tutorial::kLostLife;
  }
  // Not cleared here but when the player answers, in ActOnMap, so the step stays due until then.
  if (Prefs::Flag(canShowMedalTutorial) && !Tutorial::HasSeen(Tutorial::kTooFewKeys))
    return Tutorial::kTooFewKeys;
  return std::nullopt;
}

}  // namespace

// The step's number is part of the saved key, so renumbering the steps would attach old progress
// to the wrong lessons.
bool TutorialLevelScreen::HasSeen(int id) { return Prefs::Flag(Key("TutLevelScreen", id)); }
void TutorialLevelScreen::MarkSeen(int id) { Prefs::SetFlag(Key("TutLevelScreen", id), true); }

void TutorialLevelScreen::OnCreate() {
  Instance = Ref(this);
  DisableAll();
  // A static that may still be set from an earlier visit left in the middle of the lesson.
  isAchievTutorialActive = false;
}

void TutorialLevelScreen::OnStart() {
  lUR = LatestUnlockedRestaurant();
  latestResObj = ResSceneControler::Instance->restaurants.at(lUR);
  Start(ShowTutorial());
}

Routine TutorialLevelScreen::ShowTutorial() {
  // Lets the other components finish their OnStart, so that the look at KitchenUpgradeScreen sees
  // what they have opened.
  co_await EndOfFrame();
  if (const auto step = TakeDueStep(KitchenUpgradeScreen && KitchenUpgradeScreen->IsActive())) {
    // A lesson and the special offer are not to compete for the same visit.
    Prefs::SetFlag(canShowSpecialOffer, false);
    ShowThisTutorial(*step);
  } else if (Prefs::GetInt(HighestLevelUnlocked) >= kFirstLevelWithChallenges &&
             !Prefs::Holds(CanShowChallengeTut, "false") && !HasSeen(kChallenge)) {
    co_await ShowChallengeWhenInView();
  }
}

Routine TutorialLevelScreen::ShowChallengeWhenInView() {
  Log::Info("going for chalange tut");
  // The button may appear late, as it waits for a confirmed clock. An active tapGuard means that
  // another step is on, and this one must not replace it.
  co_await Until([this] {
    return challengeBtn->IsActive() && !tapGuard->IsActive() &&
           !WorldParticalHandler::instance->IsAnyPopupEnable();
  });
  Log::Info("showing tut after this");
  ShowThisTutorial(kChallenge);
}

// Gives at most one lesson for each call: the kitchen upgrade first, then a new booster, and a
// target only if neither applies.
void TutorialLevelScreen::ShowLevelSelectTut() {
  if (!LevelSelectionPopup->IsActive() || mLevelPopup->IsClosing()) return;
  if (NewLevelPopup::levelNum == GameData::RunKitchenUpgradeTutorialAtLevel &&
      !Prefs::Flag(isUpgradeTutCompleted) && !HasSeen(kUpgradeButton)) {
    ShowThisTutorial(kUpgradeButton);
  } else if (!GiveNewBooster()) {
    ExplainNewTarget();
  }
}

bool TutorialLevelScreen::GiveNewBooster() {
  for (int booster = 0; booster < std::ssize(kBoosterLevels); ++booster) {
    // Boosters and steps run in parallel: index 1 pairs the second unlock level with step
    // kBurnProofBooster + 1.
    if (NewLevelPopup::levelNum != kBoosterLevels[booster] || HasSeen(kBurnProofBooster + booster)) continue;
    Prefs::Add(BoosterCount[booster], kBoostersGiven);
    ShowThisTutorial(kBurnProofBooster + booster);
    return true;
  }
  return false;
}

void TutorialLevelScreen::ExplainNewTarget() {
  constexpr std::string_view kKeysExplained = "NoCallDubara";
  // This lesson has its own flag because onChalkButton does not mark kKeysMatter as seen.
  if (Prefs::Flag(MedalImportanceTut) && !Prefs::Flag(kKeysExplained)) {
    Prefs::SetFlag(kKeysExplained, true);
    ShowThisTutorial(kKeysMatter);
    return;
  }
  for (const TargetLesson& lesson : kTargetLessons) {
    // A level with both coins and likes teaches coins first; likes wait for a later call.
    if (!GameData::HasTarget(lesson.target) || HasSeen(lesson.step)) continue;
    ShowThisTutorial(lesson.step);
    return;
  }
}

void TutorialLevelScreen::ShowThisTutorial(int id) {
  // Done before the check, so asking for a step already seen still clears the one on the screen.
  DisableAll();
  if (HasSeen(id)) return;
  if (IsBoosterStep(id)) MarkSeen(id);  // At once, since showing it is what gives the boosters.
  Log::Info("tut id is: {}", id);
  Begin(id);
}

// Goes straight to Begin, so the message appears even if the step is marked as seen.
void TutorialLevelScreen::ShowKitchenMessage() {
  DisableAll();
  Begin(kFreeUpgrade);
}

void TutorialLevelScreen::Begin(int id) {
  tutorialID = id;
  // Raised at once, because the message only comes after WaitTime and taps must not reach the map
  // until then.
  tapGuard->SetActive(true);
  Prepare();
  // A reveal still waiting from the step before would otherwise wake up during this one and set
  // FinishedTyping too early.
  Stop(revealing);
  revealing = Start(Reveal());
}

// Sets the scene before the message appears. What it hides or locks stays so until ReleaseMap,
// which may come only after a later step.
void TutorialLevelScreen::Prepare() {
  const int step = tutorialID;
  if (step == kWelcome || step == kNewRestaurant) resTutBlackLayer->SetActive(true);
  if (step == kWelcome || step == kNewRestaurant || step == kMissedKey || step == kLostLife)
    ShowControls(false);
  if (step == kTooFewKeys || step == kNewRestaurant) worldScrollRect->interactable = false;
  if (step == kFirstRestaurant) {
    WorldScreenShifter::instance->SetSliderPosition(0);  // The welcome has invited the player to scroll away.
    PunchScale(*firstResObj, {0, 0.25f, 0}, 1);
  }
}

Routine TutorialLevelScreen::Reveal() {
  co_await Seconds(WaitTime());
  continueTxtObj->SetActive(false);
  FinishedTyping = false;
  tutMsgText->text = Message();
  PlaceMessageBox();
  PlaceIndicator();
  TutMsgBox->SetActive(true);
  tapGuard->SetActive(true);
  isTutorialActive = true;

  // Both button handlers ignore presses until FinishedTyping is set, so a message cannot be
  // dismissed in its first half second by a stray tap.
  co_await Seconds(kReadingSeconds);
  FinishedTyping = true;
  continueTxtObj->SetActive(tutorialID == kWelcome);
}

void TutorialLevelScreen::DisableAll() {
  TutMsgBox->SetActive(false);
  tutIndicationLayer->SetActive(false);
  tapGuard->SetActive(false);
  isTutorialActive = false;
}

void TutorialLevelScreen::ShowControls(bool shown) {
  // These two steps point at the top bar, so the first entry of the list is left alone.
  const bool explainsTopBar = tutorialID == kMissedKey || tutorialID == kLostLife;
  for (std::size_t index = explainsTopBar ? 1 : 0; index < ObjectsToDisable1.size(); ++index) {
    SetActive(ObjectsToDisable1[index], shown);
  }
}

// Undoes whatever Prepare did for any step, so it can be called without knowing which one locked
// the map.
void TutorialLevelScreen::ReleaseMap() {
  resTutBlackLayer->SetActive(false);
  worldScrollRect->interactable = true;
  ShowControls(true);
}

void TutorialLevelScreen::onTutorialImageButton() {
  if (!FinishedTyping) return;
  if (tutorialID == kFreeUpgrade) {
    // Only the message goes. tutorialID stays kFreeUpgrade and the lesson is not marked, so
    // AwaitsFreeUpgrade still holds.
    DisableAll();
  } else if (tutorialID == kWelcome) {
    MarkSeen(kWelcome);
    ShowThisTutorial(kFirstRestaurant);
  }
}

void TutorialLevelScreen::onChalkButton() {
  if (!FinishedTyping) return;
  // Copied, because the action may start another step and change tutorialID. ActOnLevelDescription
  // must still get the step that was answered.
  const int step = tutorialID;
  // The exceptions are recorded elsewhere: kKeysMatter by its own flag, boosters when shown, and
  // upgrade steps together at the end, so that a lesson broken off halfway starts again from its
  // first step.
  if (step != kKeysMatter && !IsBoosterStep(step) && !IsUpgradeStep(step)) MarkSeen(step);
  DisableAll();
  Log::Info("{} this is tut id", step);
  ActOnMap(step);
  ActOnLevelDescription(step);
}

void TutorialLevelScreen::ActOnMap(int step) {
  ResSceneControler& map = *ResSceneControler::Instance;
  switch (step) {
    case kSecondLevel:
      Prefs::SetFlag(canShowWelcomeMessage, false);
      ReleaseMap();  // Already here, since the player may back out before the steps that follow.
      return map.newLevelPopp->Get<NewLevelPopup>()->SelectedLevel(1);
    case kMissedKey: Log::Info("Add level selection popup opeing code here"); return ReleaseMap();
    // The map stays locked across both life steps and is released when kOutOfLives is answered.
    case kLostLife: return ShowThisTutorial(kOutOfLives);
    case kTimeLimit:
    case kOutOfLives:
    case kNewRestaurant: return ReleaseMap();
    case kTooFewKeys:
      Log::Info("this one is 5th tutorial");
      ReleaseMap();
      Prefs::SetFlag(canShowMedalTutorial, false);
      // lUR was read in OnStart and is the restaurant that the lesson is about, whichever was
      // chosen before.
      return map.SelectRestaurant(lUR);
    case kAchievement:
      Prefs::SetFlag(AchievementTutorial, true);
      isAchievTutorialActive = false;
      return map.ShowAchievementsWindow();
    case kChallenge: return map.OpenChallengePopup();
    default: return;
  }
}

void TutorialLevelScreen::ActOnLevelDescription(int step) {
  switch (step) {
    case kCoinTarget: return ShowThisTutorial(kTimeLimit);
    case kKeysMatter: return ShowThisTutorial(kStarsForKey);
    // Ends the pair begun by kKeysMatter; until then MedalImportanceTut stays set.
    case kStarsForKey: return Prefs::SetFlag(MedalImportanceTut, false);
    case kBurnProofBooster:
    case kFastHandBooster:
    case kDoubleCreditBooster:
      // The names count from 1, so the first booster step selects Booster01 and the third
      // Booster03.
      return LevelSelectionPopup->GetBelow<BoostersControl>()->SelectBooster(
          fmt::format("Booster0{}", step - kBurnProofBooster + 1));
    case kUpgradeButton: ShowThisTutorial(kUpgradeItem); return mLevelPopup->OnUpgradeBtn();
    case kUpgradeItem:
      KitchenUpgradeItems::instance->OnKitchenItemClicked(kMainPlates);
      return ShowThisTutorial(kUpgradeDetails);
    case kUpgradeDetails: return ShowThisTutorial(kFreeUpgrade);
    case kFreeUpgrade: return BuyFreeUpgrade();
    default: return;
  }
}

bool TutorialLevelScreen::AwaitsFreeUpgrade() {
  return Instance && tutorialID == kFreeUpgrade && !Prefs::Flag(isUpgradeTutCompleted);
}

void TutorialLevelScreen::FinishUpgradeLesson() {
  Prefs::SetFlag(isUpgradeTutCompleted, true);
  // Marks the whole range, so finishing early also settles the steps that were never shown.
  for (int step = kUpgradeButton; step <= kFreeUpgrade; ++step) MarkSeen(step);
}

void TutorialLevelScreen::BuyFreeUpgrade() {
  // Recorded before the purchase, so AwaitsFreeUpgrade is already false while OnUpgradeBtn runs.
  FinishUpgradeLesson();
  KitchenUpgradeItems::instance->OnUpgradeBtn();
}

}  // namespace zest
