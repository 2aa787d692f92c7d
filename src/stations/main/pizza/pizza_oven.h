// An oven that holds one dish, and flickers while it does.
#pragma once

#include <vector>

#include "stations/main/cookware.h"
#include "stations/main/pizza/pizza_dishes.h"

namespace zest {

/// An object whose name starts with "3" or contains "4" is an oven, and its first child is its light.
class CookingWareHandler_3 : public Cookware {
 public:
  CookingWareHandler_3() : Cookware(Pizza::kRestaurant) {}

  std::vector<Picture> lightAnimSprites;
  float framesPerSecond = 0;
  float bakeOvenRate = 0.5f;  ///< Seconds between two changes of the light.

 private:
  void OnStart() override;
  void OnFrame() override;

  bool isOvenCookingWare = false;
  Ref<Sprite> spriteRenderer;
  Picture emptyOvenSprite;
  bool startOven = true;  ///< The next change of the light is due.
};

}  // namespace zest
