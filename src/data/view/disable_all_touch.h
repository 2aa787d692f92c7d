// Switches a screen's input off for good, once the player is on the way out of it.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace zest {

class DisableAllTouch : public Component {
 public:
  std::vector<Ref<Object>> ObjectToDisable;  ///< All their components are disabled.
  std::vector<Ref<Object>> AllButtons;       ///< Empty entries are allowed.

  void DisableTouch();
};

}  // namespace zest
