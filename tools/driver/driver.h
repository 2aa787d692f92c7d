// The real game with no window, on a virtual clock, for tools and tests to play.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "driver/host/paced_web.h"
#include "driver/host/sound_recorder.h"
#include "driver/host/virtual_device.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/preference_database.h"
#include "platform/system/folders.h"

namespace zest {

/// From its construction on there is always an engine, so preferences can be read and set before a launch and
/// after a quit. An operation that cannot be done throws an error that says why.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kLongestWait = 120;

  /// A real screen and loudspeaker, in place of the driver's own. They outlive it.
  struct Stage {
    Painter& painter;
    SoundOutput& sound;
    /// Steps the engine by that many seconds and shows the frame.
    std::function<void(Engine&, float)> runFrame;
  };

  struct Options {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Vec2 size{1334, 750};
    std::string date = "2025-06-02 12:00:00";
    const Stage* stage = nullptr;
  };

  explicit Driver(const Options& options);
  ~Driver();

  /// If set, the game opens with this scene in place of its own first one.
  std::function<void(Scene&)> firstScene;
  /// Runs once the game is set up, at every launch: the place to swap a service or a template.
  std::function<void()> beforeLaunch;
  /// Runs after every frame, whoever is playing.
  std::function<void()> afterFrame;

  // The application's life.
  void Launch();
  void Quit();
  /// Ends the run as a crash would: the game is told nothing and saves nothing more.
  void Kill();
  void Restart();
  /// Quits, and gives the next run this seed.
  void Reseed(std::uint64_t seed);
  bool IsRunning() const { return isLaunched && !engine->HasQuit(); }
  void RequireRunning() const;
  /// Hands the game an event and runs the frame that takes it.
  void Send(Event event);
  void Resize(Vec2 size);

  // Time.
  void Step();
  void Wait(float seconds);
  /// The seconds that it took, or nothing if it did not come true in time.
  std::optional<float> WaitUntil(const std::function<bool()>& condition, float longest = kLongestWait);
  /// Moves only the wall clock.
  void Skip(double seconds);

  // The hand. Points are window pixels from the top left.
  /// Two frames: down, then up.
  void Tap(Vec2 point);
  /// Taps what FindTarget finds. A widget that is still springing into place is given a moment to settle.
  void Tap(std::string_view name);
  void Drag(Vec2 from, Vec2 to);
  void PressKey(const std::string& key);

  // The screen.
  /// Paints nothing, but has the engine look for missing pictures.
  void CheckPictures();
  Bitmap Capture();
  void Shot(const std::filesystem::path& file);

  VirtualDevice& device() { return virtualDevice; }
  SoundRecorder& sound() { return recorder; }
  PacedWeb& web() { return pacedWeb; }
  /// For whoever plays. It is not the game's, so playing does not change what the game draws by chance.
  std::mt19937_64& chance() { return playerChance; }

 private:
  void MakeEngine();

  Options options;
  std::filesystem::path assetFolder = FindAssetFolder();
  VirtualDevice virtualDevice;
  DataFolderLock lock;
  SoundRecorder recorder;
  PacedWeb pacedWeb;
  std::unique_ptr<Painter> painter;
  std::optional<PreferenceDatabase> preferences;
  std::unique_ptr<Engine> engine;
  std::mt19937_64 playerChance;
  bool isLaunched = false;
};

}  // namespace zest
