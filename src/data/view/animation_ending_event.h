// Keeps the buttons of the end-of-level popups waiting until the popup has finished opening.
#pragma once

#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

class AnimationEndingEvent : public Component {
 public:
  static inline Static<bool> isanimationFinished;

  /// The event at the end of the opening animation.
  void OnAnimationFinishedPlaying() { isanimationFinished = true; }

 private:
  void OnCreate() override { isanimationFinished = false; }
};

}  // namespace zest
