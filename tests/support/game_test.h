// The fixture of every test that plays: the real game on a virtual clock, saving into a temporary folder.
//
//   TEST_F(Settings, SurviveARestart) {
//     Launch();
//     Until("GameStartLayer");
//     Tap("SettingsButton");
//     …
//
// The engine is there from the start, so preferences and statics work before Launch. A tap that reaches
// nothing, or a wait that never ends, stops the test; a fault that the engine reports fails it.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/basics.h"
#include "support/temporary_folder.h"

namespace zest {

using namespace std::chrono_literals;

class GameTest : public testing::Test {
 protected:
  using Duration = std::chrono::duration<double>;
  static constexpr Duration kLongestWait{Driver::kLongestWait};

  ~GameTest() override;
  /// Quits the game and fails the test on any fault. An override must call it.
  void TearDown() override;

  // The application's life.
  /// The whole game, at its first scene.
  void Launch();
  /// Opens with a scene of the test's own, named "Test", and runs its first frame. The game's scenes and
  /// templates are registered, but none of its kept-alive objects exists.
  void Launch(std::function<void(Scene&)> build);
  /// Takes the running game, with its kept-alive objects, to a scene of the test's own or to a named one.
  void OpenScene(std::function<void(Scene&)> build);
  void OpenScene(std::string_view name);
  /// Creates a template under the canvas, and runs a frame.
  Object& OpenTemplate(std::string_view path);
  void Quit() { driver.Quit(); }
  void Restart() { driver.Restart(); }
  void Background() { driver.Send({Event::Kind::kBackground}); }
  void Foreground() { driver.Send({Event::Kind::kForeground}); }

  // The world outside.
  /// Lets requests reach loopback, and nothing else.
  void GoOnline() { driver.web().reach = PacedWeb::Reach::kLoopback; }
  /// "YYYY-MM-DD HH:MM:SS", local time.
  void SetDate(const std::string& date) { driver.device().now = LocalTime(date); }
  /// Until the test ends.
  void SetEnvironment(const std::string& name, const std::string& value);
  const std::filesystem::path& DataFolder() const { return folder.path(); }

  // Time.
  void Step(int frames = 1);
  void Wait(Duration time);
  /// Moves only the wall clock.
  void Skip(Duration time) { driver.Skip(time.count()); }
  /// In the background for that long on the wall clock, and back.
  void BeAway(Duration time) {
    Background();
    Step();
    Skip(time);
    Foreground();
    Step(2);
  }
  /// Waits for a scene, an object or a text, and gives the seconds that it took.
  float Until(std::string_view name, Duration longest = kLongestWait);
  float Until(const std::function<bool()>& condition, Duration longest = kLongestWait);
  float UntilGone(std::string_view name, Duration longest = kLongestWait);

  // The hand. A name is an object's, the end of its path, or a button's label; points are window pixels.
  void Tap(std::string_view name);
  void Tap(Vec2 point);
  /// Taps where the object is, whatever may cover it.
  void TapOn(const Object& object);
  void Drag(Vec2 from, Vec2 to);
  void PressKey(const std::string& key) { driver.PressKey(key); }
  static Vec2 PointOf(const Object& object);

  // What the player sees and hears.
  /// Whether any text on the screen contains this.
  static bool Shows(std::string_view text);
  /// Whether that is the present scene, an active object or the whole of a text.
  static bool Sees(std::string_view name);
  static bool CanTap(std::string_view name);
  /// The active object of that name; stops the test if there is none.
  static Object& Shown(std::string_view name);
  /// The first label on or below that object.
  static std::string TextOf(std::string_view name);
  /// The clips started since the last call.
  std::vector<std::string> Sounds() { return driver.sound().TakePlayed(); }
  /// Whether any line of the log contains this.
  bool Logged(std::string_view text);
  /// For a test that expects faults: those taken do not fail it.
  std::vector<std::string> TakeFaults() { return std::exchange(driver.device().faults, {}); }
  void Shot(const std::filesystem::path& file) { driver.Shot(file); }

  // The saved game.
  static int Int(std::string_view key) { return Prefs::GetInt(key); }
  static float Float(std::string_view key) { return Prefs::GetFloat(key); }
  static std::string String(std::string_view key) { return Prefs::GetString(key); }
  static bool Flag(std::string_view key) { return Prefs::Flag(key); }
  static void SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Prefs::SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }
  static void SetFlag(std::string_view key, bool value = true) { Prefs::SetFlag(key, value); }

 private:
  float Await(const std::function<bool()>& condition, Duration longest, const std::string& what);

  TemporaryFolder folder;
  std::map<std::string, std::optional<std::string>> formerEnvironment;
  int ownScenes = 0;

 protected:
  /// For all the rest: the seed, the window's size, a kill, opened links, swapped services.
  Driver driver{{.dataFolder = folder.path()}};
};

}  // namespace zest
