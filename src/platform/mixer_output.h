// The game's music and effects, through the desktop's loudspeaker.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/host/host.h"

namespace zest {

class MixerOutput : public SoundOutput {
 public:
  /// Without a sound device nothing plays, and that is no error.
  MixerOutput(const std::filesystem::path& assetFolder, Device& device);
  ~MixerOutput() override;

  /// Holds everything where it is while the game is in the background.
  void SetSuspended(bool suspended);

  Voice Play(const Playback& playback) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;
  void SetListenerVolume(float volume) override;

 private:
  static constexpr int kEffectChannels = 32;
  /// The mixer plays music apart from its channels; here it is one more of them.
  static constexpr int kMusicChannel = kEffectChannels;

  struct Channel {
    Voice voice = 0;
    float volume = 1;
  };
  class Clips;

  std::optional<int> StartMusic(const Playback& playback);
  std::optional<int> StartEffect(const Playback& playback);
  std::optional<int> ChannelOf(Voice voice) const;
  void ApplyVolume(int channel, float volume) const;

  std::unique_ptr<Clips> clips;  ///< Null without a sound device.
  std::array<Channel, kEffectChannels + 1> channels;
  Voice lastVoice = 0;
  float listenerVolume = 1;
  bool isSuspended = false;
};

}  // namespace zest
