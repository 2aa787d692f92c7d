#include "platform/system/desktop_device.h"

#include <cstring>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/links.h"

namespace zest {

void DesktopDevice::OpenLink(const std::string& url) {
  if (IsWebLink(url)) {
    HandToOpener(url);
  } else {
    Log(LogLevel::kWarning, fmt::format("\"{}\" is not a web link and was not opened", url));
  }
}

void DesktopDevice::ShareFile(const std::string& title, const std::filesystem::path& file) {
  Log(LogLevel::kInfo, fmt::format("Sharing \"{}\"", title));
  // An absolute path cannot be mistaken for an option.
  HandToOpener(std::filesystem::absolute(file));
}

void DesktopDevice::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void DesktopDevice::SetTargetFrameRate(int rate) { framesPerSecond = rate > 0 ? rate : kUsualFrameRate; }

void DesktopDevice::HandToOpener(std::string target) {
  std::string opener = "xdg-open";
  char* const arguments[] = {opener.data(), target.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
    Log(LogLevel::kError, fmt::format("{} cannot open {}: {}", opener, target, std::strerror(error)));
    return;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace zest
