// Pepperoni and olives, which go on a pizza before it is baked, and the sauce, which goes on a baked lasagne.
#pragma once

#include "stations/main/dressing.h"
#include "stations/main/pizza/pizza_dishes.h"

namespace zest {

class DressingTapHandler_3 : public DishObjectDressing {
 public:
  DressingTapHandler_3() : DishObjectDressing(Pizza::kRestaurant) {}

 private:
  void OnPress() override;
  bool Fits(const Object& place) const override;
  void Dress(Object& place) override;
};

}  // namespace zest
