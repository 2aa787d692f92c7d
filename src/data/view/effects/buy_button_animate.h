// A buy button that throbs to catch the eye.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// Its full size is whatever it has when it is enabled, and it is given that size back when it is disabled,
/// so a button on a tab that is left or a popup that is hidden comes back whole.
class BuyButtonAnimate : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine startAnim();

  Vec3 originalSize{1};
};

}  // namespace zest
