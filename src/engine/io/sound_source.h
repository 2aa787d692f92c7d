// Something that makes a sound.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/host/sound_output.h"

namespace zest {

/// Plays one clip at a time. It falls silent when it is disabled, so no loop outlives its object or scene.
class SoundSource : public Component {
 public:
  std::string clip;  ///< The file's name in assets/sound/ogg, without ".ogg"; empty for none.
  bool loop = false;
  bool streamed = false;  ///< For music.

  /// From the start, also if it was playing. Does nothing unless the source is enabled on an active object,
  /// which it is already while the object is being switched on: another part of it may sound as it wakes.
  void Play();
  void Silence();
  bool IsPlaying() const;
  float Volume() const { return volume; }
  void SetVolume(float level);

 private:
  void OnDisable() override { Silence(); }

  SoundOutput::Voice voice = 0;
  float volume = 1;
};

/// The volume of everything, from 0 to 1.
namespace Listener {
float Volume();
void SetVolume(float volume);
}  // namespace Listener

}  // namespace zest
