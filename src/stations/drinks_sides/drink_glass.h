// A glass that fills by itself and, tapped when full, flies to whoever has waited longest for a drink.
#pragma once

#include <vector>

#include "stations/common/station.h"
#include "stations/common/timer_bar.h"

namespace zest {

class CustomerController;
struct GlassRules;

class DrinkGlass : public Station {
 public:
  explicit DrinkGlass(int restaurant);

  /// The frames of the filling, then the full glass.
  std::vector<Picture> animationSprites;
  Ref<Object> drinkFlow;  ///< The pouring stream, where the frames do not show one.
  TimerBar drinkTimer;
  bool isDrinkReady = false;  ///< Stays true during a flight.

  /// How many frames of filling the restaurant's glasses show.
  static int FillFrames(int restaurant);

 private:
  void OnEnable() override { ResetTimerValues(); }
  void OnStart() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnPress() override;

  void ResetTimerValues();
  void PlayGlassFill();
  Routine StartContinusFill();
  Routine FillGlass();
  Routine CheckGameFinish();
  void ShowNextFrame();
  void BecomeFull();
  void RunDrinkTimer();
  void checkCorrectDrinkPlacement();
  Routine MoveDrinkToCustomer(Ref<CustomerController> customer);
  void FinishFirstDay() const;
  void emptyCup();
  void resetPosition();

  const GlassRules& rules;
  float prepTime = 0;
  float currentTimer = 0;
  int animationIndex = 0;
  bool fillGlass = true;  ///< The next frame is due.
  RoutineId fillTicks = 0;
  Vec3 initialPosition{0};
  Picture emptyCupSprite;
};

using DrinkTapHandler_0 = OfRestaurant<DrinkGlass, 0>;
using DrinkTapHandler_1 = OfRestaurant<DrinkGlass, 1>;
using DrinkTapHandler_2 = OfRestaurant<DrinkGlass, 2>;
using DrinkTapHandler_3 = OfRestaurant<DrinkGlass, 3>;
using DrinkTapHandler_4 = OfRestaurant<DrinkGlass, 4>;
using DrinkTapHandler_5 = OfRestaurant<DrinkGlass, 5>;
using DrinkTapHandler_6 = OfRestaurant<DrinkGlass, 6>;
using DrinkTapHandler_7 = OfRestaurant<DrinkGlass, 7>;
using DrinkTapHandler_8 = OfRestaurant<DrinkGlass, 8>;

}  // namespace zest
