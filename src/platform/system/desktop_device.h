// The desktop in the phone's place: its clock, its browser and its picture viewer.
#pragma once

#include "engine/host/host.h"
#include "platform/system/log_file.h"

namespace zest {

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const std::filesystem::path& dataFolder) : log(dataFolder) {}

  int frameRate() const { return framesPerSecond; }

  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
  void Log(LogLevel level, std::string_view text) override { log.Write(level, text); }
  void OpenLink(const std::string& url) override;
  void ShareFile(const std::string& title, const std::filesystem::path& file) override;
  void KeepScreenAwake() override;
  void SetTargetFrameRate(int framesPerSecond) override;

 private:
  static constexpr int kUsualFrameRate = 60;

  void HandToOpener(std::string target);

  LogFile log;
  int framesPerSecond = kUsualFrameRate;
};

}  // namespace zest
