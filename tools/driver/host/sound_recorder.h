// A loudspeaker that only notes what it is given to play.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/host/sound_output.h"

namespace zest {

class SoundRecorder : public SoundOutput {
 public:
  /// A clip that does not loop counts as this long, whatever its file holds.
  static constexpr float kClipSeconds = 1;

  /// The clips started since the last call, the latest thousand at most.
  std::vector<std::string> TakePlayed();
  /// The clips that are playing now, and not at a volume of 0.
  std::vector<std::string> Audible() const;
  void Advance(float seconds);
  void StopAll() { playing.clear(); }

  Voice Play(const Playback& playback) override;
  void Stop(Voice voice) override { playing.erase(voice); }
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override { return playing.contains(voice); }
  void SetListenerVolume(float volume) override { listenerVolume = volume; }

 private:
  struct Playing {
    std::string clip;
    float volume;
    bool isMusic;
    float secondsLeft;
  };

  std::deque<std::string> played;
  std::map<Voice, Playing> playing;
  Voice lastVoice = 0;
  float listenerVolume = 1;
};

}  // namespace zest
