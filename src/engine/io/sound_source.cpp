#include "engine/io/sound_source.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/host/host.h"

namespace zest {
namespace {

Static<float> listenerVolume{1};

SoundOutput& Output() { return CurrentHost().sound; }

}  // namespace

void SoundSource::Play() {
  if (!IsLive()) return;
  Output().Stop(voice);
  voice = clip.empty() ? 0 : Output().Play({clip, volume, loop, streamed});
}

void SoundSource::PlayOnce(const std::string& other, float loudness) {
  if (!IsLive() || other.empty()) return;
  std::erase_if(extraVoices, [](SoundOutput::Voice each) { return !Output().IsPlaying(each); });
  extraVoices.push_back(Output().Play({other, volume * loudness}));
}

void SoundSource::Silence() {
  Output().Stop(std::exchange(voice, 0));
  for (const SoundOutput::Voice each : std::exchange(extraVoices, {})) Output().Stop(each);
}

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
