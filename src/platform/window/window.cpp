/*
 * Opens the game's window with its renderer and feeds it events, and offers a separate renderer
 * for drawing without a display. SDL's video part must be running before a window is made.
 * Termination signals only set a flag, which NextEvent turns into an ordinary quit event, so the
 * game can close in its usual way.
 */
#include "platform/window/window.h"

#include <csignal>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/system/muted_console.h"
#include "platform/window/sdl_events.h"

namespace zest {
namespace {

constexpr SDL_Point kOpeningSize{1334, 750}, kSmallestSize{480, 270};

// Of the one type that a signal handler may portably write; the handler does nothing else.
volatile std::sig_atomic_t isQuitSignalled = 0;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// With no display SDL falls back to a driver that shows nothing. That will do only if it was asked for.
bool ShowsNothing() {
  // Needs a video driver already running, as the name is null otherwise. The caller's || sees to
  // that by asking only after a successful start.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Video::Video() {
  // Set before SDL starts, which installs its own handlers only where the default ones still
  // stand.
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { isQuitSignalled = 1; });
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const MutedConsole muted;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || ShowsNothing()) {
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::filesystem::path& icon) {
  const auto create = [](Uint32 flags) {
    return SDL_CreateWindow("Zestwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kOpeningSize.x,
                            kOpeningSize.y, SDL_WINDOW_RESIZABLE | flags);
  };
  // Asking for OpenGL now saves SDL from closing the window and opening another for the renderer.
  window.reset(create(SDL_WINDOW_OPENGL));
  // Without OpenGL a plain window will do, as SDL can still draw by other means.
  if (!window) window.reset(create(0));
  if (!window) Fail("the window cannot be opened");
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  // An icon that cannot be loaded is passed over, and the window keeps the default one.
  if (const Handle<SDL_Surface, SDL_FreeSurface> picture{IMG_Load(icon.c_str())}) {
    SDL_SetWindowIcon(window.get(), picture.get());
  }
  sdlRenderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!sdlRenderer) Fail("nothing can draw into the window");
}

Vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return {width, height};
}

std::optional<Event> Window::NextEvent() {
  // A signalled quit goes ahead of queued events, and clearing the flag first makes it arrive
  // once.
  if (isQuitSignalled) {
    isQuitSignalled = 0;
    return Event{Event::Kind::kQuit};
  }
  // Goes past events that mean nothing to the game, so an empty result means that the queue is
  // empty.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<Event> translated = Translate(event)) return translated;
  }
  return std::nullopt;
}

void Window::AwaitEvent(std::chrono::milliseconds longest) {
  // With a null pointer SDL leaves the event in the queue, where NextEvent finds it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::Present() { SDL_RenderPresent(renderer()); }

// Made on the first call and shared from then on, never destroyed. If making it throws, the static
// stays unset and the next call tries again.
SDL_Renderer* OffscreenRenderer() {
  static SDL_Renderer* const renderer = [] {
    // The override priority wins even over a driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The graphics driver would otherwise write to the user's cache folder.
    SDL_setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const MutedConsole muted;
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // SDL ties a renderer to a window, so a hidden one of a single pixel serves. If that window
    // fails, so does the renderer, and one check covers both.
    SDL_Renderer* made = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), -1, 0);
    if (!made) Fail("nothing can draw off screen");
    return made;
  }();
  return renderer;
}

}  // namespace zest
