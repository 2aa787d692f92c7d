/*
 * Plays music and effects through SDL_mixer and gives each successful start a voice number of its
 * own. The table of channels holds the latest voice on each mixer channel, with music in one more
 * slot at the end. Stop, SetVolume and IsPlaying look their voice up there, and do nothing or
 * answer no once another sound has taken its channel. Clips are loaded on demand and kept for
 * reuse. A null `clips` means that there is no device, and then Play returns voice 0.
 */
#include "platform/mixer_output.h"

#include <algorithm>
#include <map>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/handle.h"
#include "platform/system/muted_console.h"

namespace zest {
namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
// To SDL_mixer, -1 means endless as a loop count, and every channel as a channel number or group.
constexpr int kForever = -1, kAllChannels = -1;

bool OpenSoundDevice() {
  const MutedConsole muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
  // Undoes the init above, because the destructor closes nothing when opening has failed.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

/// A clip is opened when it is first played. One that is missing stays null, so that it is logged only once.
class MixerOutput::Clips {
 public:
  Clips(std::filesystem::path folder, Device& device) : folder(std::move(folder)), device(device) {}

  Mix_Chunk* Effect(std::string_view clip) { return Find(effects, clip, Mix_LoadWAV); }
  Mix_Music* Music(std::string_view clip) { return Find(tunes, clip, Mix_LoadMUS); }

  void FreeIdleEffects() {
    // Null is kept too, so that a missing effect stays known and is not logged again.
    std::set<const Mix_Chunk*> kept{nullptr};
    for (int channel = 0; channel < kEffectChannels; ++channel) {
      // Freeing a chunk halts the channels that play it, so a looping effect would be cut off.
      // Paused channels count as playing.
      if (Mix_Playing(channel)) kept.insert(Mix_GetChunk(channel));
    }
    std::erase_if(effects, [&](const auto& entry) { return !kept.contains(entry.second.get()); });
  }

 private:
  template <class Loaded, class Clip>
  Clip* Find(Loaded& loaded, std::string_view clip, Clip* (*load)(const char*)) {
    const auto [entry, isNew] = loaded.try_emplace(std::string(clip));
    if (isNew) {
      entry->second.reset(load((folder / fmt::format("{}.ogg", clip)).c_str()));
      if (!entry->second) device.Log(LogLevel::kWarning, fmt::format("The sound {} cannot be read", clip));
    }
    return entry->second.get();
  }

  std::filesystem::path folder;
  Device& device;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
  std::map<std::string, Handle<Mix_Music, Mix_FreeMusic>> tunes;
};

MixerOutput::MixerOutput(const std::filesystem::path& assetFolder, Device& device) {
  if (!OpenSoundDevice()) {
    device.Log(LogLevel::kWarning, fmt::format("There is no sound device: {}", SDL_GetError()));
    return;
  }
  // Makes the mixer's channel numbers, 0 to 31, match the places in `channels`; 32 is the music.
  Mix_AllocateChannels(kEffectChannels);
  clips = std::make_unique<Clips>(assetFolder / "sound/ogg", device);
}

MixerOutput::~MixerOutput() {
  if (!clips) return;
  // The clips have to be freed while the mixer is still open.
  clips.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::SetSuspended(bool suspended) {
  if (!clips || std::exchange(isSuspended, suspended) == suspended) return;
  if (suspended) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

SoundOutput::Voice MixerOutput::Play(const Playback& playback) {
  if (!clips) return 0;
  const std::optional<int> channel = playback.streamed ? StartMusic(playback) : StartEffect(playback);
  if (!channel) return 0;
  // Counting up before use makes the first voice 1 and leaves 0 for a sound that did not start.
  channels[*channel] = {++lastVoice, playback.volume};
  return lastVoice;
}

std::optional<int> MixerOutput::StartMusic(const Playback& playback) {
  clips->FreeIdleEffects();  // New music is a new place, with noises of its own.
  Mix_Music* music = clips->Music(playback.clip);
  // Returning here leaves the music that is already playing, and its voice, as they were.
  if (!music) return std::nullopt;
  ApplyVolume(kMusicChannel, playback.volume);
  if (Mix_PlayMusic(music, playback.loop ? kForever : 0) != 0) return std::nullopt;
  return kMusicChannel;
}

std::optional<int> MixerOutput::StartEffect(const Playback& playback) {
  Mix_Chunk* effect = clips->Effect(playback.clip);
  // With all 32 channels busy this gives -1, and the new effect is dropped rather than cutting off
  // another.
  const int channel = Mix_GroupAvailable(kAllChannels);
  if (!effect || channel < 0) return std::nullopt;
  // The volume comes first, or a muted effect would open with a click.
  ApplyVolume(channel, playback.volume);
  if (Mix_PlayChannel(channel, effect, playback.loop ? kForever : 0) < 0) return std::nullopt;
  return channel;
}

void MixerOutput::Stop(Voice voice) {
  const std::optional<int> channel = ChannelOf(voice);
  if (!channel) return;
  channel == kMusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
}

void MixerOutput::SetVolume(Voice voice, float volume) {
  const std::optional<int> channel = ChannelOf(voice);
  if (!channel) return;
  // Stored without the listener's volume, so that SetListenerVolume can work out the level afresh.
  channels[*channel].volume = volume;
  ApplyVolume(*channel, volume);
}

bool MixerOutput::IsPlaying(Voice voice) const {
  const std::optional<int> channel = ChannelOf(voice);
  // A finished voice keeps its place until the channel is reused, so the mixer has the last word.
  return channel && (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(*channel)) != 0;
}

void MixerOutput::SetListenerVolume(float volume) {
  // The exchange comes first, so the volume is remembered even without a device.
  if (std::exchange(listenerVolume, volume) == volume || !clips) return;
  for (int channel = 0; channel <= kMusicChannel; ++channel) ApplyVolume(channel, channels[channel].volume);
}

// If voice 7 ends on channel 3 and voice 8 starts there, 7 is no longer found, and a late Stop(7)
// cannot silence 8. Voice 0 is refused because unused places hold it and would match.
std::optional<int> MixerOutput::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channels, voice, &Channel::voice);
  if (voice == 0 || found == channels.end()) return std::nullopt;
  return static_cast<int>(found - channels.begin());
}

void MixerOutput::ApplyVolume(int channel, float volume) const {
  // A volume of 0.5 with a listener volume of 0.5 gives 0.25 * 128 = 32. The clamp keeps louder
  // products at 128.
  const int level =
      static_cast<int>(std::lround(std::clamp(volume * listenerVolume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  channel == kMusicChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

}  // namespace zest
