// The program that the game runs in, and the services that its host has provided.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/static.h"
#include "engine/host/painter.h"

namespace zest {

namespace Application {

const std::filesystem::path& DataFolder();
bool IsNetworkReachable();
/// http and https only.
void OpenLink(const std::string& url);
void ShareFile(const std::string& title, const std::filesystem::path& file);
void KeepScreenAwake();
void SetTargetFrameRate(int framesPerSecond);
/// The game as it stands now, without the bars, at `magnification` times its size in the window.
Bitmap CaptureScreen(int magnification = 1);
/// Decoding, reading and saving pixels.
Painter& Pictures();

/// At the end of this frame.
void Quit();
bool WasAskedToQuit();

}  // namespace Application

/// The outside service with interface T for this run: `Service<Purchases>::Provide(...)` before the launch,
/// `Service<Purchases>::Get()` in the game.
template <class T>
class Service {
 public:
  static void Provide(std::shared_ptr<T> service) { provided = std::move(service); }
  /// Null if none was provided.
  static T* Get() { return provided.get(); }

 private:
  static inline Static<std::shared_ptr<T>> provided;
};

}  // namespace zest
