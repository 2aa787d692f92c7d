// One-trick decorations that a scene can hang on an object, or bind to a button or an animation's event.
#pragma once

#include "engine/core/object.h"

namespace zest {

class Particles;

/// Draws its object's picture like a stroke of chalk, in eight frames, each time it is shown.
class ChalkFiller : public Component {
 private:
  void OnEnable() override;
  void OnFrame() override;
};

/// Puts a target's text and its holder on their marks each time it is shown.
class juggadGenuine : public Component {
 public:
  Ref<Object> TargetTextTarget, HolderTarget;
  Ref<Object> TargetText, Holder;

 private:
  void OnEnable() override;
};

/// Makes something hop.
class BleBleBle : public Component {
 public:
  Ref<Object> bleh;

  void Bleh();
};

/// Switches for a particle system.
class ParticlesPlayer : public Component {
 public:
  Ref<Particles> particles;

  void ShowParticles(int count);
  void StartContinuousEmission();
  void StopEmission();
};

}  // namespace zest
