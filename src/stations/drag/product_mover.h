// An ingredient in the hand. Let go over the server's plate it joins the stack there; anywhere else it is
// gone.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"

namespace zest {

class ProductMover : public Component {
 public:
  static constexpr float minDeliveryDistance = 1;

  int factoryID = 0;
  bool canGetDragged = true;
  bool isFinished = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  bool IsOverPlate() const;
  void TintPlate(bool dark) const;
  void Drop();
  void JoinStack();

  Ref<Object> serverPlate;
};

/// What a finished product is made of, for whoever builds or inspects a scene.
class ProductManager : public Component {
 public:
  int totalIngredients = 0;
  std::vector<int> ingredientsIDs;
};

}  // namespace zest
