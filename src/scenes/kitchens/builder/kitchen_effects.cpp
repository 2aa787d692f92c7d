/*
 * Makes the particle emitters, looping animations and padlocks that the stations hang on their
 * objects. Steam, smoke and flames are presets over AddEmitter, which returns a hidden child for
 * the caller to switch on. MakeLocked fades an object and its companions and attaches a
 * LockedLook, which restores the companions once other code has brought the object's own sprite
 * back to full alpha. Wave shapes the twinkle, shudder, glow and hop.
 */
#include "scenes/kitchens/builder/kitchen_effects.h"

#include <cmath>
#include <numbers>

#include "engine/motion/particles.h"
#include "scenes/kitchens/builder/kitchen_builder.h"

namespace zest {
namespace {

/// Takes the padlock away once the picture under it is opaque.
class LockedLook : public Component {
 public:
  Ref<Object> padlock;
  std::vector<Ref<Object>> companions;

 private:
  void OnFrame() override {
    // The sprite's alpha is the signal to unlock, checked on each frame. Whoever opens the object
    // has to bring it to 1, or the padlock stays.
    if (object().Get<Sprite>()->color.a < 1) return;
    padlock->SetActive(false);
    // Divides instead of setting 1, so a companion that was dim for another reason keeps that: 0.8
    // × kLockedAlpha goes back to 0.8.
    for (const Ref<Object> companion : companions) companion->opacity /= kLockedAlpha;
    // Without this the division would be repeated on the next frame.
    SetEnabled(false);
  }
};

/// One swing out and back, and one the other way, as `t` goes from 0 to 1.
float Wave(float t) { return std::sin(2 * std::numbers::pi_v<float> * t); }

}  // namespace

Object& AddEmitter(Object& parent, std::string name, Vec2 offset, ParticleStyle style) {
  Object& emitter = parent.AddChild(std::move(name)).At(offset).OnLayer(KitchenLayer::kEffects).Hidden();
  emitter.Add<Particles>(std::move(style));
  return emitter;
}

// Cookware stands little more than a unit apart, so steam and smoke are gone before they have risen half of
// that: they must not seem to come from the pan behind.
Object& AddSteam(Object& parent, Vec2 offset) {
  // The fastest, longest-lived puff rises 0.4 × 1 = 0.4 units from its start.
  return AddEmitter(parent, "Steam", offset + Vec2(0, 0.25f),
                    {.pictures = {"stations/steam"},
                     .rate = 5,
                     .life = {0.7f, 1},
                     .area = {0.9f, 0.1f},
                     .direction = {80, 100},
                     .speed = {0.3f, 0.4f},
                     .scale = {0.35f, 0.55f},
                     .endScale = 1.6f,
                     .spin = {-30, 30},
                     .startColor = kWhite.WithAlpha(0.7f),
                     .fadeIn = 0.3f});
}

Object& AddSmoke(Object& parent, Vec2 offset) {
  // Rises about as far as steam: 0.42 × 0.95, just under 0.4.
  Object& smoke = AddEmitter(parent, "Smoke", offset + Vec2(0, 0.22f),
                             {.pictures = {"stations/smoke"},
                              .rate = 9,
                              .life = {0.7f, 0.95f},
                              .area = {0.7f, 0.1f},
                              .direction = {60, 120},
                              .speed = {0.3f, 0.42f},
                              .scale = {0.3f, 0.5f},
                              .endScale = 1.7f,
                              .spin = {-50, 50}});
  // Burnt food is as dark as its pan; the flames make it plain.
  Object& flames = AddFlames(smoke, {0, -0.1f});
  flames.Get<Particles>()->style.area.x = 0.7f;
  // Active from the start, but as children of the hidden smoke the flames show when it does.
  flames.SetActive(true);
  return smoke;
}

Object& AddFlames(Object& parent, Vec2 offset) {
  return AddEmitter(parent, "Flames", offset,
                    {.pictures = {"stations/flame"},
                     .rate = 14,
                     .life = {0.3f, 0.5f},
                     .area = {1, 0.05f},
                     .speed = {0.4f, 0.8f},
                     .scale = {0.6f, 1},
                     .endScale = 0.4f});
}

void AddGleam(Object& plate) {
  Object& gleam = plate.AddChild("Gleam").At(0.4f, 0.2f).OnLayer(KitchenLayer::kEffects);
  gleam.Add<Sprite>("stations/sparkle");
  // The scale swings between 0.1 and 0.7, so the star shrinks without vanishing or turning over.
  const auto twinkle = [](Object& star, float t) { star.Scaled(0.4f + 0.3f * Wave(t)); };
  gleam.Add<Animator>()
      .AddState("Twinkle", {.seconds = 2, .pose = twinkle, .loops = true})
      .AddState("Rest", {})
      .AddCondition("Count", 0, "Rest");
}

// A template, so a burst can be made for each reveal. It does not loop, and the object destroys
// itself once its 22 sparkles are done.
Template RevealBurst() {
  return {"RevealBurst", [](Object& burst) {
            burst.OnLayer(KitchenLayer::kDials)
                .Add<Particles>(ParticleStyle{.pictures = {"stations/sparkle"},
                                              .burst = 22,
                                              .duration = 0.1f,
                                              .loops = false,
                                              .life = {0.6f, 1},
                                              .direction = {0, 360},
                                              .speed = {1.2f, 3.2f},
                                              .drag = 0.9f,
                                              .scale = {0.5f, 1.2f},
                                              .endScale = 0.3f,
                                              .spin = {-120, 120},
                                              .startColor = Color::Hex(0xffe98a)})
                .destroysObjectAtEnd = true;
          }};
}

// Five swings a second, each starting and ending upright.
Animation Shudder(float degrees) {
  return {.seconds = 0.2f,
          .pose = [degrees](Object& it, float t) { it.Turned(degrees * Wave(t)); },
          .loops = true};
}

Animation Glow(std::vector<Ref<Object>> glowing) {
  // The animated object itself is ignored. The listed ones have their opacity overwritten with
  // values from 0.5 to 1, which replaces any dimming they had.
  const auto pose = [glowing = std::move(glowing)](Object&, float t) {
    for (const Ref<Object> it : glowing) it->opacity = 0.75f + 0.25f * Wave(t);
  };
  return {.seconds = 0.8f, .pose = pose, .loops = true};
}

Object& AddPadlock(Object& parent, OpenedBy opener) {
  Object& padlock = parent.AddChild("Padlock").OnLayer(KitchenLayer::kDish);
  padlock.Add<Sprite>(opener == OpenedBy::kLevel ? "stations/padlock" : "stations/padlock_faint");
  return padlock;
}

// The object must already have a Sprite. It is faded through the sprite's alpha, which LockedLook
// watches, and the companions through their opacity.
Object& MakeLocked(Object& object, std::vector<Ref<Object>> companions) {
  object.Get<Sprite>()->color.a = kLockedAlpha;
  for (const Ref<Object> companion : companions) companion->opacity *= kLockedAlpha;
  LockedLook& look = object.Add<LockedLook>();
  look.padlock = AddPadlock(object, OpenedBy::kLevel);
  look.companions = std::move(companions);

  // Four hops that die down: the first peaks at a scale of about 1.22, the last at about 1.03, and
  // the end is exactly 1.
  const auto hop = [](Object& it, float t) { it.Scaled(1 + 0.25f * (1 - t) * std::abs(Wave(2 * t))); };
  // Disabled until the reveal. Other animators must be added after this call if it is to stay the
  // object's first.
  object.Add<Animator>().AddState("Reveal", {.seconds = 1.6f, .pose = hop}).SetEnabled(false);
  // The padlock is returned, not the object, so a caller can hang on it what should go when it
  // goes.
  return *look.padlock;
}

}  // namespace zest
