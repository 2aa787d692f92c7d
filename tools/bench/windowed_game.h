// The game in its real window, with its real sound, played by the driver and timed frame by frame.
#pragma once

#include <functional>
#include <vector>

#include "driver/driver.h"
#include "platform/desktop.h"
#include "platform/system/temporary_folder.h"
#include "platform/window/frame_pacer.h"

namespace zest {

class WindowedGame {
 public:
  WindowedGame();

  Driver& driver() { return ownDriver; }

  /// Repeats `turn` until at least that many frames have been shown, one straight after the other, and gives
  /// the milliseconds of each: its events, its step, its painting and its way to the screen.
  std::vector<double> TimeFrames(std::size_t frames, const std::function<void()>& turn);
  /// The frames of `play` are shown at the game's own rate, which leaves the painter the time that it really
  /// has for decoding ahead.
  std::vector<double> TimeInRealTime(const std::function<void()>& play);

 private:
  /// Frames outside those two calls are not drawn.
  enum class Pace { kUnseen, kFlatOut, kReal };

  void RunFrame(Engine& engine, float seconds);

  TemporaryFolder folder;
  Desktop desktop{folder.path() / "desktop"};
  FramePacer pacer;
  Pace pace = Pace::kUnseen;
  std::vector<double> times;
  Driver::Stage stage;
  Driver ownDriver;
};

}  // namespace zest
