// The window that stands in for the phone's screen; the mouse is the finger.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include <SDL.h>

#include "engine/host/event.h"
#include "platform/handle.h"

namespace zest {

class Window {
 public:
  /// Throws if there is no display.
  explicit Window(const std::filesystem::path& icon);

  SDL_Window* handle() const { return window.get(); }
  SDL_Renderer* renderer() const { return sdlRenderer.get(); }
  Vec2 Size() const;
  /// Empty once there are no more for now. SIGTERM and SIGINT arrive as a quit.
  std::optional<Event> NextEvent();
  /// Sleeps until there is an event, or for `longest`.
  void AwaitEvent(std::chrono::milliseconds longest);
  void Present();

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> sdlRenderer;
};

/// A renderer for taking pictures where there is no window, made on first use and kept for the life of the
/// process. Throws if there can be none.
SDL_Renderer* OffscreenRenderer();

}  // namespace zest
