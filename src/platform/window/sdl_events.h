// What the desktop's events mean to the game.
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/host/event.h"

namespace zest {

/// Empty for those that mean nothing. Touches need no case of their own: SDL reports them as the mouse.
std::optional<Event> Translate(const SDL_Event& event);

}  // namespace zest
