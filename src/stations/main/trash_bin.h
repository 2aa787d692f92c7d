// The trash bin. The stations do the throwing away; some bins darken when something is held over them.
#pragma once

#include <string>
#include <vector>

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

class TintingTrashBin : public TrashBin {
 public:
  using TrashBin::TrashBin;

  bool isCloseEnoughToTrashbin = false;

 protected:
  /// Finds the objects tagged "servingPlate" and "ingredient".
  void LookUp();
  /// The last plate or, if there is any, the last ingredient decides.
  void Tint(float reach);

 private:
  void OnStart() override { LookUp(); }
  void OnFrame() override;

  std::vector<Ref<Object>> plates;
  std::vector<Ref<Object>> ingredients;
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
