/*
 * Runs a restaurant's lessons for its main dish, starter and side order from tables: DishLessons
 * holds the texts and peculiarities of each restaurant, and a Pointings table names the object
 * that each step points at. OnStart picks at most one lesson by the chosen level and the saved
 * flags. For each step, the base class's ShowThisTutorial asks GetTutMessageAndPosition for the
 * text, which also sets the panel's position and the cue. Steps count from 1 and the arrays from
 * 0, so lookups subtract one.
 */
#include "level/tutorial/dish_tutorial.h"

#include <map>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "level/customer/customer_controller.h"
#include "progression/levels/new_level_popup.h"

namespace zest {
namespace {

// Steps 1 to 5 teach the main dish, 6 to 10 the starter and 11 the side order. The order of both
// Pointings tables and of the texts depends on these numbers.
constexpr int kFirstMainStep = 1, kServeMainStep = 5, kFirstStarterStep = 6, kServeStarterStep = 10;
constexpr int kSideOrderStep = 11;

// A pointer to a member lets one constant table serve every DishTutorial, each with its own
// objects. A step that waits shows its subject without the hand, as there is nothing to tap yet.
struct Pointing {
  Ref<Object> DishTutorial::*target;
  bool waits = false;
};

/// From step 1.
using Pointings = std::array<Pointing, kSideOrderStep>;
using T = DishTutorial;

// clang-format off
constexpr Pointings kPartFirst{{
    {&T::main1},     {&T::main2},     {&T::mBurner, true}, {&T::mBurner}, {&T::mPlate},
    {&T::apatizer1}, {&T::apatizer2}, {&T::aBurner, true}, {&T::aBurner}, {&T::aPlate},
    {&T::sideDish}}};
// Here the food goes on the burner first and the second part is laid on the plate at step 4,
// whereas kPartFirst has the cooking start at step 2, after the first part.
constexpr Pointings kCookedFirst{{
    {&T::main1},     {&T::mBurner, true}, {&T::mBurner}, {&T::main2},     {&T::mPlate},
    {&T::apatizer1}, {&T::aBurner, true}, {&T::aBurner}, {&T::apatizer2}, {&T::aPlate},
    {&T::sideDish}}};
// clang-format on

}  // namespace

/// What sets one restaurant's lessons apart.
struct DishLessons {
  std::array<std::string_view, kSideOrderStep> texts;  ///< From step 1; empty for a step that it lacks.
  Pointings pointings = kPartFirst;
  Vec3 panel{0.3f, 0.5f, 0};
  // At the step that serves the main dish:
  bool pointsAtCustomer = false;
  // If false, the serving step has no button and onChalkButton ignores it, so the lesson is not
  // marked as completed there.
  bool buttonEndsLesson = true;
  float darkness = 1;

  // The range is tested before the array is read. A restaurant that lists only five texts, such as
  // 8, leaves the other six empty, so it has neither a starter lesson nor a side order lesson.
  bool Has(int step) const { return step >= 1 && step <= std::ssize(texts) && !texts[step - 1].empty(); }
  /// A dish that has no part to lay on its plate starts a step later.
  int FirstFrom(int step) const { return Has(step) ? step : step + 1; }
};

namespace {

constexpr std::string_view kCooking = "Its Cooking! Wait until its cooked";
constexpr std::string_view kCooked = "Tap to Get Your Dish Ready!";
constexpr std::string_view kServe = "Hurry! Give this to customer and save the time";

// The map is built once and lasts until the program ends, so the reference that DishTutorial keeps
// stays valid. A restaurant without an entry, such as 3, makes at() throw; a new one needs its row
// here before its tutorial can be constructed.
const DishLessons& LessonsOf(int restaurant) {
  // clang-format off
  static const std::map<int, DishLessons> kLessons = {
      {0, {.texts = {"", "Tap the Veggies to Cook!", kCooking, kCooked, kServe,
                     "Tap on the Sauce to put it on the plate.",
                     "Tap on the Dumplings to cook it.",
                     "Wait until the Dumplings are cooked and is ready to be served.",
                     "Tap the freshly cooked Dumplings meat to put i inside the ham.",
                     "Now Serve the delicious Dumplings.",
                     "Let's serve Rolls as side order now."},
           .pointsAtCustomer = true}},
      {1, {.texts = {"Tap to place Salad on Plate First!", "Tap the Fish to Cook!", kCooking, kCooked, kServe,
                     "Tap to place Salad on Plate First!",
                     "Tap on the Shrimps to fry them.",
                     "Wait until the shrimps are ready to be eaten.",
                     "Tap the freshly Cooked shrimps to plate them out.",
                     "Now serve the dish.",
                     "Serve shells as side dish to your lovely customers."},
           .buttonEndsLesson = false}},
      {2, {.texts = {"Tap the Bun First!", "Tap the Petty to Cook!", kCooking, kCooked, kServe,
                     "Tap the Bun First!",
                     "Now tap HotDog to cook it.",
                     "Wait until the HotDog is Cooked.",
                     "Tap the Cooked HotDog.",
                     "Now serve the Customer at will.",
                     "Serve this Spicy Curl Fries."},
           .panel = {0.45f, 0.5f, 0},
           .pointsAtCustomer = true}},
      {4, {.texts = {"Tap on Beef Stack to cook.",
                     "Let it cook Nice and Tasty.",
                     "Tap on this cooked beef steak so we can furnish it on a plate.",
                     "Broccoli with beef steak is a must tap here.",
                     "Hurry! Give this to customer and save the time.",
                     "Tap on the Chicken to grill it.",
                     "Wait until it is grilled.",
                     "Tap to dish out the grilled Chicken",
                     "Tap to add a touch of Capsicum to our Chicken",
                     "Now Serve the Chicken to hungry customers.",
                     "Tap here to fry some yummy fries and serve as side order."},
           .pointings = kCookedFirst,
           .buttonEndsLesson = false,
           .darkness = 0.4f}},
      {5, {.texts = {"Tap the Plate First!", "Tap the Samosa to Fry!", "Its Frying! Wait until its fried ",
                     kCooked, kServe,
                     "Tap on Pavbhaji bun.",
                     "Tap on these veggies to cook them.",
                     "Wait until the veggies are cooked.",
                     "Tap the cooked veggies to stuff them inside the Pavbhaji bun.",
                     "Now Serve the spicy PavBhaji to your customers.",
                     "Traditional Sweet as a side dish is a real treat. Serve now!"}}},
      {7, {.texts = {"", "Tap the pour Choco-Mixture in the Jug!", "Its Shaking! Wait until its Done",
                     "Tap to Make it Ready to be Served!", kServe,
                     "", "Tap on the Ice-Cream Mixture meat.",
                     "Wait until the Ice-Curls are ready.",
                     "Tap to put Ready Ice-Curls inside the Empty-Cup.",
                     "Now serve these Ice-Curls.",
                     "Side dish Ice-Lollies are my favorite, let's serve them.!"}}},
      {8, {.texts = {"Bring Out the box For Donuts!", "Lets Fry the yumest Donut!",
                     "Its Frying wait until its Ready!", "New Take out the Fryed Donut!", kServe},
           .panel = {0.2f, 0.6f, 0},
           .pointsAtCustomer = true}},
  };
  // clang-format on
  return kLessons.at(restaurant);
}

}  // namespace

DishTutorial::DishTutorial(int restaurant) : LevelTutorial(restaurant), lessons(LessonsOf(restaurant)) {}

void DishTutorial::OnStart() {
  // A lesson is due only on the level that brings the dish, if the restaurant has a text for the
  // lesson's last step and that step is not flagged yet. Restaurant 8 has no step 10 or 11, so
  // neither lesson is ever due there.
  const auto isDue = [this](int level, int lastStep) {
    return NewLevelPopup::resLevel == level && lessons.Has(lastStep) &&
           !Prefs::Flag(StepKey(restaurant, lastStep));
  };
  if (NewLevelPopup::resLevel == 0 && !Prefs::Flag(CompletedKey(restaurant))) {
    PrepareLesson("M", {main1, main2, mBurner, mPlate});
    Start(StartTutorial());
  } else if (isDue(GameData::aptzrUnlkLvl, kServeStarterStep)) {
    PrepareLesson("A", {apatizer1, apatizer2, aBurner, aPlate});
    // Restaurant 7 has no text for step 6, so its starter lesson begins at step 7.
    ShowThisTutorial(lessons.FirstFrom(kFirstStarterStep));
  } else if (isDue(GameData::sideOdrUnlkLvl, kSideOrderStep)) {
    ShowThisTutorial(kSideOrderStep);
  }
}

Routine DishTutorial::StartTutorial() {
  isTutorialActive = true;  // Food put on before its step would be done before the step that waits for it.
  co_await EndOfFrame();
  ShowThisTutorial(lessons.FirstFrom(kFirstMainStep));
  co_await StopPointingOnceServed();
}

/// Where the message outlasts the dish, its button is all that is left to tap.
Routine DishTutorial::StopPointingOnceServed() {
  // The first condition ends the wait when the lesson is closed before a dish has been sold.
  co_await Until([] { return !isTutorialActive || Prefs::GetInt(SharedPreferences::SoldDishes) > 0; });
  stage->DropSubject();
}

// The position and the cue are left in members for PlaceMessage, which reads them after this has
// returned the text.
std::string DishTutorial::GetTutMessageAndPosition() {
  TutMainPos = lessons.panel;
  if (!lessons.Has(tutorialID)) return std::string(kUnknownStepText);
  const Pointing& pointing = lessons.pointings[tutorialID - 1];
  // Assigning a whole new cue puts the button, the darkness and the seat back to their defaults,
  // so nothing set for the serving step carries over into a later one.
  cue = {.subject = this->*pointing.target, .hasHand = !pointing.waits};
  if (tutorialID == kServeMainStep) {
    cue.hasButton = lessons.buttonEndsLesson;
    cue.darkness = lessons.darkness;
    if (lessons.pointsAtCustomer) cue.seat = CustomerPos.at(EnableCustomerPointer());
  }
  return std::string(lessons.texts[tutorialID - 1]);
}

// Neither loop stops at a match, so a later customer overwrites an earlier one: if those at seats
// 1 and 3 want a main dish, in that order, the result is 3.
int DishTutorial::EnableCustomerPointer() {
  int seat = 0;
  for (const auto customer : CustomerController::Present()) {
    for (const std::string& code : customer->customerOrder) {
      if (Contains(code, "M")) seat = customer->mySeat;
    }
  }
  return seat;
}

void DishTutorial::onChalkButton() {
  if (tutorialID != kServeMainStep || !lessons.buttonEndsLesson) return;
  // With this flag set, OnStart no longer begins the main dish's lesson. DisableAll then clears
  // isTutorialActive, which also releases StopPointingOnceServed if it is still waiting.
  Prefs::SetFlag(CompletedKey(restaurant), true);
  DisableAll();
}

}  // namespace zest
