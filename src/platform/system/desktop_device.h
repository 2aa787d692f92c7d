// The desktop in the phone's place: its clock, its message boxes, its browser and its picture viewer.
#pragma once

#include <functional>

#include "engine/host/host.h"
#include "platform/system/log_file.h"

struct SDL_Window;

namespace zest {

class DesktopDevice : public Device {
 public:
  /// A message to the player stands over the window that `gameWindow` gives, or alone while there is none.
  DesktopDevice(const std::filesystem::path& dataFolder, std::function<SDL_Window*()> gameWindow)
      : log(dataFolder), gameWindow(std::move(gameWindow)) {}

  int frameRate() const { return framesPerSecond; }

  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
  void Log(LogLevel level, std::string_view text) override { log.Write(level, text); }
  /// Where no message box can open, the log says so; the trouble itself has been logged already.
  void TellPlayer(std::string_view title, std::string_view text) override;
  void OpenLink(const std::string& url) override;
  void ShareFile(const std::string& title, const std::filesystem::path& file) override;
  void KeepScreenAwake() override;
  void SetTargetFrameRate(int framesPerSecond) override;

 private:
  static constexpr int kUsualFrameRate = 60;

  void HandToOpener(std::string target);

  LogFile log;
  std::function<SDL_Window*()> gameWindow;
  int framesPerSecond = kUsualFrameRate;
};

}  // namespace zest
