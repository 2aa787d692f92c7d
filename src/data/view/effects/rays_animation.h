// Sunbeams, or anything else, that turn for ever.
#pragma once

#include "engine/core/component.h"

namespace zest {

class RaysAnimation : public Component {
 public:
  float RotateSpeed = 0;  ///< Degrees a second.
  bool isAntiClockWise = false;
  bool realTime = false;  ///< For popups, which are shown while the game stands still.

 private:
  void OnFrame() override;
};

}  // namespace zest
