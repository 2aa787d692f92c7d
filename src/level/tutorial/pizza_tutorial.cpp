/*
 * Teaches two dishes step by step and three toppings with one message each, all looked up in
 * constant tables. OnStart picks the lesson from the level and the saved flags. A dish lesson
 * shows its first message at once and moves on as callers ask Pass; a topping lesson is merely
 * armed, and its message comes from the routine that AwaitCustomer starts. The static flags tell
 * callers which lesson runs. They outlive the scene, so creation, destruction and DisableAll clear
 * them.
 */
#include "level/tutorial/pizza_tutorial.h"

#include <algorithm>
#include <array>

#include "data/game_data.h"
#include "data/menu_rules.h"
#include "data/shared_preferences.h"
#include "level/customer/customer_controller.h"
#include "progression/levels/new_level_popup.h"

namespace zest {
namespace {

using Target = Ref<Object> TutorialRes03::*;

// Steps 1 to 6 teach the pizza and 7 to 13 the lasagne, so the last constant is also the size of
// kSteps.
constexpr int kFirstPizzaStep = 1, kServePizzaStep = 6, kLasagneGreetingStep = 7, kServeLasagneStep = 13;
// The number of a saved flag, not of a message. It shares its numbering with the stepKey values 0,
// 1 and 2 of the topping lessons, so a new lesson needs a number that is not taken.
constexpr int kLasagneKey = 5;
constexpr Vec3 kUpperPanel{0.4f, 0.6f, 0}, kLowerPanel{0.3f, 0.3f, 0};
constexpr Vec3 kUnknownToppingPanel{0.7f, 0.3f, 0};
constexpr float kCustomerSearchSeconds = 0.5f, kSeatCheckSeconds = 0.2f;

// The target is a pointer to a member, which lets the table be constant and still find the object
// of whichever tutorial is alive.
struct Step {
  std::string_view text;
  Target target;
  bool waits = false;
};

/// From step 1.
constexpr std::array<Step, kServeLasagneStep> kSteps = {{
    {"Tap Pizza Dough First!", &TutorialRes03::main1},
    {"Apply Toppings to Pizza!", &TutorialRes03::main2},
    {"Move Pizza to Oven!", &TutorialRes03::mPlate},
    {"Wait Until Pizza is Baked Completely", &TutorialRes03::mBurner, true},
    {"Tap Pizza and Place it on Tray!", &TutorialRes03::mBurner},
    {"Serve Customer", &TutorialRes03::mPlate},
    {"Lets Serve this Customer Cheeze Lasagnea.!", nullptr},
    {"Tap on Raw Lasagnea!", &TutorialRes03::appatizer1},
    {"Add Cheeesse Cheese Topping on it.", &TutorialRes03::appatizer2},
    {"Tap to move it in oven.", &TutorialRes03::aPlate},
    {"Wait Until its Baked.", &TutorialRes03::aBurner, true},
    {"Here its Ready tap it to take out of oven.", &TutorialRes03::aBurner},
    {"Now Serve this to make customer happy.", &TutorialRes03::aPlate},
}};

// Dressing, message and saved flag are numbered separately: the sauce for the lasagne is dressing
// 3, message 1 and flag 0.
struct ToppingLesson {
  int dressingID;
  int messageID;
  int stepKey;
  int level;
  Static<bool>* armed;
  Vec3 panel;
  Step message;
};

const std::array<ToppingLesson, 3> kToppingLessons = {{
    {1,
     8,
     1,
     GameData::mainTpng1UnlkLvl,
     &TutorialRes03::isMainDressing1Tut,
     kLowerPanel,
     {"This Customer Likes Peperoni, Tap To add this on pizza before baking!", &TutorialRes03::md1}},
    {2,
     9,
     2,
     GameData::mainTpng2UnlkLvl,
     &TutorialRes03::isMainDressing2Tut,
     kLowerPanel,
     {"Tap here To add Olives topping on pizza before cook.!", &TutorialRes03::md2}},
    {3,
     1,
     0,
     GameData::aptzrTpngUnlkLvl,
     &TutorialRes03::isLasagneaTut,
     kUpperPanel,
     {"Add this Spicy Sause ove the Lasagnia to Serve this Customer.", &TutorialRes03::ad1}},
}};

// Null when no topping is armed. The result points into the constant table, so it stays valid
// after the lesson is disarmed.
const ToppingLesson* ArmedLesson() {
  const auto lesson =
      std::ranges::find_if(kToppingLessons, [](const auto& one) { return one.armed->value(); });
  return lesson == kToppingLessons.end() ? nullptr : &*lesson;
}

void Disarm() {
  TutorialRes03::ismainTut = false;
  for (const ToppingLesson& lesson : kToppingLessons) *lesson.armed = false;
}

}  // namespace

// Without a dish lesson the answer is yes before Advance is even asked, so a topping message does
// not block stations here.
bool TutorialRes03::Pass(int step) { return !ismainTut || Advance({step}); }

void TutorialRes03::FinishDishLesson() {
  if (!ismainTut) return;
  // IsAt has to be asked before Hide takes the message down. A dish served at another step ends
  // the lesson without saving a flag, so OnStart can teach it again.
  if (IsAt(kServePizzaStep)) Prefs::SetFlag(CompletedKey(Instance->restaurant), true);
  if (IsAt(kServeLasagneStep)) Prefs::SetFlag(StepKey(Instance->restaurant, kLasagneKey), true);
  Hide();
}

void TutorialRes03::AwaitCustomer() {
  if (auto* tutorial = dynamic_cast<TutorialRes03*>(Instance.get()))
    tutorial->Start(tutorial->IsCustomerOnSeat());
}

bool TutorialRes03::PassTopping(int dressingID) {
  const ToppingLesson* lesson = ArmedLesson();
  if (!lesson) return true;
  // Another dressing passes while the first or the third lesson is armed, but not during the
  // second: with dressing 2 awaited, dressing 1 is refused.
  if (lesson->dressingID != dressingID) return !isMainDressing2Tut;
  // Put on too early, it would leave the message asking for a topping that no dish can take.
  if (!isTutorialActive) return false;
  Prefs::SetFlag(SharedPreferences::isPatienceFreezed, false);
  // Saved at the tap, so the lesson counts as done even if the dish is never served.
  Prefs::SetFlag(StepKey(Instance->restaurant, lesson->stepKey), true);
  Hide();
  return true;
}

void TutorialRes03::OnCreate() {
  LevelTutorial::OnCreate();
  Disarm();
}

void TutorialRes03::OnDestroy() {
  LevelTutorial::OnDestroy();
  Disarm();
}

void TutorialRes03::OnStart() {
  // Has to come first: it clears the lesson flags and the timer flag that the branches below set.
  DisableAll();
  const int level = NewLevelPopup::resLevel;
  if (level == 0 && !Prefs::Flag(CompletedKey(restaurant))) {
    PrepareLesson("M", {main1, main2, mBurner, mPlate});
    return StartDishLesson(kFirstPizzaStep);
  }
  if (level == GameData::aptzrUnlkLvl && !Prefs::Flag(StepKey(restaurant, kLasagneKey))) {
    PrepareLesson("A", {appatizer1, appatizer2, aBurner, aPlate});
    return StartDishLesson(kLasagneGreetingStep);
  }
  for (const ToppingLesson& lesson : kToppingLessons) {
    if (level != lesson.level || Prefs::Flag(StepKey(restaurant, lesson.stepKey))) continue;
    PrepareLesson(NewItemAt(restaurant, level).value().code, {mPlate, aPlate});
    *lesson.armed = true;
    tutDressingid = lesson.messageID;
    // Clock and patience stand still from arming on, since the message may be a long time coming.
    // PassTopping releases the patience.
    Prefs::SetFlag(SharedPreferences::isPatienceFreezed, true);
    Prefs::SetFlag(SharedPreferences::isTimerStopped, true);
  }
}

void TutorialRes03::StartDishLesson(int step) {
  Prefs::SetFlag(SharedPreferences::isTimerStopped, true);
  ismainTut = true;
  ShowThisTutorial(step);
}

void TutorialRes03::ShowThisTutorial(int id) {
  tutorialID = id;
  // The text is fetched first, which also sets the cue and TutMainPos for tutorialID, so the id
  // must be stored before this.
  PlaceMessage(GetTutorialMessageAndPositions());
  EnableAll();
}

void TutorialRes03::ShowDressingTutorial(int tutid) {
  tutDressingid = tutid;
  PlaceMessage(GetDressingMessageAndPositions());
  EnableAll();
}

void TutorialRes03::DisableAll() {
  LevelTutorial::DisableAll();
  Disarm();
  // A message that is still waiting for its customer must not appear after its lesson has ended.
  StopAllRoutines();
  Prefs::SetFlag(SharedPreferences::isTimerStopped, false);
}

void TutorialRes03::onChalkButton() { Advance({kLasagneGreetingStep}); }

// Looks for customers every half second, then every 0.2 seconds for a seated one. Should everybody
// leave in between, the second loop simply goes on, as none_of holds for an empty list.
Routine TutorialRes03::IsCustomerOnSeat() {
  do {
    co_await Seconds(kCustomerSearchSeconds);
  } while (CustomerController::Present().empty());
  const auto isSeated = [](Ref<CustomerController> customer) { return customer->isOnSeat; };
  while (std::ranges::none_of(CustomerController::Present(), isSeated)) co_await Seconds(kSeatCheckSeconds);
  ShowDressingTutorial(tutDressingid);
}

std::string TutorialRes03::GetTutorialMessageAndPositions() {
  TutMainPos = kUpperPanel;
  if (tutorialID < kFirstPizzaStep || tutorialID > kServeLasagneStep) return std::string(kUnknownStepText);
  // Step 9 reads entry 8, the cheese, and points at appatizer2.
  const Step& step = kSteps[tutorialID - kFirstPizzaStep];
  // Step 7 has no target but a button, the one onChalkButton answers. Steps 4 and 11 wait for the
  // oven and show no hand.
  cue = {.subject = step.target ? this->*step.target : nullptr,
         .hasHand = !step.waits,
         .hasButton = tutorialID == kLasagneGreetingStep};
  return std::string(step.text);
}

std::string TutorialRes03::GetDressingMessageAndPositions() {
  TutMainPos = kUnknownToppingPanel;
  // Searched by message number, not by dressing: 8 finds the first entry. An unknown number keeps
  // the panel set above.
  const auto lesson = std::ranges::find(kToppingLessons, tutDressingid, &ToppingLesson::messageID);
  if (lesson == kToppingLessons.end()) return std::string(kUnknownStepText);
  TutMainPos = lesson->panel;
  cue = {.subject = this->*lesson->message.target};
  return std::string(lesson->message.text);
}

}  // namespace zest
