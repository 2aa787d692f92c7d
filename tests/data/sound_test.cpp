/*
 * Plays sounds through an AudioController in a small scene and compares what is heard with the
 * sound tables and the clip files. The fixture launches that scene with a bare object, pan, on
 * which effects and voices are played. Audible() tells what sounds at this moment, while Sounds()
 * lists the clips that were started, so a clip that ran on can be told from one that began again.
 */
#include "data/sound/audio_controller.h"
#include "data/sound/sfx_player.h"
#include "data/sound/sounds_data.h"
#include "level/customer/customer_animation.h"
#include "support/game_test.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundPlayer : public GameTest {
 protected:
  void SetUp() override {
    Launch([this](Scene& scene) {
      scene.root.AddChild("Player").Add<AudioController>();
      pan = scene.root.AddChild("Pan");
    });
  }

  std::vector<std::string> Audible() { return driver.sound().Audible(); }

  Ref<Object> pan;
};

TEST(SoundTables, HoldEverySoundOnce) {
  for (int id = 0; id <= static_cast<int>(Sound::mThatsIt); ++id) {
    const auto has = [&](const SoundsData* table) { return table->Find(static_cast<Sound>(id)) != nullptr; };
    // A count of 0 means that a sound is in no table, a count of 2 that two tables claim it.
    EXPECT_EQ(std::ranges::count_if(std::array{&BgSounds, &SfxSounds, &CustomerSounds}, has), 1) << id;
  }
}

TEST_F(SoundPlayer, HasAFileForEveryClipOfTheTablesAndForTheGrumbles) {
  const auto& grumbles = pan->Add<CustomerSoundsManager>();
  std::vector<std::string_view> clips{grumbles.AngrySoundMan, grumbles.angrysoundwomen};
  for (const SoundsData* table : {&BgSounds, &SfxSounds, &CustomerSounds}) {
    std::ranges::transform(table->AllSounds, std::back_inserter(clips), &SoundsInfo::clip);
  }
  for (const std::string_view clip : clips) {
    // An Ogg file opens with the four bytes OggS, so an empty file fails here as well.
    EXPECT_TRUE(ContentsOf(FindAssetFolder() / fmt::format("sound/ogg/{}.ogg", clip)).starts_with("OggS"))
        << clip;
  }
}

TEST_F(SoundPlayer, AnObjectMakesOneSoundAtATime) {
  PlaySound(Sound::CookingFryer, pan);
  PlaySound(Sound::mHello, pan);  // A voice is not an effect.
  Wait(5s);
  EXPECT_THAT(Audible(), ElementsAre("cooking_fryer"));
  EXPECT_FLOAT_EQ(pan->Get<SoundSource>()->Volume(), SfxSounds.Find(Sound::CookingFryer)->voulme / 2);

  // The voice takes the place of the fryer, which does not come back when the voice has ended.
  PlayVoice(Sound::mHello, pan);
  EXPECT_THAT(Audible(), ElementsAre("m_hello"));
  Wait(5s);
  EXPECT_THAT(Audible(), IsEmpty());

  PlaySound(Sound::CookingFryer, pan);
  StopSound(pan);
  EXPECT_THAT(Audible(), IsEmpty());
}

/// Sizzles from the moment its object is switched on, as cookware does.
class Sizzle : public Component {
  void OnEnable() override { PlaySound(Sound::CookingFryer, object()); }
};

TEST_F(SoundPlayer, AnObjectSwitchedOnAgainSoundsAtOnce) {
  pan->Add<Sizzle>();
  for (int time = 0; time < 2; ++time) {
    // The first pass hears the sound that Add set off, the second the one from SetActive(true) at
    // the end of the first.
    EXPECT_THAT(Audible(), ElementsAre("cooking_fryer")) << time;
    pan->SetActive(false);
    EXPECT_THAT(Audible(), IsEmpty());
    pan->SetActive(true);
  }
}

TEST_F(SoundPlayer, MusicGoesOnThroughScenesAndMutingWithoutStartingAgain) {
  PlayMusic(Sound::MainMenu);
  OpenScene([](Scene& scene) { scene.root.AddChild("Second player").Add<AudioController>(); });
  EXPECT_FALSE(Sees("Second player"));
  PlayMusic(Sound::MainMenu);
  AudioController::Instance->SetBgMusicLevel(0);
  EXPECT_THAT(Audible(), IsEmpty());
  AudioController::Instance->SetBgMusicLevel(100);
  EXPECT_THAT(Audible(), ElementsAre("main_menu"));

  PlayMusic(Sound::Res1);
  EXPECT_THAT(Audible(), ElementsAre("res1"));
  // Two requests for the menu music and a spell at level 0 still amount to one start.
  EXPECT_THAT(Sounds(), ElementsAre("main_menu", "res1"));
}

TEST_F(SoundPlayer, AnObjectsOwnClipIsNotCutByAskingForItAgain) {
  SfxPlayer& player = pan->Add<SfxPlayer>();
  player.Sfx = {"trash", "oven_ready"};
  // The second 0 finds trash still playing and changes nothing, while 1 asks for another clip and
  // starts it.
  for (const int index : {0, 0, 1}) player.playSfx(index);
  EXPECT_THAT(Sounds(), ElementsAre("trash", "oven_ready"));
}

}  // namespace
}  // namespace zest
