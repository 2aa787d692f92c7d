// Shows the picture of the restaurant that the player is in.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"

namespace zest {

class NewBGsetting : public Component {
 public:
  Ref<Image> BgIMage;
  std::vector<Picture> RestaurantImages;  ///< By position in the unlock order.

 private:
  void OnEnable() override;
};

}  // namespace zest
