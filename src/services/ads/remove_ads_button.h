// Keeps a remove-ads button pulsing, until the advertisements are gone and the button with them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zest {

class removeAdsHideShowScript : public Component {
 public:
  /// A second, blunter pulse, for a button that has to catch the eye.
  Routine startAnim();

 private:
  void OnEnable() override;
  void OnFrame() override;

  Vec3 originalSize{1};
};

}  // namespace zest
