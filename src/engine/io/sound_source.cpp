#include "engine/io/sound_source.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/static.h"
#include "engine/host/host.h"

namespace zest {
namespace {

Static<float> listenerVolume{1};

SoundOutput& Output() { return CurrentHost().sound; }

}  // namespace

void SoundSource::Play() {
  // Not IsLive(): that waits for this component's own turn, after those before it on the object.
  if (!IsEnabled() || !object().IsActive()) return;
  Output().Stop(voice);
  voice = clip.empty() ? 0 : Output().Play({clip, volume, loop, streamed});
}

void SoundSource::Silence() { Output().Stop(std::exchange(voice, 0)); }

bool SoundSource::IsPlaying() const { return Output().IsPlaying(voice); }

void SoundSource::SetVolume(float level) {
  volume = std::clamp(level, 0.0f, 1.0f);
  Output().SetVolume(voice, volume);
}

float Listener::Volume() { return listenerVolume; }

void Listener::SetVolume(float volume) {
  listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  Output().SetListenerVolume(listenerVolume);
}

}  // namespace zest
