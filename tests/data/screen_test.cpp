/*
 * Checks how the picture adapts to the screen: which device kind a resolution belongs to, and how
 * camera, background and scaled objects follow a resized window.
 */
#include "data/screen/camera_controller.h"
#include "data/screen/screen_scale.h"
#include "support/game_test.h"

namespace zest {
namespace {

using ScreenFit = GameTest;

TEST(DeviceKinds, FollowTheProportions) {
  // Width over height decides, but not every ratio has a kind: 2436 / 1125 = 2.17 is known, while
  // 2.0 and 2.22 on either side give none.
  const std::tuple<int, int, std::string_view> screens[] = {
      {1334, 750, "iphone"},   {1920, 1080, "iphone"}, {960, 640, "iphone"}, {2436, 1125, "iphoneX"},
      {2340, 1080, "iphoneX"}, {2048, 1536, "ipad"},   {2160, 1080, ""},     {2400, 1080, ""}};
  for (const auto& [width, height, kind] : screens)
    EXPECT_EQ(DeviceKind::Of(width, height).value_or(""), kind) << width;
}

TEST_F(ScreenFit, FollowsTheWindowFromPhoneToTablet) {
  Launch([](Scene& scene) {
    CameraController& controller = scene.camera.Add<CameraController>();
    controller.ipadBg = scene.root.AddChild("Tall room");
    controller.IphoneBg = scene.root.AddChild("Wide room");
  });
  EXPECT_TRUE(Sees("Wide room") && !Sees("Tall room"));

  driver.Resize({1024, 768});
  EXPECT_TRUE(Sees("Tall room") && !Sees("Wide room"));
  EXPECT_FLOAT_EQ(Camera::Main().orthographicSize, 6.14f);
  // The tablet view gets a fixed aspect of about 1.46, not the window's own 1024 / 768 = 1.33.
  EXPECT_FLOAT_EQ(Camera::Main().aspect, 1096.0f / 750);
  EXPECT_FLOAT_EQ(Scenes::Root().AddChild("Shelf").Add<ScreenScale>().object().localScale.y, 0.9f);
}

}  // namespace
}  // namespace zest
