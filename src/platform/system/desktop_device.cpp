#include "platform/system/desktop_device.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/links.h"

namespace zest {
namespace {

/// A message box breaks no lines of its own, and a long one would run off the screen.
constexpr std::size_t kLettersALine = 72;

/// Breaks lines between words. A word longer than a line, such as a folder's path, stays whole.
std::string Wrapped(std::string_view text) {
  std::string wrapped;
  std::size_t lineLength = 0;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (lineLength > 0) {
      const bool fits = lineLength + 1 + word.size() <= kLettersALine;
      wrapped += fits ? ' ' : '\n';
      lineLength = fits ? lineLength + 1 : 0;
    }
    wrapped += word;
    lineLength += word.size();
    if (end < text.size() && text[end] == '\n') {
      wrapped += '\n';
      lineLength = 0;
    }
    at = end + 1;
  }
  return wrapped;
}

}  // namespace

void DesktopDevice::TellPlayer(std::string_view title, std::string_view text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, std::string(title).c_str(), Wrapped(text).c_str(),
                               gameWindow()) != 0) {
    Log(LogLevel::kWarning, fmt::format("The player cannot be told \"{}\": {}", title, SDL_GetError()));
  }
}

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
