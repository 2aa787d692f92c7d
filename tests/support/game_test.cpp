/*
 * Plays the game through one Driver: it launches scenes, moves the clock, taps and reads the
 * screen. Waits, taps and drags each end with a check of the pictures, so a bad one is noticed
 * near the step that caused it. A wait that runs out, or a name that cannot be found, ends in
 * GiveUp, which throws and so leaves the test body at once. TearDown still runs then, quits the
 * game and turns the remaining faults into failures; the destructor puts the environment back
 * last.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <ctime>

#include <fmt/ranges.h>

#include "driver/screen_reading.h"
#include "engine/draw/label.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

bool AnyContains(const auto& lines, std::string_view text) {
  return std::ranges::any_of(lines,
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

/// Stops the test, saying what is on the screen instead.
[[noreturn]] void GiveUp(std::string_view reason) {
  // The names of what could have been tapped, which often show a misspelt name or a layer in the
  // way.
  std::vector<std::string> targets;
  for (const ReachableTarget& target : ReachableTargets()) targets.push_back(target.object->name());
  throw std::runtime_error(fmt::format("{}\n  scene: {}\n  texts: {}\n  targets: {}\n", reason,
                                       Scenes::CurrentName(), ShownTexts(), targets));
}

}  // namespace

GameTest::~GameTest() {
  // An empty optional marks a variable that did not exist before, which must be removed and not
  // set to an empty text.
  for (const auto& [name, value] : formerEnvironment) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  tzset();  // The library keeps a test's own time zone until it is told to look again.
}

void GameTest::TearDown() {
  driver.CheckPictures();
  // Quits before the faults are taken, so that those reported while quitting count too. A test may
  // have quit the game itself, hence the question.
  if (driver.IsRunning()) driver.Quit();
  for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "The game reported a fault: " << fault;
}

void GameTest::Launch() {
  // Clears a scene that an earlier Launch in the same test may have left, so that the game opens
  // with its own.
  driver.firstScene = nullptr;
  driver.Launch();
}

void GameTest::Launch(std::function<void(Scene&)> build) {
  driver.firstScene = std::move(build);
  driver.Launch();
  Step();
}

void GameTest::OpenScene(std::function<void(Scene&)> build) {
  // The counter gives each scene its own name, "Test 1", then "Test 2", so a later one does not
  // take the place of an earlier one in the register.
  const std::string name = fmt::format("Test {}", ++ownScenes);
  Scenes::Register(name, std::move(build));
  OpenScene(name);
}

void GameTest::OpenScene(std::string_view name) {
  Scenes::Load(name);
  Step(2);  // The switch comes at the end of one frame, and the scene starts in the next.
}

Object& GameTest::OpenTemplate(std::string_view path) {
  const Ref<Object> copy = Instantiate(path, Scenes::CurrentCanvas());
  Step();
  // The reference is tested after the frame, because a template may destroy itself in its first
  // one, and there would be nothing to return.
  if (!copy) GiveUp(fmt::format("\"{}\" destroyed itself at once", path));
  return *copy;
}

void GameTest::SetEnvironment(const std::string& name, const std::string& value) {
  const char* former = std::getenv(name.c_str());
  // try_emplace keeps the first value seen. If a test sets a variable to "a" and then to "b", the
  // destructor still restores what was there before "a". The text is copied before setenv, which
  // may invalidate the pointer from getenv.
  formerEnvironment.try_emplace(name, former ? std::optional<std::string>(former) : std::nullopt);
  setenv(name.c_str(), value.c_str(), 1);
}

// Turns frames into seconds of game time, so stepping and waiting take the same path.
void GameTest::Step(int frames) { Wait(Duration(frames) / Driver::kFramesPerSecond); }

void GameTest::Wait(Duration time) {
  driver.Wait(static_cast<float>(time.count()));
  driver.CheckPictures();
}

float GameTest::Until(std::string_view name, Duration longest) {
  return Await([&] { return IsShown(name); }, longest, fmt::format("\"{}\" did not show", name));
}

float GameTest::Until(const std::function<bool()>& condition, Duration longest) {
  return Await(condition, longest, "the condition did not come true");
}

float GameTest::UntilGone(std::string_view name, Duration longest) {
  return Await([&] { return !IsShown(name); }, longest, fmt::format("\"{}\" did not go", name));
}

// All the waits end here. WaitUntil gives the seconds that passed, or nothing when the longest
// time ran out; only the latter stops the test, so a condition met after 0 s is a success.
float GameTest::Await(const std::function<bool()>& condition, Duration longest, const std::string& what) {
  const std::optional<float> seconds = driver.WaitUntil(condition, static_cast<float>(longest.count()));
  if (!seconds) GiveUp(fmt::format("{} in {} s", what, longest.count()));
  driver.CheckPictures();
  return *seconds;
}

void GameTest::Tap(std::string_view name) {
  // Stands outside the try, so its error goes out as it is, without GiveUp reading a screen for a
  // game that is not running.
  driver.RequireRunning();
  try {
    driver.Tap(name);
  } catch (const std::runtime_error& error) {
    GiveUp(error.what());
  }
  driver.CheckPictures();
}

void GameTest::Tap(Vec2 point) {
  driver.Tap(point);
  driver.CheckPictures();
}

void GameTest::TapOn(const Object& object) { Tap(PointOf(object)); }

void GameTest::Drag(Vec2 from, Vec2 to) {
  driver.Drag(from, to);
  driver.CheckPictures();
}

// Goes through the main camera, so the point is right only until the camera or the object moves.
Vec2 GameTest::PointOf(const Object& object) { return Camera::Main().WorldToWindow(object.Position()); }

bool GameTest::Shows(std::string_view text) { return AnyContains(ShownTexts(), text); }

bool GameTest::Sees(std::string_view name) { return IsShown(name); }

bool GameTest::CanTap(std::string_view name) { return FindTarget(name).has_value(); }

Object& GameTest::Shown(std::string_view name) {
  Object* object = FindShown(name);
  if (!object) GiveUp(fmt::format("\"{}\" is not shown", name));
  return *object;
}

std::string GameTest::TextOf(std::string_view name) {
  // Takes a label on the object itself or below it, so a button can be named instead of its text.
  const Label* label = Shown(name).GetBelow<Label>();
  if (!label) GiveUp(fmt::format("\"{}\" has no label", name));
  return label->text;
}

bool GameTest::Logged(std::string_view text) { return AnyContains(driver.device().logged, text); }

}  // namespace zest
