// The padlocks over the plates and cookware that kitchen upgrades have yet to unlock.
#pragma once

#include <vector>

#include "stations/common/station.h"

namespace zest {

/// Shows the unlocked plates when the level starts, and hides their covers.
class LockedPlates : public Station {
 public:
  using Station::Station;

  /// The main dish's plates, then the starter's.
  std::vector<Ref<Object>> readyP;
  std::vector<Ref<Object>> LockedP;

 private:
  void OnStart() override;
  void Unlock(int first, int count);
  virtual void Uncover(int index) { SetActive(LockedP.at(index), false); }
};

/// The same, sitting on each cover, which knows its plate by its own name: "LockedP1" to "LockedP6".
class PlateCover : public LockedPlates {
 public:
  using LockedPlates::LockedPlates;

 private:
  void Uncover(int index) override;
};

using LockedPlatesScript_0 = OfRestaurant<LockedPlates, 0>;
using LockedPlatesScript_1 = OfRestaurant<LockedPlates, 1>;
using LockedPlatesScript_2 = OfRestaurant<LockedPlates, 2>;
using LockedPlatesScript_3 = OfRestaurant<LockedPlates, 3>;
using LockedPlatesScript_4 = OfRestaurant<LockedPlates, 4>;
using LockedPlatesScript_5 = OfRestaurant<LockedPlates, 5>;
using LockedPlatesScript_6 = OfRestaurant<LockedPlates, 6>;
using LockedPlatesScript_7 = OfRestaurant<PlateCover, 7>;
using LockedPlatesScript_8 = OfRestaurant<PlateCover, 8>;

/// A cover that goes if its cookware is switched on when the level starts.
class LockedStove : public Component {
 public:
  Ref<Object> OriginalStove;

 protected:
  void OnStart() override {
    if (OriginalStove->IsActive()) object().SetActive(false);
  }
};

/// One that goes whenever its cookware is switched on.
class LockedStoveForSeafoodRestaurant : public LockedStove {
 private:
  void OnFrame() override { OnStart(); }
};

}  // namespace zest
