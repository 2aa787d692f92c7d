// Steam, smoke, sparkles and snow.
#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace zest {

/// Each particle draws its own value from this range.
struct Spread {
  float low = 0;
  float high = low;
};

/// World units, seconds and degrees, whatever the object's own scale and angles.
struct ParticleStyle {
  std::vector<Picture> pictures;
  float rate = 0;  ///< A second, while it plays.
  int burst = 0;   ///< At once, when it starts to play.
  float duration = 1;
  bool loops = true;
  Spread life{1};
  Vec2 area{0};          ///< The box around the object in which they appear.
  Spread direction{90};  ///< 0 is right and 90 is up.
  Spread speed{1};
  Vec2 gravity{0};
  float drag = 0;   ///< The share of its speed that a particle loses in a second.
  Spread scale{1};  ///< Of the picture's own size.
  float endScale = 1;
  Spread spin{0};  ///< Those that spin also start at any angle.
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
  float fadeIn = 0.1f;  ///< The share of its life in which a particle appears.
  bool realTime = false;
};

/// Particles face the camera and stay where they were let go. They vanish when the object is deactivated.
class Particles : public Renderer {
 public:
  explicit Particles(ParticleStyle style) : style(std::move(style)) {}

  ParticleStyle style;
  bool playsOnEnable = true;
  bool destroysObjectAtEnd = false;

  /// Does nothing if it is playing.
  void Play();
  /// Lets those in the air live out their time.
  void StopEmitting() { playing = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing; }
  int Count() const { return static_cast<int>(particles.size()); }

  void Draw(const Brush& brush) const override;

 private:
  struct Particle {
    Picture picture;
    Vec2 position, velocity;
    float age, life, scale, angle, spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  std::vector<Particle> particles;
  bool playing = false;
  bool hasPlayed = false;
  bool burstIsOwed = false;
  float playedSeconds = 0;
  float owed = 0;
};

}  // namespace zest
