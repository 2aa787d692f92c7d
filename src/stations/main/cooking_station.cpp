/*
 * Takes one item of food from raw to cooked to burnt on a single running timer. BeginCooking picks
 * the dials, sets the times and starts two routines that wait for boosters; OnFrame then advances
 * the timer and calls BecomeCooked and, later, Burn. BecomeCooked enables the CookedItem beside
 * it, which ends the cycle through TurnOff. A permanent station begins in OnEnable and is reused,
 * while a CookingItem begins in OnStart and is destroyed when taken out.
 */
#include "stations/main/cooking_station.h"

#include <map>
#include <optional>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "level/level_controller.h"
#include "level/tutorial/level_tutorial.h"
#include "stations/main/cooked_item.h"

namespace zest {

/// What sets one restaurant's cooking apart.
struct CookingRules {
  MaterialNames cookedMat;
  MaterialNames burnedMat;
  Sound cookingSound = Sound::CookingFryer;
  Sound burnSound = Sound::BurnFryer;
  std::optional<Sound> readySound;  ///< With none, cooked food falls silent.
  float burnSeconds = 7;
  ByCourse<TutorialStep> waitingStep{3, 8};
  Bounce bounce = kSmallBounce;
  bool staysActive = false;  ///< Off, the food's object is only unseen.
  /// Its four ovens use both courses' dials, two of each, and a message spares cooked food for good.
  bool isOvenBank = false;
  // For items that are objects:
  ByCourse<bool> restsWhenCooked{};
  ByCourse<bool> showsCookwareWhenCooked{};
  // Acts through DisableMyAnimator, so it affects starters only.
  bool restsWhenInstant = false;
};

namespace {

constexpr int kOvensInARow = 2;

// The keys match the restaurants that have a cooking station; at() throws for others, such as 3.
const CookingRules& RulesOf(int restaurant) {
  static const std::map<int, CookingRules> kRules = {
      {0, {.cookedMat = {"BC", "SC"}, .burnedMat = {"BPB", "SB"}}},
      {1, {.cookedMat = {"TMC", "NC"}, .burnedMat = {"TMB", "NB"}}},
      {2,
       {.cookedMat = {"FC", "CC"},
        .burnedMat = {"FB", "CB"},
        .cookingSound = Sound::CookingBurner,
        .burnSound = Sound::BurnBurner,
        .staysActive = true}},
      {4,
       {.cookedMat = {"CC", "NC"},
        .burnedMat = {"CB", "NBOB"},
        .cookingSound = Sound::CookingBoiler,
        .burnSound = Sound::BurnOven,
        .waitingStep = {2, 7}}},
      {5, {.cookedMat = {"WPPC", "PBKC"}, .burnedMat = {"WPPB", "PBKB"}, .bounce = kMediumBounce}},
      {6,
       {.cookedMat = {"HBC", "HBC"},
        .burnedMat = {"HBB", "HBB"},
        .cookingSound = Sound::OvenTimer,
        .burnSound = Sound::BurnOven,
        .readySound = Sound::OvenReady,
        .burnSeconds = 15,
        .waitingStep = {4, kNoStep},
        .staysActive = true,
        .isOvenBank = true}},
      {7,
       {.cookedMat = {"ChickenCooked", "SkewereCooked"},
        .burnedMat = {"ChickenBurned", "SkewereBurned"},
        .cookingSound = Sound::CookingBurner,
        .burnSound = Sound::BurnBurner,
        .bounce = kLargeBounce,
        .restsWhenCooked = {true, false}}},
      {8,
       {.cookedMat = {"DonutCooked", "WaffleCooked"},
        .burnedMat = {"DonutBurned", "WaffleBurned"},
        .waitingStep = {3, kNoStep},
        .bounce = kLargeBounce,
        .showsCookwareWhenCooked = {false, true},
        .restsWhenInstant = true}},
  };
  return kRules.at(restaurant);
}

}  // namespace

// The rules are looked up twice because burningTime is declared before `rules` and so is
// initialised first; reading `rules` for it would use an unbound reference.
CookingStation::CookingStation(int restaurant)
    : Station(restaurant), burningTime(RulesOf(restaurant).burnSeconds), rules(RulesOf(restaurant)) {}

void CookingStation::TurnOn(Picture raw) {
  sprite().picture = raw;
  sprite().SetEnabled(true);
  SetEnabled(true);
  object().SetActive(true);
}

// Where staysActive is set, the object remains active and only its sprite and this component go
// off.
void CookingStation::TurnOff() {
  sprite().SetEnabled(false);
  StopSfx();
  SetEnabled(false);
  object().SetActive(rules.staysActive);
}

void CookingStation::DisableMyAnimator() {
  if (dishID == kRawStarter) Animate(object(), false);
}

void CookingStation::OnEnable() {
  // The last cooking may have left a booster's or the tutorial's value here. The reset must come
  // before BeginCooking, which may replace it again.
  burningTime = rules.burnSeconds;
  BeginCooking(dishID);
}

// Leaves the station clean for its next use. Without stopping the routines, a booster wait from
// this cooking could change the times of the next one. Clearing the flags also means that
// isDishCooked is false again once the food has left.
void CookingStation::OnDisable() {
  StopAllRoutines();
  bars.Hide();
  for (const Ref<Object> effect : {oil, cookingPartical, burningPartical}) SetActive(effect, false);
  isDishCooking = isDishCooked = isDishBurned = false;
}

void CookingStation::BeginCooking(int barsDishID) {
  InitiallizeBarImages(barsDishID);
  PlaySfx(rules.cookingSound);
  SetActive(oil, true);
  SetActive(cookingPartical, true);
  // The time follows dishID, the food itself; barsDishID has a say only in which dials are used.
  cookingTime = dishID == kRawStarter ? GameData::AptzrPrepTime : GameData::MainPreprTime;
  if (LevelTutorial::isTutorialActive) burningTime = kTutorialBurnSeconds;
  currentTimer = 0;
  isDishCooking = true;
  Start(WaitForBurningBooster());
  Start(WaitForFastCookBooster());
}

// Reads ActiveStoveID once, as cooking begins, so it must already name this cookware by then.
void CookingStation::InitiallizeBarImages(int barsDishID) {
  const int slot = Prefs::GetInt(SharedPreferences::ActiveStoveID);
  if (rules.isOvenBank) {
    // The four ovens are numbered straight through, two to a row of dials: slot 1 gives row
    // kRawMain and dial 1, slot 2 gives row kRawMain + 1 and dial 0.
    bars.Find(kRawMain + slot / kOvensInARow, slot % kOvensInARow);
  } else {
    bars.Find(barsDishID, slot);
  }
}

Routine CookingStation::WaitForBurningBooster() {
  co_await Until([] { return Prefs::Flag(SharedPreferences::isBurnResistSelected); });
  // OnFrame compares against burningTime on each frame, so this also helps food that is already
  // cooked but not yet burnt.
  burningTime = kBurnProofSeconds;
  bars.RedImage.Hide();
}

Routine CookingStation::WaitForFastCookBooster() {
  co_await Until([] { return Prefs::Flag(SharedPreferences::isFastCookingSelected); });
  if (rules.restsWhenInstant) DisableMyAnimator();
  // The timer is left alone; the next frame simply finds the shorter time reached and calls
  // BecomeCooked.
  cookingTime = kInstantCookingSeconds;
  bars.GreenImage.Hide();
}

// The timer counts from the start of cooking and is not reset when the food is done, so burning is
// due at the sum of both times. With a cookingTime of 5 and a burningTime of 7, food is cooked at
// 5 seconds and burnt at 12. Once the game is finished the timer stands still. Cooking and burning
// take separate branches, so they fall on different frames even after a long one.
void CookingStation::OnFrame() {
  if (MainGameController::gameIsFinished) {
    StopSfx();
  } else {
    currentTimer += Time::Delta();
    RunCookingTimer();
    if (isDishCooked) RunBurningTimer();
  }
  if (!isDishCooked) {
    if (currentTimer >= cookingTime) BecomeCooked();
  } else if (!isDishBurned && currentTimer >= cookingTime + burningTime && !LevelTutorial::isTutorialActive) {
    // Food does not burn during the tutorial, however long the player takes.
    Burn();
  }
}

void CookingStation::RunCookingTimer() { bars.GreenImage.Run(cookingTime); }

void CookingStation::RunBurningTimer() {
  if (!LevelTutorial::isTutorialActive) {
    bars.RedImage.Run(burningTime);
  } else if (rules.isOvenBank) {
    burningTime = kTutorialBurnSeconds;
  }
}

void CookingStation::BecomeCooked() {
  Log::Info("dish cooked");
  isDishCooking = false;
  isDishCooked = true;
  sprite().picture = Material(rules.cookedMat[CourseOf(dishID)]);
  LevelTutorial::Advance({rules.waitingStep[CourseOf(dishID)]});
  if (rules.readySound) {
    PlaySfx(*rules.readySound);
  } else {
    StopSfx();
  }
  // From here on the food answers taps; until now its CookedItem was off.
  object().Get<CookedItem>()->SetEnabled(true);
  rules.bounce.Play(object());
}

// isDishCooked is left true, so the CookedItem still accepts taps and sees from isDishBurned that
// the food is to be thrown away.
void CookingStation::Burn() {
  Log::Info("dish burned");
  isDishBurned = true;
  sprite().picture = Material(rules.burnedMat[CourseOf(dishID)]);
  SetActive(cookingPartical, false);
  SetActive(burningPartical, true);
  PlaySfx(rules.burnSound);
  rules.bounce.Play(object());
  ReportBurntDish(object().name());
  if (rules.isOvenBank) LevelTutorial::ReportBurntDish(object().parent()->name());
}

// dishID must be known before BeginCooking, which chooses the cooking time by it. The row of dials
// comes from ActiveDishID instead of the name.
void CookingItem::OnStart() {
  dishID = KindOfItem(object());
  BeginCooking(Prefs::GetInt(SharedPreferences::ActiveDishID));
}

void CookingItem::BecomeCooked() {
  CookingStation::BecomeCooked();
  if (rules.restsWhenCooked[CourseOf(dishID)]) Animate(object(), false);
  if (rules.showsCookwareWhenCooked[CourseOf(dishID)]) ShowPicture(*object().parent(), true);
}

// Replaces the base version altogether: the cookware gets its own picture back, and the food is
// destroyed because its object serves a single cooking.
void CookingItem::TurnOff() {
  ShowPicture(*object().parent(), true);
  object().SetActive(false);
  object().Destroy();
}

}  // namespace zest
