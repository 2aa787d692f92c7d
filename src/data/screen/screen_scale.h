// Squeezes a piece of a scene a little on a tablet.
#pragma once

#include <string_view>

#include "data/screen/device_kind.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"

namespace zest {

class ScreenScale : public Component {
 public:
  static std::string_view CheckDeviceType() {
    // Remembers nothing, unlike CameraController::CheckDeviceType: a size that fits no kind counts
    // as a phone each time, whatever was found before.
    return DeviceKind::Of(Screen::Width(), Screen::Height()).value_or(DeviceKind::kPhone);
  }

 private:
  static constexpr float kTabletHeightScale = 0.9f;

  void OnCreate() override {
    const std::string_view kind = CheckDeviceType();
    // Assigned, not multiplied, so a height scale the scene gave this object is replaced.
    if (kind == DeviceKind::kTablet) object().localScale.y = kTabletHeightScale;
    if (kind == DeviceKind::kWidePhone) Log::Error("screen scalling goes here fo iphone x");
  }
};

}  // namespace zest
