// A device whose clock moves only when it is told to, and which notes what it is asked to show and open.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "platform/system/log_file.h"

namespace zest {

class VirtualDevice : public Device {
 public:
  struct Message {
    std::string title;
    std::string text;
  };

  VirtualDevice(const std::filesystem::path& dataFolder, std::chrono::system_clock::time_point start)
      : now(start), file(dataFolder) {}

  std::chrono::system_clock::time_point now;
  std::deque<std::string> logged;  ///< The latest lines.
  std::vector<std::string> faults;
  std::vector<Message> told;
  std::vector<std::string> openedLinks;
  std::vector<std::filesystem::path> sharedFiles;
  bool isKeptAwake = false;
  int targetFrameRate = 0;

  std::chrono::system_clock::time_point Now() const override { return now; }
  void Log(LogLevel level, std::string_view text) override;
  /// Notes the message, and logs it for whoever reads the log in the player's place.
  void TellPlayer(std::string_view title, std::string_view text) override;
  void OpenLink(const std::string& url) override;
  void ShareFile(const std::string&, const std::filesystem::path& shared) override {
    sharedFiles.push_back(shared);
  }
  void KeepScreenAwake() override { isKeptAwake = true; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

 private:
  LogFile file;
};

/// "YYYY-MM-DD HH:MM:SS" in the local time zone. Throws if it is not that.
std::chrono::system_clock::time_point LocalTime(const std::string& text);

}  // namespace zest
