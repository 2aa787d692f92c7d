// The window of a popup: a dimmed backdrop that swallows taps, a wooden frame, a ribbon and a close button.
#pragma once

#include <functional>
#include <string>

#include "data/view/popup.h"
#include "engine/draw/label.h"

namespace zest::Kit {

inline constexpr float kOpeningSeconds = 0.4f;
inline constexpr const char* kOpeningState = "PopUpOpen";

struct PopupLook {
  std::string title;  ///< Without one there is no ribbon.
  /// The frame's outside, at most 1240 × 650. Content keeps 45 from its sides and 80 from its top.
  Vec2 size{700, 500};
  std::function<void()> onClose;  ///< Without one there is no close button.
  Picture ribbon = "ui/ribbon";
  Picture frame = "ui/panel";  ///< Empty for a window that brings its own picture.
  Vec2 at{0, -8};
  std::function<void()> onOpened;  ///< The event at the end of the opening animation.
  bool givesWay = false;           ///< It is out of sight while a popup that opened later lies over it.
};

/// Dresses the popup's object, which is made to fill its parent and is given an animator with the opening
/// state and the popup's closing one, in real time. Returns the child "Window", which takes the content.
Object& AddPopup(Popup& popup, const PopupLook& look);

/// The text on a window's ribbon.
Label& Title(Object& window);

/// Where a window's main button sits, across the lower edge of the frame.
inline Vec2 Footer(const Object& window, float x = 0) { return {x, 16 - window.size.y / 2}; }

/// The chef, looking out from behind the window's left side (or its right one); needs about 230 px of room.
/// Moods: "chef/happy", "explain", "serve", "wink", "cheer", "worried", "sad".
Object& AddChefBeside(Object& window, Picture mood, bool onTheRight = false);

/// A shade over the whole parent that keeps taps from what is behind it.
Object& AddDimmer(Object& parent);

}  // namespace zest::Kit
