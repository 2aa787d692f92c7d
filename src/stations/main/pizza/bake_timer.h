// The time that a pizza or lasagne spends in its oven: it bakes under a green dial, then burns under a red
// one.
#pragma once

#include "stations/common/timer_bar.h"
#include "stations/main/pizza/pizza_dishes.h"

namespace zest {

/// It sits beside the slot, which enables it for as long as the dish is in an oven.
class IngredientsCookHandler_3 : public Station {
 public:
  IngredientsCookHandler_3() : Station(Pizza::kRestaurant) {}

  bool isDishCooking = false;
  bool isDishCooked = false;  ///< Stays true after it burns.
  bool isDishBurned = false;

  void InitiallizeBarImages();
  void RunCookingTimer();
  void RunBurningTimer();
  /// Puts the dials away and switches itself off.
  void StopTimer();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void AdvanceTimer();
  void ApplyBoosters();
  void FinishBaking();
  void Burn();

  float cookingTime = 0;
  float burningTime = 0;
  float currentTimer = 0;
  bool isFastCooking_B = false;
  bool isBurnProf_B = false;
  CookingBars bars;
};

}  // namespace zest
