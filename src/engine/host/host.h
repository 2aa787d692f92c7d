// Everything the engine needs from the machine it runs on.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/host/painter.h"
#include "engine/host/preference_file.h"
#include "engine/host/sound_output.h"
#include "engine/host/web.h"

namespace zest {

enum class LogLevel { kInfo, kWarning, kError, kFault };

/// The device's small services.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::chrono::system_clock::time_point Now() const = 0;
  /// kFault is a mistake in the game itself, such as a missing picture or an error thrown by a component.
  virtual void Log(LogLevel level, std::string_view text) = 0;
  /// Opens http and https links only.
  virtual void OpenLink(const std::string& url) = 0;
  /// Tells the player, in words for them, of a trouble outside the game that they would otherwise not know
  /// of, such as a saved game that could not be read. On a desktop it waits until they close the message;
  /// elsewhere nothing waits.
  virtual void TellPlayer(std::string_view title, std::string_view text) = 0;
  /// Hands a file to the share sheet.
  virtual void ShareFile(const std::string& title, const std::filesystem::path& file) = 0;
  virtual void KeepScreenAwake() = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

/// The parts outlive the engine that is given them.
struct Host {
  Device& device;
  Painter& painter;
  SoundOutput& sound;
  Web& web;
  PreferenceFile& preferences;
  std::filesystem::path assetFolder;
  std::filesystem::path dataFolder;
  Vec2 windowSize;
  std::uint64_t seed;
};

/// The running engine's host.
Host& CurrentHost();
bool HasHost();

}  // namespace zest
