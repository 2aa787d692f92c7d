/*
 * Works out the kind of screen from its pixels, then sets the camera's half-height, aspect and
 * position and shows the matching background. A size that fits no kind keeps the last one
 * recognised, which sits in one static shared by every camera controller.
 */
#include "data/screen/camera_controller.h"

#include "engine/scene/screen.h"

namespace zest {
namespace {

// Design pixels.
constexpr float iPhoneWidth = 1334;
constexpr float iPhoneXWidth = 1550;
constexpr float iPadWidth = 1096;
constexpr float kDesignHeight = 750;

// World units.
constexpr float kPhoneHalfHeight = 5.05f;
constexpr float kTabletHalfHeight = 6.14f;
constexpr float kTabletRise = 1.06f;
constexpr float kCameraDepth = -10;

}  // namespace

const std::string& CameraController::CheckDeviceType() {
  if (const auto kind = DeviceKind::Of(Screen::Width(), Screen::Height())) deviceType = std::string(*kind);
  return deviceType;
}

void CameraController::SetScreenAspect() {
  const std::string& kind = CheckDeviceType();
  const bool isTablet = kind == DeviceKind::kTablet;
  // Before any kind is recognised the text is empty and ends up here as a phone: 1334 / 750, an
  // aspect of about 1.78.
  const float width = isTablet ? iPadWidth : kind == DeviceKind::kWidePhone ? iPhoneXWidth : iPhoneWidth;

  const Ref<Camera> MyCam = object().Get<Camera>();
  MyCam->orthographicSize = isTablet ? kTabletHalfHeight : kPhoneHalfHeight;
  MyCam->aspect = width / kDesignHeight;
  object().localPosition = {0, isTablet ? kTabletRise : 0, kCameraDepth};
  SetActive(ipadBg, isTablet);
  SetActive(IphoneBg, !isTablet);
}

}  // namespace zest
