// Frames a scene for the player's kind of screen: a tablet sees more above the counter, a wide phone more
// beside it.
#pragma once

#include <string>

#include "data/screen/device_kind.h"
#include "engine/core/object.h"
#include "engine/core/static.h"

namespace zest {

/// Goes on the camera's object.
class CameraController : public Component {
 public:
  /// The last `DeviceKind` that was recognised; empty before the first.
  static inline Static<std::string> deviceType;

  bool testing = false;  ///< Fit the camera again on every frame.
  Ref<Object> ipadBg;
  Ref<Object> IphoneBg;

  static const std::string& CheckDeviceType();
  void SetScreenAspect();

 private:
  void OnStart() override { SetScreenAspect(); }
  void OnScreenChanged() override { SetScreenAspect(); }
  void OnFrame() override {
    if (testing) SetScreenAspect();
  }
};

}  // namespace zest
