/*
 * Plays clips through MixerOutput with SDL's audio driver chosen by an environment variable, which
 * has to be set before the output is built. The dummy driver lets voices start and stop without a
 * sound card, and a driver name that does not exist stands for a machine without audio.
 */
#include "platform/mixer_output.h"

#include "support/game_test.h"

namespace zest {
namespace {

class Loudspeaker : public GameTest {
 protected:
  /// Its "ding" is a moment of silence.
  const std::filesystem::path assets = ProjectFile("tests/platform/fixtures");
};

TEST_F(Loudspeaker, VoicesStartAndStopEachByThemselves) {
  SetEnvironment("SDL_AUDIODRIVER", "dummy");
  MixerOutput sound(assets, driver.device());
  for (const bool streamed : {false, true}) {
    const SoundOutput::Playback ding{.clip = "ding", .loop = true, .streamed = streamed};
    const SoundOutput::Voice first = sound.Play(ding);
    EXPECT_TRUE(sound.IsPlaying(first));
    sound.Stop(first);
    EXPECT_FALSE(sound.IsPlaying(first));

    // Stopping the first voice again must not reach this one, so a voice is more than the number
    // of its channel.
    const SoundOutput::Voice second = sound.Play(ding);
    sound.Stop(first);
    EXPECT_FALSE(sound.IsPlaying(first));
    EXPECT_TRUE(sound.IsPlaying(second)) << "it has the first one's channel, and must not hear its calls";
  }
}

TEST_F(Loudspeaker, AMissingClipIsSilentAndLoggedOnce) {
  SetEnvironment("SDL_AUDIODRIVER", "dummy");
  MixerOutput sound(assets, driver.device());
  // Zero is the voice of a sound that did not start.
  EXPECT_EQ(sound.Play({"gong"}) + sound.Play({"gong"}), 0u);
  EXPECT_THAT(driver.device().logged, testing::ElementsAre(testing::HasSubstr("gong")));
}

TEST_F(Loudspeaker, WithoutADeviceTheGameIsSilent) {
  SetEnvironment("SDL_AUDIODRIVER", "none-such");
  MixerOutput sound(assets, driver.device());
  sound.SetListenerVolume(0.5f);
  sound.SetSuspended(true);
  EXPECT_FALSE(sound.IsPlaying(sound.Play({"ding"})));
}

}  // namespace
}  // namespace zest
