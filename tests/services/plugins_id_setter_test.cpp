/*
 * Launches a scene with only PluginsIdSetter and follows three preferences through leaving,
 * returning and quitting.
 */
#include "services/plugins_id_setter.h"

#include "support/game_test.h"

namespace zest {
namespace {

using ServiceIds = GameTest;

TEST_F(ServiceIds, LeavingAndReturningCountAsPlaysAndStampARunningCountdown) {
  // Has to be set before the launch, which copies it to packageURL.
  SetEnvironment("ZESTWICK_STORE_URL", "https://example.com/elsewhere");
  Launch([](Scene& scene) { scene.root.AddChild("Plugins").Add<PluginsIdSetter>(); });
  EXPECT_EQ(String("packageURL"), "https://example.com/elsewhere");

  Background();
  Foreground();
  EXPECT_EQ(Int("PlayCount"), 2);
  EXPECT_EQ(String("ExitTimeCountDown"), "");

  Background();
  Foreground();
  // Without a running countdown the exit time stayed empty.
  SetFloat("SOcountdown", 90);
  SetDate("2027-03-09 07:05:00");
  Quit();
  EXPECT_EQ(Int("PlayCount"), 4);
  EXPECT_EQ(String("ExitTimeCountDown"), "2027-03-09 07:05:00");
}

}  // namespace
}  // namespace zest
