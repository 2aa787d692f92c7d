// A few clips of an object's own, for a button or an animation to set off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/sound_source.h"

namespace zest {

class SfxPlayer : public Component {
 public:
  std::vector<std::string> Sfx;

  /// A clip that is still playing is not started again.
  void playSfx(int index) {
    SoundSource& source = object().GetOrAdd<SoundSource>();
    if (source.clip == Sfx.at(index) && source.IsPlaying()) return;
    source.clip = Sfx[index];
    source.Play();
  }
};

}  // namespace zest
