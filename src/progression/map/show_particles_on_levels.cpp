/*
 * Steps an Image through its pictures at 20 a second.
 */
#include "progression/map/show_particles_on_levels.h"

#include "engine/draw/sprite.h"

namespace zest {

Routine ShowParticlesOnLevels::Play() {
  constexpr float kFrameSeconds = 0.05f;
  const Ref image = object().Get<Image>();
  // Replaces the picture left from the previous run before the first wait. The list must hold at
  // least one, or at(0) fails.
  image->picture = Particles.at(0);
  for (const Picture picture : Particles) {
    co_await Seconds(kFrameSeconds);
    image->picture = picture;
  }
  object().SetActive(false);
}

}  // namespace zest
