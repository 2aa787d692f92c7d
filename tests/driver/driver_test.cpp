/*
 * Sends text commands to the driver and reads the JSON that comes back. The fixture's scene has
 * one button that can be tapped and one beneath a lid; both count their taps in preferences under
 * their own names, which shows whether a command had an effect.
 */
#include <nlohmann/json.hpp>

#include "driver/console.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "support/game_test.h"

namespace zest {
namespace {

using nlohmann::json;
using testing::HasSubstr;

Object& AddCountingButton(Object& parent, const std::string& name, const std::string& label) {
  Object& button = parent.AddChild(name).Sized(200, 100);
  button.Add<Button>([name] { Prefs::Add(name); });
  button.Add<Label>(label);
  return button;
}

class DriverCommands : public GameTest {
 protected:
  void SetUp() override {
    Launch([](Scene& scene) {
      // Canvas positions count from the middle at (667, 375) with y up, so this button is at x 667
      // - 300 = 367 and y 375 - 100 = 275 on the screen.
      AddCountingButton(scene.canvas.AddChild("Menu"), "Bake", "Bake it").At(-300, 100);
      AddCountingButton(scene.canvas, "Covered", "Under the lid").At(300, 0);
      // Added last, the lid lies in front, and its 300 by 200 covers the 200 by 100 button
      // entirely.
      scene.canvas.AddChild("Lid").At(300, 0).Sized(300, 200).Add<TapBlocker>();
    });
  }

  json Ask(const std::string& line) { return json::parse(Answer(driver, line)); }
};

TEST_F(DriverCommands, TapsByNamePathLabelAndPoint) {
  for (const char* line : {"tap Bake", "tap Menu/Bake", "tap Bake it", "tap Menu", "tap 367 275"}) {
    EXPECT_EQ(Ask(line), json({{"ok", true}})) << line;
  }
  EXPECT_EQ(Int("Bake"), 5);
}

TEST_F(DriverCommands, LookListsOnlyWhatATapWouldReach) {
  const json seen = Ask("look");
  EXPECT_EQ(seen["scene"], "Test");
  EXPECT_EQ(seen["texts"], json::array({"Bake it", "Under the lid"}));
  EXPECT_EQ(seen["targets"], json::parse(R"([{"path": "Canvas/Menu/Bake", "label": "Bake it",
                                              "x": 367, "y": 275, "w": 200, "h": 100}])"));
}

TEST_F(DriverCommands, WhatCannotBeDoneIsAnErrorAndDoesNothing) {
  // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. The last line is not valid UTF-8,
  // yet its answer must still parse as JSON.
  for (const char* line : {"tap Covered", "tap ake", "tap Lid/Bake", "tap", "dance", "wait soon", "wait -1",
                           "drag 1 2 3", "until Dinner", "open Nothing", "scene Nowhere", "set Bake",
                           "set Bake [1]", "set Bake 4294967297", "\xff"}) {
    const json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer.contains("error")) << line;
  }
  EXPECT_EQ(Int("Bake") + Int("Covered"), 0);
}

TEST_F(DriverCommands, PreferencesKeepTheirTypesThroughARestart) {
  // 5 is kept as a whole number and 5.0 as a float, a name may contain spaces, and null removes
  // the entry.
  for (const char* line :
       {"set count 5", "set share 5.0", R"(set two words "a b")", "set gone 1", "set gone null", "restart"}) {
    EXPECT_EQ(Ask(line)["ok"], true) << line;
  }
  EXPECT_EQ(Int("count"), 5);
  EXPECT_EQ(Float("share"), 5);
  EXPECT_EQ(Ask("get two words")["value"], "a b");
  EXPECT_TRUE(Ask("get gone").at("value").is_null());
}

TEST_F(DriverCommands, SkipMovesOnlyTheWallClock) {
  const auto wallClock = Time::WallClock();
  const float gameTime = Time::Now();
  Ask("wait 2");
  Ask("skip 3600");
  // The wall clock moves on by 2 + 3600 = 3602 seconds, game time by the 2 that were waited.
  EXPECT_NEAR(Duration(Time::WallClock() - wallClock).count(), 3602, 0.001);
  EXPECT_NEAR(Time::Now() - gameTime, 2, 0.001);
}

TEST_F(DriverCommands, AMissingPictureIsReported) {
  Scenes::Root().AddChild("Ghost").Add<Sprite>("common/no-such-picture");
  EXPECT_THAT(Ask("wait 0.1")["faults"].dump(), HasSubstr("no-such-picture"));
}

TEST_F(DriverCommands, AKillLosesNothingOlderThanASecond) {
  Tap("Bake");
  // Just over the one second that a change may stay unsaved.
  Wait(1.05s);
  driver.Kill();
  EXPECT_EQ(Int("Bake"), 1);
}

}  // namespace
}  // namespace zest
