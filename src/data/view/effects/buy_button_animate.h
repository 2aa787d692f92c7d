// A buy button that throbs to catch the eye.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// Its full size is whatever it has when it is enabled, so it suits a popup that is made anew each time: one
/// that is hidden while it is small comes back smaller.
class BuyButtonAnimate : public Component {
 private:
  void OnEnable() override;
  Routine startAnim();

  Vec3 originalSize{1};
};

}  // namespace zest
