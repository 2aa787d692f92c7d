// Turns pointer events into presses, drags and taps. Only the engine uses it.
#pragma once

#include <vector>

#include "engine/host/event.h"
#include "engine/io/tap_target.h"

namespace zest {

class ScrollView;

/// The live tap targets as they stand at one moment.
class TapTargets {
 public:
  struct Entry {
    TapTarget* target;
    Rect bounds;  ///< The part of it that is in view, in the world.
  };

  TapTargets();
  /// Back to front.
  const std::vector<Entry>& all() const { return entries; }
  TapTarget* At(Vec3 world) const;

 private:
  std::vector<Entry> entries;
};

class Pointer {
 public:
  /// Takes the frame's events from the front of the queue. A press and its release never share a frame, so
  /// that components that ask each frame see both.
  void Step(std::vector<Event>& queue);
  /// Ends a press without a tap.
  void Cancel();

  Vec2 position{-1};  ///< Window pixels.
  bool isDown = false;
  bool wentDown = false;
  bool wentUp = false;
  bool moved = false;
  bool scrolled = false;

 private:
  void Press();
  void Move(Vec2 to);
  void Release(bool mayTap);
  void Wheel(Vec2 notches) const;
  void Tell(void (Component::*callback)()) const;

  Vec2 pressedAt{0};
  Ref<Object> pressed;
  Ref<ScrollView> scrolling;
};

}  // namespace zest
