// The trash bin. The stations do the throwing away; some bins darken as a dish or burnt food goes in.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/sound_source.h"
#include "stations/common/station.h"

namespace zest {

class TrashBin : public Station {
 public:
  using Station::Station;

  Ref<SoundSource> deleteSfx;

  /// Plays the clip, unless the bin is making a sound already.
  void playSfx(std::string clip);
};

/// Darkens while a dish or a piece of food is close to it, as when one is on its way in.
class TintingTrashBin : public TrashBin {
 public:
  /// What it watches for, on whatever bears these tags when it looks.
  static constexpr std::string_view kDishTag = "servingPlate", kFoodTag = "ingredient";
  static constexpr float kRestaurantReach = 1;

  /// `reach` is in world units.
  explicit TintingTrashBin(int restaurant, float reach = kRestaurantReach)
      : TrashBin(restaurant), reach(reach) {}

  bool isCloseEnoughToTrashbin = false;

 private:
  /// The last dish or, if there is any, the last piece of food decides.
  void OnFrame() override;

  const float reach;
};

using TrashBinController_0 = OfRestaurant<TrashBin, 0>;
using TrashBinController_1 = OfRestaurant<TrashBin, 1>;
using TrashBinController_2 = OfRestaurant<TrashBin, 2>;
using TrashBinController_3 = OfRestaurant<TintingTrashBin, 3>;
using TrashBinController_4 = OfRestaurant<TrashBin, 4>;
using TrashBinController_5 = OfRestaurant<TrashBin, 5>;
using TrashBinController_7 = OfRestaurant<TintingTrashBin, 7>;
using TrashBinController_8 = OfRestaurant<TintingTrashBin, 8>;

}  // namespace zest
