/*
 * Times one dish in its oven, from raw to baked to burnt. Enabling the component resets the state
 * and starts the clock; each frame then advances the clock and dials, applies the boosters and
 * checks whether the dish is done or burnt. `StopTimer` ends the cycle by disabling the component.
 */
#include "stations/main/pizza/bake_timer.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "level/level_controller.h"
#include "level/tutorial/pizza_tutorial.h"
#include "stations/main/pizza/pizza_slot.h"

namespace zest {
namespace {

constexpr float kBurnSeconds = 5;
constexpr Color kBurntColor{0.5f, 0.5f, 0.5f, 1};
constexpr ByCourse<TutorialStep> kWaitingStep{4, 11};

}  // namespace

void IngredientsCookHandler_3::OnEnable() {
  InitiallizeBarImages();
  PlaySfx(Sound::CookingBurner);
  isDishCooking = true;
  isDishCooked = isDishBurned = false;
  currentTimer = 0;
  cookingTime = GameData::MainPreprTime;  // The lasagne takes as long as the pizza.
  burningTime = kBurnSeconds;
}

void IngredientsCookHandler_3::OnStart() {
  if (LevelTutorial::isTutorialActive) burningTime = kTutorialBurnSeconds;
}

void IngredientsCookHandler_3::InitiallizeBarImages() {
  // The dials are looked up by the dish and stove last stored in preferences, so both must be
  // written before this component is enabled.
  bars.Find(Prefs::GetInt(SharedPreferences::ActiveDishID), Prefs::GetInt(SharedPreferences::ActiveStoveID));
}

void IngredientsCookHandler_3::StopTimer() {
  currentTimer = 0;
  bars.Hide();
  SetEnabled(false);
}

void IngredientsCookHandler_3::OnFrame() {
  if (MainGameController::gameIsFinished) {
    StopSfx();
  } else {
    AdvanceTimer();
  }
  ApplyBoosters();
  if (!isDishCooked) {
    // The fast-cooking booster hides the green dial, so its completion is not waited for.
    if (currentTimer >= cookingTime && (bars.GreenImage.completed || isFastCooking_B)) FinishBaking();
  } else if (!isDishBurned && !LevelTutorial::isTutorialActive) {
    // The clock is not reset when the dish is baked: with a `cookingTime` of 10 and a
    // `burningTime` of 5, it burns at 15 at the earliest.
    if (currentTimer >= cookingTime + burningTime && bars.RedImage.completed && !isBurnProf_B) Burn();
  }
}

void IngredientsCookHandler_3::AdvanceTimer() {
  // The clock stands still while the tutorial waits for a topping.
  if (!TutorialRes03::IsPizzaToppingArmed()) currentTimer += Time::Delta();
  if (!isDishCooked) {
    RunCookingTimer();
  } else if (!isBurnProf_B) {
    RunBurningTimer();
  }
}

void IngredientsCookHandler_3::RunCookingTimer() { bars.GreenImage.Run(cookingTime); }

void IngredientsCookHandler_3::RunBurningTimer() {
  if (!LevelTutorial::isTutorialActive) bars.RedImage.Run(burningTime);
}

// Read every frame, before the checks in `OnFrame`, so a booster chosen during baking takes effect
// at once.
void IngredientsCookHandler_3::ApplyBoosters() {
  if (Prefs::Flag(SharedPreferences::isBurnResistSelected)) {
    isBurnProf_B = true;
    burningTime = kBurnProofSeconds;
    bars.RedImage.Hide();
  }
  if (Prefs::Flag(SharedPreferences::isFastCookingSelected)) {
    isFastCooking_B = true;
    cookingTime = kInstantCookingSeconds;
    bars.GreenImage.Hide();
  }
}

void IngredientsCookHandler_3::FinishBaking() {
  IngredientTapHandler_3& slot = *object().Get<IngredientTapHandler_3>();
  // If the tutorial refuses, `isDishCooked` stays false and the next frame tries again.
  if (!TutorialRes03::Pass(kWaitingStep[slot.course()])) return;
  Log::Info("dish cooked");
  PlaySfx(Sound::OvenReady);
  isDishCooking = false;
  isDishCooked = true;
  slot.ShowBaked();
}

void IngredientsCookHandler_3::Burn() {
  Log::Info("dish burned");
  isDishBurned = true;
  Object& dish = object().Child(0);
  dish.Get<Sprite>()->color = kBurntColor;
  SetActive(dish.FindChild("Smoke"), true);
  PlaySfx(Sound::BurnBurner);
  ReportBurntDish(object().name());
}

}  // namespace zest
