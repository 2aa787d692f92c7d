// The lessons of most restaurants: the main dish, the starter and the side order, each on the level that
// brings it. The stations move the steps on.
#pragma once

#include <array>

#include "data/of_restaurant.h"
#include "level/level_controller.h"
#include "level/tutorial/level_tutorial.h"

namespace zest {

struct DishLessons;

class DishTutorial : public LevelTutorial {
 public:
  explicit DishTutorial(int restaurant);

  // What the pointer points at. The bins are numbered in the order in which a dish needs them.
  Ref<Object> main1, main2, mBurner, mPlate;
  Ref<Object> apatizer1, apatizer2, aBurner, aPlate;
  Ref<Object> sideDish;
  std::array<Vec3, kSeatCount> CustomerPos{};

  void onChalkButton() override;

 private:
  void OnStart() override;
  Routine StartTutorial();
  std::string GetTutMessageAndPosition() override;
  /// The seat of the last customer who wants a main dish, or else the first seat.
  static int EnableCustomerPointer();
  Routine StopPointingOnceServed();

  const DishLessons& lessons;
};

using TutorialRes00 = OfRestaurant<DishTutorial, 0>;
using TutorialRes01 = OfRestaurant<DishTutorial, 1>;
using TutorialRes02 = OfRestaurant<DishTutorial, 2>;
using TutorialRes04 = OfRestaurant<DishTutorial, 4>;
using TutorialRes05 = OfRestaurant<DishTutorial, 5>;
using TutorialRes07 = OfRestaurant<DishTutorial, 7>;
using TutorialRes08 = OfRestaurant<DishTutorial, 8>;

}  // namespace zest
