// The music, the kitchen's noises and the customers' voices, at the levels the player has chosen.
#pragma once

#include "data/sound/sounds_names.h"
#include "engine/core/object.h"
#include "engine/core/static.h"

namespace zest {

class SoundSource;
struct SoundsInfo;

class AudioController : public Component {
 public:
  static constexpr int kFullLevel = 100;
  static inline Static<Ref<AudioController>> Instance;

  int soundLevel = 0;  ///< 0 to 100; holds for effects and voices that start from now on.

  /// An object makes one sound at a time: this cuts the one before, and ends when the object is hidden.
  void PlaySfxSound(Sound name, Object& btnObj, bool isCustomerSound = false) const;
  static void StopPlaySfx(Object& stopingObj);
  /// The piece that is already playing goes on undisturbed.
  void PlayBgMusic(Sound name);
  void StopBgMusic();
  void SetBgMusicLevel(int level);

 private:
  void OnCreate() override;

  int musicLevel = 0;
  Ref<SoundSource> bgSource;
  const SoundsInfo* currentBgClip = nullptr;
};

// The usual way to call the player. Each does nothing if the player or the object is gone.
void PlaySound(Sound effect, Ref<Object> source);
void PlayVoice(Sound voice, Ref<Object> customer);
void StopSound(Ref<Object> source);
void PlayMusic(Sound piece);
void StopMusic();

}  // namespace zest
