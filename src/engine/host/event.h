// What happens outside the game and reaches it at the start of a frame.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace zest {

struct Event {
  enum class Kind {
    kPointerDown,
    kPointerMove,
    kPointerUp,
    kWheel,
    kKeyDown,
    kKeyUp,
    kText,
    kResized,
    kBackground,
    kForeground,
    kQuit,
  };

  Kind kind;
  Vec2 point{0};     ///< Window pixels from the top left; the new size for kResized.
  Vec2 wheel{0};     ///< Notches: y is positive away from the player, x to the right.
  std::string text;  ///< What was typed, or a key's name: "A", "Backspace", "Return", "Escape".
};

}  // namespace zest
