/*
 * Runs the engine frame by frame on a virtual clock. Events and waiting come down to Step, which
 * moves the clock, the sounds and the web by a sixtieth of a second and then lets a running engine
 * take its frame. Quit and Kill both end in MakeEngine, which leaves a fresh engine that is not
 * launched yet, and Launch starts that one.
 */
#include "driver/driver.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/game.h"
#include "driver/screen_reading.h"
#include "engine/io/preference_store.h"
#include "engine/io/tap_target.h"
#include "platform/drawing/sdl_painter.h"
#include "platform/window/window.h"
#include "workshop/workshop.h"

namespace zest {
namespace {

using enum Event::Kind;

constexpr float kFrameSeconds = 1.0f / Driver::kFramesPerSecond;
constexpr int kDragFrames = 12;
constexpr float kLongestSettling = 1;
/// Pixels a frame. A widget that moves less will still be under the finger when it lifts.
constexpr float kSteadyDistance = 1;

/// Decodes nothing ahead: that would cost time for pictures that nobody sees, and make it a matter of luck on
/// which frame a scene is ready.
class OnDemandPainter : public SdlPainter {
 public:
  explicit OnDemandPainter(const std::filesystem::path& assetFolder)
      : SdlPainter(assetFolder, OffscreenRenderer) {}

  void Prefetch(std::span<const std::string>) override {}
};

}  // namespace

Driver::Driver(const Options& options)
    : options(options),
      virtualDevice(options.dataFolder, LocalTime(options.date)),
      lock(options.dataFolder, virtualDevice),
      playerChance(options.seed) {
  MakeEngine();
}

Driver::~Driver() = default;

void Driver::MakeEngine() {
  // The old engine goes first, since it was handed the painter and the preferences that are
  // replaced below.
  engine.reset();
  isLaunched = false;
  // The recorder and the web outlive the engine, so sounds and requests of the old run would
  // otherwise reach into the next.
  recorder.StopAll();
  pacedWeb.CancelAll();
  // Made even where a stage does the painting, because Shot writes its file through this one.
  painter = std::make_unique<OnDemandPainter>(assetFolder);
  preferences.emplace(options.dataFolder, virtualDevice);
  const Stage* stage = options.stage;
  engine = std::make_unique<Engine>(Host{virtualDevice, stage ? stage->painter : *painter,
                                         stage ? stage->sound : recorder, pacedWeb, *preferences, assetFolder,
                                         options.dataFolder, options.size, options.seed});
}

void Driver::Launch() {
  // The flag stays set when the game quits by itself, so a finished engine is replaced here too.
  if (isLaunched) Quit();
  if (firstScene) Scenes::Register("Test", firstScene);
  SetUpGame(Surroundings::kHeadless);
  RegisterWorkshopScenes();
  if (beforeLaunch) beforeLaunch();
  isLaunched = true;
  // MakeEngine has already handed over this run's seed: starting from 1, the first run gets 1 and
  // the one after it 2.
  ++options.seed;  // The next run is another, and as repeatable as this one.
  engine->Launch();
}

void Driver::Quit() {
  if (IsRunning()) engine->Quit();
  // Comes before MakeEngine replaces the preferences. Kill leaves out both this and the engine's
  // own Quit.
  PreferenceStore::Flush();
  MakeEngine();
}

void Driver::Kill() { MakeEngine(); }

void Driver::Restart() {
  Quit();
  Launch();
}

void Driver::Reseed(std::uint64_t seed) {
  // Set before Quit, because the engine made there takes this seed.
  options.seed = seed;
  playerChance.seed(seed);
  Quit();
}

void Driver::Send(Event event) {
  RequireRunning();
  engine->Post(std::move(event));
  Step();
}

void Driver::Resize(Vec2 size) {
  options.size = size;
  // An engine that is not launched takes its size when it is made, so it is made anew.
  isLaunched ? Send({kResized, size}) : Quit();
}

void Driver::Step() {
  Skip(1.0 / kFramesPerSecond);
  // These move on before the engine does, so the frame already sees which sounds have ended and
  // which requests are out of time.
  recorder.Advance(kFrameSeconds);
  pacedWeb.Advance(kFrameSeconds);
  if (IsRunning())
    options.stage ? options.stage->runFrame(*engine, kFrameSeconds) : engine->Step(kFrameSeconds);
  if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
  RequireRunning();
  // Rounds to whole frames: 0.1 seconds make 6, and less than half a frame makes none. If the game
  // quits on the way, the remaining steps still move the clock.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) Step();
}

// Tests the condition before the first frame, so one that already holds costs no time and gives 0.
// A `longest` of 1 allows 60 frames and 61 tests, the last of them at the limit itself. Throws if
// the game quits before the condition holds.
std::optional<float> Driver::WaitUntil(const std::function<bool()>& condition, float longest) {
  for (int frames = 0;; ++frames) {
    const float seconds = static_cast<float>(frames) / kFramesPerSecond;
    if (condition()) return seconds;
    if (seconds >= longest) return std::nullopt;
    RequireRunning();
    Step();
  }
}

void Driver::Skip(double seconds) {
  // Rounds up to a tick of the clock, so that 60 frames add up to no less than a second. With
  // ticks of a nanosecond, rounding down would leave them 40 short.
  virtualDevice.now +=
      std::chrono::ceil<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void Driver::Tap(Vec2 point) {
  Send({kPointerDown, point});
  // The press alone may make the game quit, and Send would then throw.
  if (IsRunning()) Send({kPointerUp, point});
}

void Driver::Tap(std::string_view name) {
  RequireRunning();
  std::optional<ReachableTarget> target;
  // A Control has to be found on two frames in a row, less than a pixel apart; anything else is
  // taken at first sight. A name that is not shown ends the wait at once, while one that is shown
  // but out of reach may still come free. When the time runs out, a target that is still moving is
  // tapped where it was last found.
  WaitUntil(
      [&] {
        const std::optional<ReachableTarget> before = std::exchange(target, FindTarget(name));
        if (!target) return !IsShown(name);
        return !target->object->Get<Control>() ||
               (before && glm::distance(before->point, target->point) < kSteadyDistance);
      },
      kLongestSettling);
  if (!target) throw std::runtime_error(fmt::format("no tap reaches \"{}\"", name));
  Tap(target->point);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Send({kPointerDown, from});
  for (int frame = 1; frame <= kDragFrames && IsRunning(); ++frame) {
    // The twelfth move has a share of 12/12 = 1, so the pointer is at the end before it lifts.
    Send({kPointerMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
  }
  if (IsRunning()) Send({kPointerUp, to});
}

void Driver::PressKey(const std::string& key) {
  RequireRunning();
  // A keyboard names a letter's key in capitals, and types the letter as well.
  const bool isCharacter = key.size() == 1;
  // Posted without a step of its own, so the text and the key press below reach the engine in the
  // same frame. "a" types "a" and presses the key "A".
  if (isCharacter || key == "Space") engine->Post({.kind = kText, .text = isCharacter ? key : " "});
  const std::string name = isCharacter ? std::string(1, static_cast<char>(std::toupper(key[0]))) : key;
  Send({.kind = kKeyDown, .text = name});
  if (IsRunning()) Send({.kind = kKeyUp, .text = name});
}

void Driver::CheckPictures() {
  if (IsRunning()) engine->Draw();
}

Bitmap Driver::Capture() {
  RequireRunning();
  return CurrentHost().painter.Capture(engine->Draw());
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!painter->SavePng(Capture(), file)) throw std::runtime_error(file.string() + " cannot be written");
}

void Driver::RequireRunning() const {
  if (!IsRunning()) throw std::runtime_error("the game is not running");
}

}  // namespace zest
