// Moving, fading and punching objects over a time.
//
// A new tween replaces the object's running one of the same kind, and one of 0 s lands at once. Tweens end
// where they are when their object is deactivated.
#pragma once

#include "engine/core/object.h"
#include "engine/motion/ease.h"

namespace zest {

struct TweenOptions {
  Ease ease = Ease::kOut;
  bool realTime = false;  ///< Goes on while the game stands still.
};

/// To a point of the world.
void MoveTo(Object& object, Vec3 position, float seconds, TweenOptions options = {});
void MoveLocalTo(Object& object, Vec3 localPosition, float seconds, TweenOptions options = {});
void FadeTo(Object& object, float opacity, float seconds, TweenOptions options = {});
bool IsMoving(const Object& object);

/// A punch is a dying swing around the resting value, in the picture only, and leaves nothing behind. Asked
/// for on every frame, it is a steady pulse.
void PunchScale(Object& object, Vec3 amount, float seconds, TweenOptions options = {});
/// `amount` is in world units, also for a widget.
void PunchPosition(Object& object, Vec3 amount, float seconds, TweenOptions options = {});

}  // namespace zest
