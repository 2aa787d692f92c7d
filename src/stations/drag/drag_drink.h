// A glass that fills by itself and, once it is full, is dragged to a customer.
#pragma once

#include <array>
#include <string>

#include "engine/draw/sprite.h"

namespace zest {

class CustomerController;

/// Its object is tagged "drink" and has a Sprite that shows the empty glass.
class DrinksPrepHandler : public Component {
 public:
  float prepTime = 5;
  std::array<Picture, 6> animationSprites;  ///< Five of filling, of which the last two repeat; then full.
  bool isDrinkReady = false;
  bool isDrinkDragged = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine FillGlass();
  void BecomeFull();
  void checkPlayerTouch();
  void followInputPosition();
  void checkCorrectDrinkPlacement();
  void TakeAnswer();
  void emptyCup();
  void resetPosition() { object().SetPosition(initialPosition); }

  float currentTimer = 0;
  Vec3 initialPosition{0};
  std::string initialTag;
  Ref<CustomerController> servedCustomer;  ///< While their answer is awaited.
  Ref<Sprite> spriteRenderer;
  Picture emptyCupSprite;
};

}  // namespace zest
