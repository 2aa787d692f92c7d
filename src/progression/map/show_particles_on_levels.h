// A sparkle: a few pictures in a row, once each time it is shown.
#pragma once

#include <vector>

#include "engine/basics.h"
#include "engine/draw/picture.h"

namespace zest {

/// Plays on its object's Image, and then hides the object.
class ShowParticlesOnLevels : public Component {
 public:
  std::vector<Picture> Particles;

 private:
  void OnEnable() override { Start(Play()); }
  Routine Play();
};

}  // namespace zest
