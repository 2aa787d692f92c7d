/*
 * Keeps two records of what is started: a history that TakePlayed empties, and the voices that are
 * still sounding. Advance runs the voices down by the seconds it is given and drops those that
 * have ended.
 */
#include "driver/host/sound_recorder.h"

#include <cmath>

namespace zest {
namespace {

constexpr std::size_t kMostPlayed = 1000;

}  // namespace

std::vector<std::string> SoundRecorder::TakePlayed() {
  std::vector<std::string> clips(played.begin(), played.end());
  played.clear();
  return clips;
}

std::vector<std::string> SoundRecorder::Audible() const {
  std::vector<std::string> clips;
  for (const auto& [voice, sound] : playing) {
    if (sound.volume * listenerVolume > 0) clips.push_back(sound.clip);
  }
  return clips;
}

void SoundRecorder::Advance(float seconds) {
  for (auto& [voice, sound] : playing) sound.secondsLeft -= seconds;
  std::erase_if(playing, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

SoundOutput::Voice SoundRecorder::Play(const Playback& playback) {
  // A streamed clip takes the place of the one before it, so there is one at most.
  if (playback.streamed) std::erase_if(playing, [](const auto& entry) { return entry.second.isMusic; });
  played.emplace_back(playback.clip);
  if (played.size() > kMostPlayed) played.pop_front();
  // The first voice is 1. Infinity less any number of seconds is still infinity, so a loop stays
  // until it is stopped or replaced.
  playing[++lastVoice] = {played.back(), playback.volume, playback.streamed,
                          playback.loop ? INFINITY : kClipSeconds};
  return lastVoice;
}

void SoundRecorder::SetVolume(Voice voice, float volume) {
  if (const auto found = playing.find(voice); found != playing.end()) found->second.volume = volume;
}

}  // namespace zest
