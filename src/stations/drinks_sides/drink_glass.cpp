/*
 * Runs one glass through a cycle of filling, standing full, flying to a customer and starting over
 * empty. OnFrame counts the time and calls BecomeFull when it is up, while the FillGlass routine
 * marks when the next picture is due and ShowNextFrame draws it. A tap on a full glass picks a
 * customer and starts the flight, which ends in emptyCup, where the timers and the ticking begin
 * again. GlassRules holds what differs between restaurants, so the steps themselves are shared.
 */
#include "stations/drinks_sides/drink_glass.h"

#include <array>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/motion/tween.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"
#include "level/tutorial/level_tutorial.h"
#include "stations/common/serving.h"

namespace zest {

/// The frames are shown once in order, then from `loopStart` over and over.
struct FrameLoop {
  // Zero leaves the empty glass's picture in place until the drink is ready.
  int count;
  // With count 4 and loopStart 2 the pictures run 0, 1, 2, 3, 2, 3 and so on.
  int loopStart;
};

/// What sets one restaurant's glass apart.
struct GlassRules {
  FrameLoop frames;
  float flightSeconds = 0.8f;
  float returnSeconds = 0;
  bool hasStartSound = true;
  // Seconds from the start of a filling to the pouring sound.
  float pourDelay = 1.097f;
  Sound pourSound = Sound::DrinkPouringContinus;
  bool showsFlow = false;
  bool animatesAtFixedStep = false;
  bool hasHolder = false;      ///< Its parent is shown with it, and moves while it fills.
  bool keepsFlying = false;    ///< A tap that finds no taker does not call it back from a flight.
  bool barNeverStops = false;  ///< Not for a tutorial, nor for the level's end.
  /// The last step of the guided first day, in the restaurant that has one.
  TutorialStep servingStep = kNoStep;
  bool skipsSpentPatience = false;
};

namespace {

constexpr float kFillGlassRate = 0.25f;

// The index is the restaurant's number; at() throws for one outside 0 to 8.
constexpr std::array<GlassRules, 9> kRules = {{
    {.frames = {0, 0}, .showsFlow = true},
    {.frames = {5, 1}, .pourSound = Sound::DrinkTeaPouring, .barNeverStops = true},
    {.frames = {5, 1}, .flightSeconds = 0.3f, .returnSeconds = 0.01f},
    {.frames = {4, 2},
     .returnSeconds = 0.01f,
     .hasStartSound = false,
     .pourDelay = 0.25f,
     .pourSound = Sound::DrinkTeaPotSound},
    {.frames = {3, 1}},
    {.frames = {2, 0},
     .hasStartSound = false,
     .pourDelay = 0.2f,
     .pourSound = Sound::DrinkTeaPotSound,
     .hasHolder = true,
     .keepsFlying = true},
    {.frames = {4, 1}, .flightSeconds = 0.5f, .servingStep = 8, .skipsSpentPatience = true},
    {.frames = {4, 1}, .animatesAtFixedStep = true, .hasHolder = true},
    {.frames = {4, 1},
     .hasStartSound = false,
     .pourDelay = 0.01f,
     .showsFlow = true,
     .animatesAtFixedStep = true},
}};

bool IsGameOver() { return Prefs::Flag(SharedPreferences::isgameOver); }

}  // namespace

int DrinkGlass::FillFrames(int restaurant) { return kRules.at(restaurant).frames.count; }

DrinkGlass::DrinkGlass(int restaurant) : Station(restaurant), rules(kRules.at(restaurant)) {}

void DrinkGlass::OnStart() {
  prepTime = GameData::DrinkPrepTime;
  initialPosition = object().Position();
  emptyCupSprite = sprite().picture;
  if (rules.hasHolder) ShowPicture(*object().parent(), true);
  PlayGlassFill();
  fillTicks = Start(FillGlass());
  if (rules.barNeverStops) Start(CheckGameFinish());
}

// Leaves the glass's picture and the FillGlass routine alone; emptyCup sees to those.
void DrinkGlass::ResetTimerValues() {
  drinkTimer.Reset();
  fillGlass = true;
  currentTimer = 0;
  animationIndex = 0;
  isDrinkReady = false;
  if (rules.hasHolder) Animate(*object().parent(), true);
}

void DrinkGlass::PlayGlassFill() {
  if (rules.hasStartSound) PlaySfx(Sound::DrinkPouringStart);
  Start(StartContinusFill());
}

Routine DrinkGlass::StartContinusFill() {
  co_await Seconds(rules.pourDelay);
  PlaySfx(rules.pourSound);
}

// Only raises the flag. ShowNextFrame lowers it as it draws, so the pictures keep the same pace
// whether OnFrame or OnFixedStep calls it.
Routine DrinkGlass::FillGlass() {
  while (true) {
    co_await Seconds(kFillGlassRate);
    fillGlass = true;
  }
}

// With barNeverStops, OnFrame does not get to its StopSfx, so this routine silences the glass once
// when the game is over.
Routine DrinkGlass::CheckGameFinish() {
  co_await Until(IsGameOver);
  StopSfx();
}

void DrinkGlass::OnFrame() {
  // The short time stays in prepTime even if the flag is cleared later, as only OnStart loads the
  // normal one.
  if (Prefs::Flag(SharedPreferences::isFastCookingSelected)) prepTime = kInstantCookingSeconds;
  currentTimer += Time::Delta();
  if (!isDrinkReady && currentTimer >= prepTime) {
    BecomeFull();
  } else if (!rules.animatesAtFixedStep) {
    ShowNextFrame();
  }
  if (rules.barNeverStops || !MainGameController::gameIsFinished) {
    RunDrinkTimer();
  } else {
    StopSfx();
  }
}

void DrinkGlass::OnFixedStep() {
  if (rules.animatesAtFixedStep) ShowNextFrame();
}

void DrinkGlass::ShowNextFrame() {
  if (isDrinkReady || !fillGlass || IsGameOver()) return;
  fillGlass = false;
  if (rules.showsFlow) SetActive(drinkFlow, true);
  if (rules.frames.count == 0) return;
  sprite().picture = animationSprites.at(animationIndex);
  if (++animationIndex == rules.frames.count) animationIndex = rules.frames.loopStart;
}

void DrinkGlass::BecomeFull() {
  // The reset clears isDrinkReady as well, so it has to come before the line that sets it.
  if (LevelTutorial::isTutorialActive && !rules.barNeverStops && rules.servingStep == kNoStep)
    ResetTimerValues();
  isDrinkReady = true;
  Log::Info("isDrinkReady: True");
  PlaySfx(Sound::DrinkReady);
  Stop(fillTicks);
  // The full glass is the last picture, so the list may not be empty even where the frame count is
  // 0.
  sprite().picture = animationSprites.back();
  SetActive(drinkFlow, false);
  if (rules.hasHolder) Animate(*object().parent(), false);
}

void DrinkGlass::RunDrinkTimer() {
  if (rules.barNeverStops || !LevelTutorial::isTutorialActive) drinkTimer.Run(prepTime);
}

// While a tutorial runs, a full glass answers only at this restaurant's serving step.
void DrinkGlass::OnPress() {
  if (isDrinkReady && (!LevelTutorial::isTutorialActive || LevelTutorial::IsAt(rules.servingStep)))
    checkCorrectDrinkPlacement();
}

void DrinkGlass::checkCorrectDrinkPlacement() {
  Customers customers = CustomerController::Present();
  if (customers.empty()) {
    Log::Info("No customer");
    return resetPosition();
  }
  PlaySfx(Sound::IngCookedTap);
  if (rules.skipsSpentPatience) {
    std::erase_if(customers, [](Ref<CustomerController> one) { return one->currentCustomerPatience <= 0; });
  }
  if (const Ref<CustomerController> customer = ChooseCustomer(customers, "D")) {
    Log::Info("Drink delivered to customer");
    Start(MoveDrinkToCustomer(customer));
  } else {
    Log::Info("Drink not delivered to customer");
    resetPosition();
  }
}

Routine DrinkGlass::MoveDrinkToCustomer(Ref<CustomerController> customer) {
  MoveTo(object(), customer->ServingPoint(), rules.flightSeconds);
  customer->ReceiveDrinkOrder();  // Paid at take-off, so a customer who leaves meanwhile still counts.
  // MoveTo does not wait for the movement, so this pause of the same length keeps the return from
  // starting before the flight is over.
  co_await Seconds(rules.flightSeconds);
  MoveTo(object(), initialPosition, rules.returnSeconds);
  if (LevelTutorial::IsAt(rules.servingStep)) FinishFirstDay();
  PlayGlassFill();
  emptyCup();
}

void DrinkGlass::FinishFirstDay() const {
  Prefs::SetFlag(LevelTutorial::CompletedKey(restaurant), true);
  Prefs::SetFlag(SharedPreferences::DirectedGamePlay, true);
  LevelTutorial::Hide();
  Prefs::SetFlag(SharedPreferences::isPatienceFreezed, false);
}

// Stopping before starting keeps a single FillGlass running. The reset has already marked a
// picture as due, so the first one appears without waiting a quarter of a second.
void DrinkGlass::emptyCup() {
  Log::Info("emptyCup()");
  sprite().picture = emptyCupSprite;
  ResetTimerValues();
  Stop(fillTicks);
  fillTicks = Start(FillGlass());
}

void DrinkGlass::resetPosition() {
  if (rules.keepsFlying) {
    // Sets the place without a tween, so a running flight carries on; the other branch replaces
    // that flight with one of no length.
    object().SetPosition(initialPosition);
  } else {
    MoveTo(object(), initialPosition, 0);
  }
}

}  // namespace zest
