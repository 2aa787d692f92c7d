// On a level's description: the key, shining over the star dish that earns it.
#pragma once

#include "engine/basics.h"

namespace zest {

/// Its object has the children "Dish01", "Dish02" and "Dish03", for one, two and three stars.
class MedalDishes : public Component {
 public:
  Ref<Object> medalIcon;
  Ref<Object> rays;

 private:
  void OnEnable() override;
  Routine ShowKeyOverItsDish();

  int requiredStars = 0;
  Ref<Object> Dish01, Dish02, Dish03;
};

}  // namespace zest
