// The dial that fills while something cooks, burns or pours.
#pragma once

#include "engine/draw/sprite.h"

namespace zest {

/// A filled picture and its child "Outline", the dial's face. One that was never given a dial does nothing.
class TimerBar {
 public:
  TimerBar() = default;
  explicit TimerBar(Object& dial);

  /// Empty and ready to run; its face appears with the first step.
  void Reset();
  /// One frame of a filling that takes `seconds`.
  void Fill(float seconds);
  /// The same, and the bar disappears once it is full.
  void Run(float seconds);
  void Hide();

  bool IsFull() const { return image && image->FillAmount() >= 1; }

  Ref<Sprite> image;
  Ref<Object> outline;
  bool completed = false;  ///< It has filled and was hidden.
};

/// The two dials of one piece of cookware.
struct CookingBars {
  TimerBar GreenImage;  ///< Until the food is cooked.
  TimerBar RedImage;    ///< From then until it burns.

  /// Takes the dials of cookware `slot` (from 0) of raw kind `dishID`, or keeps the last ones if there are
  /// none, and resets them.
  void Find(int dishID, int slot);
  void Hide();
};

}  // namespace zest
