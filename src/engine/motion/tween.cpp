/*
 * Changes an object's position, opacity or wobble over time. The free functions pack a setter with
 * a start and an end value into a Tween and hand it to the object's Tweens component, which is
 * added on first use. That component has one slot for each kind, so a new tween overwrites the one
 * in its slot; MoveTo and MoveLocalTo share a slot. On each animation step Advance adds the
 * elapsed time, applies the value and empties the slot once the time is up.
 */
#include "engine/motion/tween.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/time.h"

namespace zest {
namespace {

// These index the slots of `running`. The order matters: Advance treats kPunchScale and whatever
// follows it as punches, and kKinds is the number of slots.
enum Kind { kMove, kFade, kPunchScale, kPunchPosition, kKinds };

struct Tween {
  void (*apply)(Object&, Vec3 value);
  Vec3 from, to;
  float seconds;
  TweenOptions options;
  float elapsed = 0;
  std::uint64_t askedInFrame = Time::Frame();
};

/// Swings three times and dies away; 0 at both ends.
float PunchCurve(float t) {
  // At t = 0.25 the sine is at 1.5π, so -1, and the damping is 2^-2, which gives -0.25. The end
  // returns an exact 0, which the sine would miss by rounding.
  constexpr float kSwings = 3;
  constexpr float kDamping = 8;
  return t >= 1 ? 0 : std::sin(t * kSwings * 2 * std::numbers::pi_v<float>) * std::exp2(-kDamping * t);
}

/// An object's running tweens, one of each kind at most.
class Tweens : public Component {
 public:
  void Begin(Kind kind, const Tween& tween) {
    running[kind] = tween;
    // Advance finds such a tween over at once, so it never divides by a zero duration.
    if (tween.seconds <= 0) Advance(kind, 0);
  }

  /// A punch that was also asked for in the frame before runs to its end before it starts again.
  void Punch(Kind kind, const Tween& tween) {
    std::optional<Tween>& present = running[kind];
    // Asked for in frames 10 and 11, the punch runs on; asked for in 10 and 12, it restarts.
    // Another amount also restarts it.
    if (present && present->to == tween.to && present->askedInFrame + 1 >= tween.askedInFrame) {
      present->askedInFrame = tween.askedInFrame;
    } else {
      Begin(kind, tween);
    }
  }

  bool Has(Kind kind) const { return running[kind].has_value(); }

 private:
  void OnDisable() override {
    // Position and opacity stay where they are, but a wobble left halfway would distort the object
    // when it is shown again.
    running = {};
    object().wobble.position = object().wobble.scale = Vec3(0);
  }

  void OnAnimate() override {
    for (const Kind kind : {kMove, kFade, kPunchScale, kPunchPosition}) {
      if (const auto& tween = running[kind])
        Advance(kind, tween->options.realTime ? Time::RealDelta() : Time::Delta());
    }
  }

  void Advance(Kind kind, float seconds) {
    Tween& tween = running[kind].value();
    tween.elapsed += seconds;
    const bool isOver = tween.elapsed >= tween.seconds;
    const float t = isOver ? 1 : tween.elapsed / tween.seconds;
    if (kind >= kPunchScale) {
      tween.apply(object(), tween.to * PunchCurve(t));
    } else {
      // The last step applies `to` itself, so neither easing nor rounding can leave the object
      // beside its goal.
      tween.apply(object(), isOver ? tween.to : Lerp(tween.from, tween.to, Eased(tween.options.ease, t)));
    }
    // This comes last because `tween` refers into the slot.
    if (isOver) running[kind].reset();
  }

  std::array<std::optional<Tween>, kKinds> running;
};

Tweens& TweensOf(Object& object) { return object.GetOrAdd<Tweens>(); }

}  // namespace

void MoveTo(Object& object, Vec3 position, float seconds, TweenOptions options) {
  const auto apply = [](Object& moved, Vec3 value) { moved.SetPosition(value); };
  // The start is read now, so a move that replaces another goes on from wherever the object has
  // got to.
  TweensOf(object).Begin(kMove, {apply, object.Position(), position, seconds, options});
}

void MoveLocalTo(Object& object, Vec3 localPosition, float seconds, TweenOptions options) {
  const auto apply = [](Object& moved, Vec3 value) { moved.localPosition = value; };
  TweensOf(object).Begin(kMove, {apply, object.localPosition, localPosition, seconds, options});
}

void FadeTo(Object& object, float opacity, float seconds, TweenOptions options) {
  const auto apply = [](Object& faded, Vec3 value) { faded.opacity = value.x; };
  TweensOf(object).Begin(kFade, {apply, Vec3(object.opacity), Vec3(opacity), seconds, options});
}

bool IsMoving(const Object& object) {
  const Tweens* tweens = object.Get<Tweens>();
  return tweens && tweens->Has(kMove);
}

void PunchScale(Object& object, Vec3 amount, float seconds, TweenOptions options) {
  const auto apply = [](Object& punched, Vec3 value) { punched.wobble.scale = value; };
  if (object.IsActive()) TweensOf(object).Punch(kPunchScale, {apply, Vec3(0), amount, seconds, options});
}

void PunchPosition(Object& object, Vec3 amount, float seconds, TweenOptions options) {
  const auto apply = [](Object& punched, Vec3 value) { punched.wobble.position = value; };
  if (object.IsActive()) TweensOf(object).Punch(kPunchPosition, {apply, Vec3(0), amount, seconds, options});
}

}  // namespace zest
