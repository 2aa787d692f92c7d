// Pans, fryers and ovens: each holds one item at a time.
#pragma once

#include "engine/motion/animator.h"
#include "stations/common/station.h"

namespace zest {

class Cookware : public Station {
 public:
  using Station::Station;

  bool isCookingWareEmpty = true;
};

using CookingWareHandler_0 = OfRestaurant<Cookware, 0>;
using CookingWareHandler_1 = OfRestaurant<Cookware, 1>;
using CookingWareHandler_2 = OfRestaurant<Cookware, 2>;
using CookingWareHandler_4 = OfRestaurant<Cookware, 4>;
using CookingWareHandler_5 = OfRestaurant<Cookware, 5>;
using CookingWareHandler_6 = OfRestaurant<Cookware, 6>;
using CookingWareHandler_7 = OfRestaurant<Cookware, 7>;
using CookingWareHandler_8 = OfRestaurant<Cookware, 8>;

/// The heater under a pair of ovens, which glows while either is in use.
class OvenHeaterControl_6 : public Component {
 public:
  Ref<Cookware> oven1;
  Ref<Cookware> oven2;

 private:
  void OnCreate() override { bakingAnim = object().Get<Animator>(); }
  void OnFrame() override {
    const auto isBusy = [](const Cookware& oven) { return oven.IsLive() && !oven.isCookingWareEmpty; };
    if (oven1->IsLive()) bakingAnim->SetEnabled(isBusy(*oven1) || isBusy(*oven2));
  }

  Ref<Animator> bakingAnim;
};

}  // namespace zest
