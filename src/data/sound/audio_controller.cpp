/*
 * Looks a sound up in one of three tables and loads its clip, loop flag and scaled volume into a
 * SoundSource. Music has a single source on the controller's own object, while effects and voices
 * play on a source of the object that makes them. Both levels are read from the preferences once,
 * on creation, and changed from outside after that. The free functions that start something, and
 * StopMusic, go through Instance and do nothing without it.
 */
#include "data/sound/audio_controller.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "data/sound/sounds_data.h"
#include "engine/basics.h"
#include "engine/io/sound_source.h"

namespace zest {
namespace {

constexpr int kLevelOfNewPlayer = 50;

// The level is a percentage of the entry's own volume: 0.8 at level 50 gives 0.4. Levels outside 0
// to 100 are clamped.
float VolumeOf(const SoundsInfo& entry, int level) {
  return entry.voulme * static_cast<float>(std::clamp(level, 0, AudioController::kFullLevel)) /
         AudioController::kFullLevel;
}

void Cue(SoundSource& source, const SoundsInfo& entry) {
  // A clip that is already loaded is left alone, which lets music that is asked for again keep its
  // place.
  if (source.clip == entry.clip) return;
  source.Silence();
  source.clip = entry.clip;
  source.loop = entry.loop;
}

}  // namespace

void AudioController::OnCreate() {
  if (!KeepOnlyFirst(Instance, *this)) {
    Log::Error("Extra Referance");
    object().DestroyNow();
    return;
  }
  soundLevel = Prefs::GetInt(SharedPreferences::SoundLevel, kLevelOfNewPlayer);
  musicLevel = Prefs::GetInt(SharedPreferences::MusicLevel, kLevelOfNewPlayer);
  bgSource = object().Add<SoundSource>();
  bgSource->streamed = true;
}

void AudioController::PlaySfxSound(Sound name, Object& btnObj, bool isCustomerSound) const {
  SoundSource& source = btnObj.GetOrAdd<SoundSource>();
  const SoundsInfo* entry = (isCustomerSound ? CustomerSounds : SfxSounds).Find(name);
  if (!entry) return;
  Cue(source, *entry);
  source.SetVolume(VolumeOf(*entry, soundLevel));
  source.Play();
}

void AudioController::StopPlaySfx(Object& stopingObj) {
  SoundSource* source = stopingObj.Get<SoundSource>();
  if (!source || !source->IsPlaying()) return;
  source->Silence();
  // With the clip forgotten, the next Cue cannot return early, so it restores the loop flag that
  // is cleared below.
  source->clip.clear();
  source->loop = false;
  source->SetVolume(0);
}

void AudioController::PlayBgMusic(Sound name) {
  const SoundsInfo* entry = BgSounds.Find(name);
  if (!entry) return;
  currentBgClip = entry;
  Cue(*bgSource, *entry);
  // Needs currentBgClip to be set already, because the volume is worked out from that entry.
  SetBgMusicLevel(musicLevel);
  if (!bgSource->IsPlaying()) bgSource->Play();
}

void AudioController::StopBgMusic() {
  if (bgSource) bgSource->Silence();
  currentBgClip = nullptr;
}

void AudioController::SetBgMusicLevel(int level) {
  // Kept even when no music is chosen, so that the next piece starts at this level.
  musicLevel = level;
  if (currentBgClip) bgSource->SetVolume(VolumeOf(*currentBgClip, level));
}

void PlaySound(Sound effect, Ref<Object> source) {
  if (AudioController::Instance && source) AudioController::Instance->PlaySfxSound(effect, *source, false);
}

void PlayVoice(Sound voice, Ref<Object> customer) {
  if (AudioController::Instance && customer) AudioController::Instance->PlaySfxSound(voice, *customer, true);
}

void StopSound(Ref<Object> source) {
  if (source) AudioController::StopPlaySfx(*source);
}

void PlayMusic(Sound piece) {
  if (AudioController::Instance) AudioController::Instance->PlayBgMusic(piece);
}

void StopMusic() {
  if (AudioController::Instance) AudioController::Instance->StopBgMusic();
}

}  // namespace zest
