/*
 * Turns SDL's events into the game's own, one at a time and without keeping state. Window events
 * go through an overload of their own; whatever has no counterpart gives an empty result, which
 * the caller can skip.
 */
#include "platform/window/sdl_events.h"

namespace zest {
namespace {

using enum Event::Kind;

std::optional<Event> Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    // Also sent when the program itself changes the size, unlike SDL_WINDOWEVENT_RESIZED.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{kResized, Vec2(event.data1, event.data2)};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Event{kBackground};
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so this too counts as a return to the
    // foreground.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Event{kForeground};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Event> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped on both press and release, so no release arrives without its
      // press.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Event{event.button.state == SDL_PRESSED ? kPointerDown : kPointerUp,
                   Vec2(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION: return Event{kPointerMove, Vec2(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      // The precise amounts keep the fractions of a step that smooth wheels and touchpads report.
      return Event{kWheel, Vec2(event.wheel.mouseX, event.wheel.mouseY),
                   Vec2(event.wheel.preciseX, event.wheel.preciseY)};
    case SDL_KEYDOWN:
      // Only rubbing out repeats; a held Escape must not close one popup after another.
      if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
      // Keys are passed on by SDL's name for them, typed characters separately as kText.
      return Event{.kind = kKeyDown, .text = SDL_GetKeyName(event.key.keysym.sym)};
    case SDL_KEYUP: return Event{.kind = kKeyUp, .text = SDL_GetKeyName(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return Event{.kind = kText, .text = event.text.text};
    case SDL_WINDOWEVENT: return Translate(event.window);
    case SDL_QUIT: return Event{kQuit};
    default: return std::nullopt;
  }
}

}  // namespace zest
