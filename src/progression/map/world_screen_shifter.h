// Scrolls the map to a restaurant.
#pragma once

#include <array>

#include "engine/basics.h"

namespace zest {

class ScrollView;

class WorldScreenShifter : public Component {
 public:
  static inline Static<Ref<WorldScreenShifter>> instance;

  Ref<ScrollView> world;
  // Scroll positions, by position in the unlock order.
  std::array<float, 9> sliderPoints{0.353f, 0, 0.057f, 0.39f, 0.551f, 0.801f, 1, 0.5f, 0.5f};
  std::array<float, 9> vSliderPoints{0.089f, 0.467f, 0.865f, 0.486f, 0.904f, 0.077f, 0.724f, 0.5f, 0.5f};

  void SetSliderPosition(int resIndex);

 private:
  void OnCreate() override;
};

}  // namespace zest
