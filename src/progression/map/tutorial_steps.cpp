// What the map's tutorial says and points at in each step, and where that is put on the screen.
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "progression/map/tutorial_level_screen.h"

namespace zest {
namespace {

using Tutorial = TutorialLevelScreen;

// One row of the tutorial's script. The subject is a pointer to a member rather than an object, so
// the table can be built at compile time and Subject() looks the widget up on the live screen. A
// null subject means that the step points at nothing.
struct StepScript {
  const char* message;  ///< May hold {stars} and {restaurant}.
  Ref<Object> Tutorial::*subject = nullptr;
  float delay = 0.2f;
};

// The row number is the Step value: kTimeLimit is 10, so it takes the eleventh row. Saved games
// hold these numbers, so a new step belongs at the end, just before kStepCount, in both lists.
// Every message passes through fmt, so a literal brace would have to be doubled.
constexpr StepScript kScript[] = {
    {"Hey, It’s your Restaurant Selection Screen, Scroll to Explore.", nullptr, 0.5f},
    {"Let’s go to the Nuggets Restaurant and serve some Delicious Food.", &Tutorial::firstResObj},
    {"Let’s Play Level 02. Your Customers are waiting for their Favourite Chef.", &Tutorial::secondLevelObj,
     0},
    {"Beat your target to Win this level! Always Check it, It may change on every level.",
     &Tutorial::targetObj},
    {"Don’t let any customer Go without Food.", &Tutorial::targetObj},
    {"Serve Customers Fast to Get a Thumbs Up.", &Tutorial::targetObj},
    {"This is your New Target, don’t Trash any Food! It’s a Bad Habit..", &Tutorial::targetObj},
    {"Your new Target is Here! Don’t let any Food Burn.", &Tutorial::targetObj},
    {"Keys are important! Get Key in every level, these will help you to unlock next Restaurants.",
     &Tutorial::Star1Obj},
    {"Your New Target is Unlocked. Achieve it to Win the Level.", &Tutorial::targetObj},
    {"Serve all the Customers within the given Time.", &Tutorial::timerObj},
    {"You missed a Key! Beat the Target to achieve it. This will help you in unlocking next Restaurant(s).",
     &Tutorial::medalBarObj},
    {"Achieve {stars} star on this level to get a Key.", &Tutorial::Star1Obj},
    {"You will Lose a Life if you Fail to Achieve your Win Target. They will Restore Automatically.",
     &Tutorial::lifeBarObj},
    {"Loosing all Lives will require you to wait until at least one life is Restored or buy Lifes with Gems.",
     &Tutorial::lifeBarObj},
    {"You don't have enough Keys to Move Forward, Replay Level to move forward", &Tutorial::medalBarObj},
    {"Congratulations! A new Booster is Unlocked. This will help slow down Food burning time",
     &Tutorial::burnProofObj},
    {"Congratulations You Just Unlocked Fast Hand Booster. This Booster Helps You Make Food Fast.",
     &Tutorial::fastHandObj},
    {"Congratulations You Just Unlocked Double Credit Booster. This Booster Gives you Double Cash.",
     &Tutorial::doubleCreditObj},
    {"Upgrade your Kitchen to Cook with greater Delicacy!", &Tutorial::upgradeBtnObj},
    {"You can Upgrade each item Twice. The first one will be Free.", &Tutorial::kitchenItemObj, 0.7f},
    {"You can See the upgrade details here.", &Tutorial::kitchenInfoArea},
    {"Press Free To get your First Upgrade!", &Tutorial::kitchenBuyObj},
    {"Congratz! You Unlocked a New Restaurant. Lets Go for {restaurant}", &Tutorial::latestResObj},
    {"Congratulations! You Got a reward. Click here to receive it!", &Tutorial::achivementBtnObj},
    {"You have a New Challenge. Tap here to View.", &Tutorial::challengeBtn, 0.5f},
};
// Catches a missing or surplus row, but not two rows that have changed places.
static_assert(std::size(kScript) == Tutorial::kStepCount);

// Takes any number, because tutorialID is -1 until a step has been shown. An id outside the script
// gets a placeholder message, no subject and the default delay. The placeholder is static, so the
// returned reference stays valid.
const StepScript& ScriptOf(int id) {
  static constexpr StepScript kUnknown{"Tutorial"};
  return id >= 0 && id < Tutorial::kStepCount ? kScript[id] : kUnknown;
}

/// In design pixels from the screen's centre.
Rect OnCanvas(const Object& widget) {
  const Rect inWorld = Rect::Around({0, 0}, widget.RectSize()).Transformed(widget.WorldMatrix());
  // The canvas may be anywhere in the world, so its position comes off before the scaling. A
  // widget 2 units to the right of the canvas gets an x of 2 * kPixelsPerUnit.
  return Rect::Around((inWorld.Centre() - Vec2(Scenes::CurrentCanvas().Position())) * kPixelsPerUnit,
                      inWorld.Size() * kPixelsPerUnit);
}

}  // namespace

std::string TutorialLevelScreen::Message() const {
  // The name is looked up for every step, though only the message of kNewRestaurant uses it, so
  // lUR must be a valid index whichever step is shown.
  const std::string restaurant = Prefs::GetString(SharedPreferences::restaurantName.at(lUR));
  // The text is picked at run time, hence fmt::runtime: a misspelt placeholder compiles and fails
  // only when its step is shown. Arguments that a message doesn't mention are ignored.
  return fmt::format(fmt::runtime(ScriptOf(tutorialID).message),
                     fmt::arg("stars", GameData::RequiredStarsForMedal.value()),
                     fmt::arg("restaurant", restaurant));
}

float TutorialLevelScreen::WaitTime() { return ScriptOf(tutorialID).delay; }

Ref<Object> TutorialLevelScreen::Subject() const {
  const auto member = ScriptOf(tutorialID).subject;
  const Ref<Object> subject = member ? this->*member : nullptr;
  // A hidden subject counts as none. The message box then stays at the bottom, the indicator is
  // hidden and no restaurant tap is let through.
  return subject && subject->IsActive() ? subject : nullptr;
}

/// Along the bottom of the screen, or along the top if it would cover its subject there.
void TutorialLevelScreen::PlaceMessageBox() {
  constexpr float kAcross = 50, kFromEdge = 104, kRoomNeeded = 205;
  constexpr float kRightPanel = 280, kAside = -130;  // It keeps off the panel that such a subject belongs to.
  const float bottom = -Screen::CanvasSize().y / 2;
  const Ref<Object> subject = Subject();
  // Heights grow upwards from the centre. On a canvas 720 high the bottom is -360 and the limit
  // -155, so a subject reaching down to -200 sends the box to the top, while one that ends at -100
  // leaves it below.
  const bool inTheWay = subject && OnCanvas(*subject).low.y < bottom + kRoomNeeded;
  const bool besideRightPanel = inTheWay && OnCanvas(*subject).low.x > kRightPanel;
  // The offset is measured from the anchored edge, so it has to change sign at the top to keep the
  // box on the screen.
  TutMsgBox->Anchored(inTheWay ? Anchor::kTop : Anchor::kBottom)
      .At(besideRightPanel ? kAside : kAcross, inTheWay ? -kFromEdge : kFromEdge);
}

void TutorialLevelScreen::PlaceIndicator() {
  const Ref<Object> subject = Subject();
  tutIndicationLayer->SetActive(bool(subject));
  if (!subject) return;
  const Rect area = OnCanvas(*subject);
  // A restaurant stands out against the dusk and takes its own tap, so it needs only the hand.
  const bool framed = !AsksForRestaurant();
  // Without the frame the layer needn't cover its subject, so it shrinks to half the size around
  // the same centre.
  tutIndicationLayer->At(area.Centre()).Sized(framed ? area.Size() : area.Size() / 2.0f);
  tutIndicationLayer->Child(0).SetActive(framed);
  // The layer's button would otherwise answer the tap that LetsThrough() leaves to the restaurant.
  tutIndicationLayer->Get<Button>()->SetEnabled(framed);
}

// Every frame, because the subject may be in a popup that is still springing open.
void TutorialLevelScreen::OnAnimate() {
  if (isTutorialActive) PlaceIndicator();
}

bool TutorialLevelScreen::LetsThrough(Vec3 world) const {
  if (!isTutorialActive) return false;
  // While the player is invited to explore, everything below the life bar's lower edge belongs to
  // the map, so that it can be scrolled.
  if (tutorialID == kWelcome) return world.y * kPixelsPerUnit < OnCanvas(*lifeBarObj).low.y;
  // The order matters: Subject() is null for a missing or hidden restaurant, and must be checked
  // before its button is asked.
  return AsksForRestaurant() && Subject() && Subject()->Get<Button>()->Contains(world);
}

}  // namespace zest
