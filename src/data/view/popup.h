// A window over the game that springs open when its object is shown, and shuts once.
//
//     class SettingPopup : public Popup {
//      public:
//       SettingPopup() : Popup({"PopUpClose", 0.8f, Clock::kGame}) {}
//       void CloseSettingsPopup() { PlayClick(); Close([] { ShowAdvertisement(); }); }
//     };
//
// Its look comes from scenes/kit/popup_window.h. It overrides none of the component's callbacks, so a derived
// popup is free to. Where the behaviour lives on another object, add a plain Popup and call Close on that.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace zest {

class Popup : public Component {
 public:
  enum class Clock { kReal, kGame };
  enum class Then { kHide, kDestroy };

  struct Closing {
    std::string state = "PopUpClose";  ///< Of the first animator at or below the popup's object.
    float seconds = 0.45f;
    Clock clock = Clock::kReal;
    Then then = Then::kHide;
  };

  Popup() = default;
  explicit Popup(Closing closing) : closing(std::move(closing)) {}

  const Closing closing{};

  /// Plays the closing animation, then hides or destroys the object and calls `afterwards`. Meanwhile its
  /// buttons take no presses, and a second call does nothing.
  void Close(std::function<void()> afterwards = {});
  /// For handlers that are also reached by other ways than a press.
  bool IsClosing() const { return IsRunning(shutting); }
  /// The click that every button makes.
  void PlayClick();

 private:
  Routine Shut(std::function<void()> afterwards);

  RoutineId shutting = 0;
};

}  // namespace zest
