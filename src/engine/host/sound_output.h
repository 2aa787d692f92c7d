// The loudspeaker.
#pragma once

#include <cstdint>
#include <string_view>

namespace zest {

class SoundOutput {
 public:
  /// One playing of one clip. Never reused; 0 is no voice. Calls about a voice that has ended do nothing.
  using Voice = std::uint64_t;

  struct Playback {
    std::string_view clip;  ///< The file's name in assets/sound/ogg, without ".ogg".
    float volume = 1;
    bool loop = false;
    bool streamed = false;  ///< Music: read as it plays, and only one at a time.
  };

  virtual ~SoundOutput() = default;

  virtual Voice Play(const Playback& playback) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace zest
