/*
 * Guides the player through the opening level step by step and, on later levels, shows a message
 * for one new feature at a time, with the wording and behaviour taken from kScript. OnStart picks
 * the guided day or a feature; SetSimilerLines then flags the step, clears the old message and
 * places the new one, and EnableAll makes it visible. Answers come in through onChalkButton,
 * directly or by way of OnSubjectTapped. The game is held in two separate ways: by the time scale,
 * which DisableAll restores except at kPauseBoosters, and by StopTimeAndPatience, which DisableAll
 * does not touch.
 */
#include "level/tutorial/first_restaurant_tutorial.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/io/tap_target.h"
#include "level/boosters/booster.h"
#include "level/level_controller.h"
#include "level/popups/pause_manager.h"
#include "progression/levels/new_level_popup.h"
#include "stations/main/cooked_item.h"
#include "stations/main/ingredient_bin.h"

namespace zest {
namespace {

using T = TutorialRes06;
namespace Keys = SharedPreferences;

constexpr float kWelcomeDelay = 0.5f, kFeatureDelay = 1, kStopDelay = 1, kPausePopupSeconds = 0.9f;
constexpr int kBoostersGiven = 2;

/// What the player does about a message.
enum class Answer {
  kCook,    ///< Taps the station.
  kWatch,   ///< Nothing.
  kButton,  ///< Presses the message's button.
  kEither,  ///< Presses it, or taps what the message is about.
};

// Rows are found by id, so their order does not matter. A null subject points at nothing, except
// that ShowFirstBurnDishTutorial fills in the stove for kBurnt while the game runs.
struct StepScript {
  int id;
  std::string_view text;
  Answer answer;
  Ref<Object> T::*subject = nullptr;
  Vec2 panel{0.5f, 0.5f};
  bool darkens = true;
};

using enum Answer;

// clang-format off
constexpr StepScript kScript[] = {
    {T::kWelcome, "Welcome as Corvane! This is your first day and a chance to make a great first impression "
                  "with your cooking skills!", kButton},
    {T::kFirstCustomers, "Your first customers are here! Serve them your Chicken Nuggets!",
     kButton, nullptr, {0.5f, 0.5f}, false},
    {T::kFry, "Tap on the Nugget Patty to Fry them.", kCook, &T::buns},
    {T::kWait, "Wait until it changes color.", kWatch, &T::oven1},
    {T::kPlateUp, "Tap on the Nugget patties to shift them to the platter before they burn.", kCook, &T::oven1},
    {T::kDress, "Tap on the Peas to dress your Nuggets with something healthy.", kCook, &T::hamfill},
    {T::kServeDish, "Ta-da! Your Chicken Nuggets are ready! Tap to serve warm!", kCook, &T::plate1},
    {T::kServeDrink, "Tap on the chilled slush to serve alongside the main course!",
     kCook, &T::drink1, {0.7f, 0.6f}},
    {T::kPraise, "Hurrah! You were Amazing in Level 01...", kButton},
    {T::kWantMore, "Your customers will want more, as you progress, to stay Happy.",
     kButton, nullptr, {0.4f, 0.4f}},
    {T::kSalad, "Fill up the Chicken Nuggets with Salad.", kEither, &T::chickenFill, {0.4f, 0.4f}},
    {T::kDishesTarget, "Serve this number of dishes to beat the Target.", kEither, &T::goalObj, {0.4f, 0.2f}},
    {T::kFries, "Your Customers need Different Flavors. Serve the Chicken Nuggets with French Fries!",
     kEither, &T::cheez, {0.4f, 0.4f}},
    {T::kKetchup, "Add Ketchup in the Chicken Nuggets to make them more Delicious.",
     kEither, &T::salad, {0.4f, 0.4f}},
    {T::kLikesTarget, "Serving before Half Patience Time will Increase the Thumbs ups.", kEither, &T::goalObj},
    {T::kCandies, "Use Candy Booster to Increase Patience of the Customers to Max.",
     kEither, &T::candiesObj, {0.5f, 0.3f}},
    {T::kPopcorn, "Pop-Corn Machine is now Unlocked! Serve This to make Customers Happy.",
     kButton, &T::sideMachine, {0.5f, 0.4f}},
    {T::kUpgrade, "Upgrade Your Kitchen Equipment to serve faster and More customers.",
     kWatch, nullptr, {0.5f, 0.5f}, false},
    {T::kGoal, "You Need to reach the goal before time run out!", kWatch, &T::goalObj, {0.4f, 0.2f}},
    {T::kPause, "Press Pause Button.", kEither, &T::pauseObj, {0.4f, 0.5f}},
    {T::kPauseBoosters, "Choose these boosters in times of need.", kEither, &T::boostersObj, {0.4f, 0.2f}},
    {T::kCupcake, "Using Cupcake will keep customers stand still for a while.",
     kEither, &T::cupcakeObj, {0.5f, 0.3f}},
    {T::kBurnt, "Burned Something? Tap Twice to Trash it!", kEither, nullptr, {0.5f, 0.6f}},
};
// clang-format on

bool IsAmong(int id, std::initializer_list<int> steps) { return std::ranges::find(steps, id) != steps.end(); }

bool IsGameOver() { return Prefs::Flag(Keys::isgameOver); }

}  // namespace

void TutorialRes06::OnStart() {
  DisableAll();
  selectedLevel = NewLevelPopup::resLevel;
  // Started on every level, even one with nothing to teach, so that the time scale is put back
  // when the level ends.
  Start(AwaitLevelEnd());
  if (selectedLevel == 0 && !Prefs::Flag(CompletedKey(restaurant))) {
    PrepareLesson("CD1", {buns, oven1, hamfill, plate1, drink1});
    Start(ShowAfter(kWelcomeDelay, kWelcome));
  } else {
    IntroduceFeature();
  }
}

// The chain shows at most one message, and the earlier branch wins. If a level both asks for
// dishes and brings the fries, the dishes come first; the fries then wait until that same level is
// played again, because isNewAt wants the exact level.
void TutorialRes06::IntroduceFeature() {
  const auto isNewAt = [this](int level, int id) { return selectedLevel == level && !IsDone(id); };
  if (isNewAt(GameData::hamAptzrUnlkLvl, kWantMore)) {
    Start(ShowAfter(kFeatureDelay, kWantMore));
  } else if (GameData::HasTarget("dishes") && !IsDone(kDishesTarget)) {
    ShowThisTutorialWP(kDishesTarget);
  } else if (isNewAt(GameData::hamMainTpngUnlkLvl, kFries)) {
    Start(ShowAfter(kFeatureDelay, kFries));
  } else if (isNewAt(GameData::hamAptzrTpngUnlkLvl, kKetchup)) {
    Start(ShowAfter(kFeatureDelay, kKetchup));
  } else if (Contains(GameData::MainTarget, "likes") && !Prefs::Flag(Keys::isLikesTutCompleted)) {
    ShowThisTutorialWP(kLikesTarget);
  } else if (isNewAt(GameData::ForthBoosterUnlockLevel, kCandies)) {
    // The qualified name is the booster. Plain kCandies means the step number here, since the
    // class's own enumerator hides the other.
    GiveBooster(kCandies, zest::kCandies.stockKey);
  } else if (isNewAt(GameData::hamSideOdrUnlkLvl, kPopcorn)) {
    Start(ShowAfter(kFeatureDelay, kPopcorn));
  } else if (selectedLevel == GameData::FirstBoosterUnlockLevel && !Prefs::Flag(Keys::isPauseTutCompleted)) {
    // This class sets the flag only when the step inside the pause popup is answered, so a lesson
    // broken off before that comes again on this level. ShowPauseTutorial itself does not ask
    // whether a step has been shown.
    Start(ShowPauseTutorial(kPause));
  } else if (isNewAt(GameData::FifthBoosterUnlockLevel, kCupcake)) {
    GiveBooster(kCupcake, zest::kCupcake.stockKey);
  }
}

// The gift comes once: the caller checks the step's flag, and ShowThisTutorialWP sets it. A stock
// of 3 becomes 5 and does not grow when the level is replayed.
void TutorialRes06::GiveBooster(int id, std::string_view stockKey) {
  Prefs::Add(stockKey, kBoostersGiven);
  ShowThisTutorialWP(id);
}

// Locked meanwhile: nuggets put on before their step would be done before the step that waits for them.
Routine TutorialRes06::ShowAfter(float seconds, int id) {
  DisableTouch();
  co_await Seconds(seconds);
  EnableTouch();
  ShowThisTutorial(id);
}

// Stations are locked through their colliders and buttons through takesPresses. Whatever is put in
// ObjectToDisable must have a Collider.
void TutorialRes06::SetTouch(bool on) {
  for (const Ref<Object> station : ObjectToDisable) station->Get<Collider>()->SetEnabled(on);
  for (const Ref<Object> button : AllButtons) button->takesPresses = on;
}

void TutorialRes06::ShowThisTutorial(int id) {
  tutorialID = id;
  // Up to kServeDrink, the step's own flag is not enough to skip it: step 3 is shown again until
  // the day is completed, while step 10 is skipped as soon as it is flagged.
  if (IsDone(id) && (id > kServeDrink || Prefs::Flag(CompletedKey(restaurant)))) return;
  SetSimilerLines();
  EnableAll();
  // Has to follow SetSimilerLines, whose DisableAll sets the scale to 1.
  if (id == kPraise) AfterReal(0, [] { Time::SetScale(0); });
}

void TutorialRes06::ShowThisTutorialWP(int id) {
  tutorialID = id;
  if (IsDone(id)) return;
  SetSimilerLines();
  // The booster steps hold back only the level's time and patience, and their message appears
  // after a delay with touch locked. The others show at once, and the time scale drops to 0 a
  // second later.
  if (IsAmong(id, {kCandies, kCupcake})) {
    Start(PointAtBooster());
  } else {
    EnableAll();
    Start(StopTimer());
  }
}

/// Marks the step as shown, and makes its message ready.
void TutorialRes06::SetSimilerLines() {
  // The caller must have set tutorialID, since it names the flag and the script row. DisableAll
  // sees the new step too, so moving on to kPauseBoosters leaves the time scale alone.
  Prefs::SetFlag(StepKey(restaurant, tutorialID), true);
  DisableAll();
  PlaceMessage(GetTutPositions());
}

std::string TutorialRes06::GetTutPositions() {
  // The bin keeps its state between these steps: off from the welcome until kFry, on for that
  // step, then off again from kWait until kServeDrink. No second portion can be started while the
  // first is being taught.
  if (IsAmong(tutorialID, {kWelcome, kWait})) buns->Get<Bin>()->SetEnabled(false);
  if (IsAmong(tutorialID, {kFry, kServeDrink})) buns->Get<Bin>()->SetEnabled(true);
  if (IsAmong(tutorialID, {kPopcorn, kPause})) MainGameController::StopTimeAndPatience(true);

  const auto* step = std::ranges::find(kScript, tutorialID, &StepScript::id);
  if (step == std::end(kScript)) {
    TutMainPos = kScreenCentre;
    return std::string(kUnknownStepText);
  }
  TutMainPos = Vec3(step->panel, 0);
  // For kSalad this gives a hand, a button and a frame that works as a button; for kWait it gives
  // only the frame.
  cue = {.subject = step->subject ? this->*step->subject : nullptr,
         .hasHand = step->answer != kWatch,
         .hasFrame = tutorialID != kPopcorn,
         .hasButton = step->answer == kButton || step->answer == kEither,
         .frameIsButton = step->answer == kEither,
         .darkness = step->darkens ? 1.0f : 0.0f};
  return std::string(step->text);
}

Routine TutorialRes06::PointAtBooster() {
  MainGameController::StopTimeAndPatience(true);
  DisableTouch();
  co_await Seconds(kFeatureDelay);
  EnableTouch();
  EnableAll();
}

Routine TutorialRes06::StopTimer() {
  co_await Seconds(kStopDelay);
  // Checked again after the delay, because the player may have answered or the level may have
  // ended meanwhile. Stopping time then would leave no message whose answer starts it again.
  Time::SetScale(isTutorialActive && !IsGameOver() ? 0 : 1);
}

Routine TutorialRes06::ShowPauseTutorial(int id) {
  tutorialID = id;
  SetSimilerLines();
  // SetSimilerLines can clear this through DisableAll. It must be true during the wait below, so
  // that finding it false afterwards means the step was ended.
  isTutorialActive = true;
  if (id == kPauseBoosters) {
    stage->RaiseOver(*PauseManager::Instance->pausePopUp);
    // Waits in real time, because the game is paused at this step.
    co_await RealSeconds(kPausePopupSeconds);
  } else {
    co_await EndOfFrame();
  }
  if (isTutorialActive) EnableAll();  // Resuming the game meanwhile has ended the step.
}

void TutorialRes06::ShowFirstBurnDishTutorial(std::string_view stoveName) {
  if (Prefs::Flag(Keys::FirstDishBurned) || IsGameOver()) return;
  Prefs::SetFlag(Keys::FirstDishBurned, true);
  tutorialID = kBurnt;
  std::string text = GetTutPositions();
  for (const Ref<Object> oven : {oven1, oven2, oven3, oven4}) {
    // Belongs between the two calls: GetTutPositions writes a whole new cue without a subject, and
    // PlaceMessage hands the cue on. If no stove's name matches, the message points at nothing.
    if (Contains(stoveName, oven->name())) cue.subject = oven;
  }
  PlaceMessage(std::move(text));
  EnableAll();
  Start(StopTimer());
}

// The step in the pause popup leaves the game paused.
void TutorialRes06::DisableAll() {
  // The base method clears isTutorialActive, so the value is kept here and put back. For the same
  // reason, the answer to kPauseBoosters clears it before calling DisableAll.
  const bool staysActive = isTutorialActive && tutorialID == kPauseBoosters;
  if (tutorialID != kPauseBoosters) Time::SetScale(1);
  LevelTutorial::DisableAll();
  isTutorialActive = staysActive;
  stage->Lower();
}

void TutorialRes06::onChalkButton() {
  switch (tutorialID) {
    case kWelcome:
    case kFirstCustomers:
    case kWantMore: return ShowThisTutorial(tutorialID + 1);
    case kPraise:
    case kSalad:
    case kDishesTarget:
    case kPopcorn: return DisableAll();
    case kFries:
    case kKetchup: return HideBlackImgOfToppings();
    case kLikesTarget: Prefs::SetFlag(Keys::isLikesTutCompleted, true); return DisableAll();
    case kCandies:
    // Releases what PointAtBooster stopped; DisableAll alone would leave the level's time and
    // patience standing.
    case kCupcake: MainGameController::StopTimeAndPatience(false); return DisableAll();
    case kPause:
      PauseManager::Instance->PauseGameForTutorial();
      Start(ShowPauseTutorial(kPauseBoosters));
      return;
    case kPauseBoosters:
      isTutorialActive = false;
      MainGameController::StopTimeAndPatience(false);
      Prefs::SetFlag(Keys::isPauseTutCompleted, true);
      return DisableAll();
    case kBurnt: MainGameController::Instance->SetCustomerCreation(); return DisableAll();
    default: return;  // The other steps end by what the player does.
  }
}

// A player who taps twice, as told, must see the burnt dish go: the tap that ends the message is the first.
void TutorialRes06::OnSubjectTapped() {
  // Looked up before onChalkButton ends the step. At any other step it stays null, and the tap
  // counts only as the answer.
  CookedItem* burnt = tutorialID == kBurnt && cue.subject ? cue.subject->GetBelow<CookedItem>() : nullptr;
  onChalkButton();
  if (burnt && burnt->object().IsActive()) burnt->PlaceCorrectOrder();
}

void TutorialRes06::DisableGameWinMsg() {
  if (IsAmong(tutorialID, {kWelcome, kFirstCustomers, kPraise, kWantMore, kLikesTarget})) onChalkButton();
}

void TutorialRes06::HideBlackImgOfToppings() {
  DisableAll();
  Time::SetScale(1);
}

Routine TutorialRes06::AwaitLevelEnd() {
  co_await Until(IsGameOver);
  HideLastMessageOnLevelComplete();
}

void TutorialRes06::HideLastMessageOnLevelComplete() {
  // The first burnt dish can also be the one that loses the level.
  if (IsAmong(tutorialID, {kServeDrink, kFries, kKetchup, kBurnt})) DisableAll();
  // Runs for the steps not listed above as well, so a message that stopped time cannot leave it
  // stopped after the level.
  Time::SetScale(1);
}

}  // namespace zest
