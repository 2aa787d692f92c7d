/*
 * Gives objects their motion and adds particle effects. The motions read the object's place, angle
 * or scale when they are called and then write it anew on each step, so set the resting pose
 * first; a later change to the same value is overwritten. All but Spin add an Animator with a
 * single state, and the particle helpers add a child object with its own style. Everything here is
 * set to run in real time.
 */
#include "scenes/kit/effects.h"

#include <cmath>
#include <numbers>

#include "data/sound/audio_controller.h"
#include "data/view/effects/rays_animation.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "scenes/kit/widgets.h"

namespace zest::Kit {
namespace {

/// Darker than gold, to show on a cream panel.
constexpr Color kGlint = Color::Hex(0xffa51f);

// One full turn of the sine while t goes from 0 to 1: 0 at the start, 1 at 0.25, -1 at 0.75 and
// back to 0, so a loop closes without a jump.
float Wave(float t) { return std::sin(t * 2 * std::numbers::pi_v<float>); }

Object& Animate(Object& object, Animation animation) {
  auto& animator = object.Add<Animator>();
  animator.realTime = true;
  animator.AddState("Idle", std::move(animation));
  return object;
}

Object& Loop(Object& object, float seconds, std::function<void(Object&, float)> pose) {
  return Animate(object, {.seconds = seconds, .pose = std::move(pose), .loops = true});
}

}  // namespace

Object& Spin(Object& object, float seconds) {
  auto& turning = object.Add<RaysAnimation>();
  // Degrees per second: the 18 seconds of AddRays give 20. The duration must not be zero.
  turning.RotateSpeed = 360 / seconds;
  turning.realTime = true;
  return object;
}

// Moves only the height, both ways from rest: with 7 pixels, an object resting at 60 goes between
// 53 and 67.
Object& Bob(Object& object, float pixels, float seconds) {
  return Loop(object, seconds, [pixels, rest = object.localPosition.y](Object& self, float t) {
    self.localPosition.y = rest + pixels * Wave(t);
  });
}

Object& Sway(Object& object, float degrees, float seconds) {
  return Loop(object, seconds, [degrees, rest = object.localAngles.z](Object& self, float t) {
    self.Turned(rest + degrees * Wave(t));
  });
}

Object& Pulse(Object& object, float share, float seconds) {
  return Loop(object, seconds, [share, rest = object.localScale](Object& self, float t) {
    // The wave is shifted to run from 0 to 1, so the object grows but never shrinks below its
    // resting size. A share of 0.03 gives 1.015 at the start, 1.03 at a quarter and 1 at three
    // quarters.
    self.localScale = rest * (1 + share * (1 + Wave(t)) / 2);
  });
}

// The delay is part of the animation's own length. With a delay of 0.15 it lasts 0.5 seconds, and
// the spring begins at t = 0.3; until then the eased value is asked for below its start, where the
// object should have no size. The easing overshoots the resting scale before settling on it.
Object& PopIn(Object& object, float delay) {
  constexpr float kSpringSeconds = 0.35f;
  const float seconds = delay + kSpringSeconds;
  const auto pose = [delay, seconds, rest = object.localScale](Object& self, float t) {
    self.localScale = rest * Eased(Ease::kOutBack, (t * seconds - delay) / kSpringSeconds);
  };
  return Animate(object, {.seconds = seconds, .pose = pose});
}

// Drops the object from 2.4 times its size to 0.82, then lets it spring back to 1. Without a delay
// it lands at 0.18 of 0.4 seconds, so the event fires at t = 0.45. Until the landing the rebound
// counts as 0 and the inner Lerp sets the scale; afterwards the fall is complete and the outer one
// leads from 0.82 to 1.
Object& StampIn(Object& object, float delay) {
  constexpr float kFallSeconds = 0.18f, kReboundSeconds = 0.22f;
  // Static, so the lambda can pass them to Lerp without capturing them.
  static constexpr float kFirstScale = 2.4f, kSquashedScale = 0.82f;
  const float landing = delay + kFallSeconds;
  const float seconds = landing + kReboundSeconds;
  const auto pose = [delay, landing, seconds, rest = object.localScale](Object& self, float t) {
    const float fallen = (t * seconds - delay) / kFallSeconds;
    const float rebounded = Eased(Ease::kOutBack, (t * seconds - landing) / kReboundSeconds);
    self.opacity = Eased(Ease::kOut, fallen);
    self.localScale =
        rest * Lerp(Lerp(kFirstScale, kSquashedScale, Eased(Ease::kIn, fallen)), 1.0f, rebounded);
  };
  // The burst is created here, along with the lambda, and waits silently until the landing. It is
  // a child of the object.
  const auto land = [&object, &glints = AddGlintBurst(object, {0, 0})] {
    glints.Play();
    PlaySound(Sound::DrinkReady, object);
  };
  return Animate(object, {.seconds = seconds, .pose = pose, .events = {{landing / seconds, land}}});
}

Object& AddRays(Object& parent, Vec2 at, float side) {
  return Spin(AddIcon(parent, "ui/rays", at, side).object(), 18);
}

Object& AddSparkles(Object& parent, Vec2 at, Vec2 area) {
  Object& sparkles = AddGroup(parent, "Sparkles", at);
  sparkles.Add<Particles>(ParticleStyle{.pictures = {"ui/sparkle"},
                                        .rate = 5,
                                        .life = {0.6f, 1.1f},
                                        .area = area / kPixelsPerUnit,
                                        .speed = {0.05f, 0.2f},
                                        .scale = {0.5f, 1.0f},
                                        .endScale = 0.4f,
                                        .fadeIn = 0.35f,
                                        .realTime = true});
  return sparkles;
}

Particles& AddGlintBurst(Object& parent, Vec2 at) {
  auto& glints = AddGroup(parent, "Glints", at)
                     .Add<Particles>(ParticleStyle{.pictures = {"ui/sparkle"},
                                                   .burst = 12,
                                                   .duration = 0.1f,
                                                   .loops = false,
                                                   .life = {0.45f, 0.7f},
                                                   .direction = {0, 360},
                                                   .speed = {2.5f, 4.5f},
                                                   .drag = 0.95f,
                                                   .scale = {0.6f, 1.1f},
                                                   .endScale = 0.3f,
                                                   .startColor = kGlint,
                                                   .endColor = kGlint.WithAlpha(0.3f),
                                                   .realTime = true});
  // Nothing is seen until the caller plays it; this is what lets StampIn time the burst to its
  // landing.
  glints.playsOnEnable = false;
  return glints;
}

Object& AddGlintTrail(Object& parent) {
  Object& trail = AddSparkles(parent, {0, 0}, {30, 30});
  // Only the fields below change; the picture, speed, scale and real time stay those of the
  // sparkles. At 45 a second and about 0.35 seconds of life, some 16 glints are alive at once,
  // against about 4 for plain sparkles.
  ParticleStyle& style = trail.Get<Particles>()->style;
  style.rate = 45;
  style.life = {0.25f, 0.45f};
  style.fadeIn = 0.05f;
  style.startColor = kGlint;
  style.endColor = kGlint.WithAlpha(0.2f);
  return trail;
}

Object& AddConfetti(Object& parent, Vec2 at) {
  Object& confetti = AddGroup(parent, "Confetti", at);
  // A style has one starting colour, so each colour gets its own Particles on the same object:
  // five bursts of 22 make 110 pieces. They fly up in a fan from 10 to 170 degrees, and gravity
  // then pulls them down. The area is already in world units here.
  for (const std::uint32_t rgb : {0xff5f4du, 0xffd83du, 0x8fdb3au, 0x4cc4ffu, 0xff8fd0u}) {
    confetti.Add<Particles>(ParticleStyle{.pictures = {"ui/confetti"},
                                          .burst = 22,
                                          .loops = false,
                                          .life = {1.8f, 3.2f},
                                          .area = {3, 0.5f},
                                          .direction = {10, 170},
                                          .speed = {4, 14},
                                          .gravity = {0, -6},
                                          .drag = 0.85f,
                                          .scale = {0.7f, 1.3f},
                                          .spin = {-400, 400},
                                          .startColor = Color::Hex(rgb),
                                          .endColor = Color::Hex(rgb, 0.2f),
                                          .fadeIn = 0.02f,
                                          .realTime = true});
  }
  return confetti;
}

}  // namespace zest::Kit
