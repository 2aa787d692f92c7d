/*
 * Holds the fixed tables that turn a Sound into its clip, volume and loop flag, split into music,
 * effects and customers' voices. The public tables are views over constant arrays, so the pointers
 * that Find returns stay valid for the whole run and may be kept, as the controller does with the
 * current music. A lookup searches one table only, so a sound has to be asked of the table that
 * lists it.
 */
#include "data/sound/sounds_data.h"

#include <algorithm>

namespace zest {
namespace {

constexpr bool kLoops = true;
constexpr float kMusicVolume = 0.7f;
/// Several stations sizzle and pour at once, and a bell must still be heard over them.
constexpr float kUnderTheRest = 0.3f;

constexpr SoundsInfo kMusic[] = {
    {Sound::MainMenu, "main_menu", kMusicVolume, kLoops}, {Sound::Res1, "res1", 0.6f, kLoops},
    {Sound::Res2, "res2", kMusicVolume, kLoops},          {Sound::Res3, "res3", 0.6f, kLoops},
    {Sound::Res4, "res4", kMusicVolume, kLoops},          {Sound::Res5, "res5", 0.6f, kLoops},
    {Sound::Res6, "res6", kMusicVolume, kLoops},          {Sound::Res7, "res7", 0.6f, kLoops},
    {Sound::Res8, "res2", kMusicVolume, kLoops},          {Sound::Res9, "res4", 0.6f, kLoops},
};

// The fields are filled by position, so an entry that loops has to state its volume too. Those
// that give neither play once at the default 0.8. A looping entry goes on until it is stopped or
// another clip is cued on the same object, so whoever starts one must also see to its end.
constexpr SoundsInfo kEffects[] = {
    {Sound::ButtonClick, "button_click"},
    {Sound::PlaySound, "play_sound"},
    {Sound::ButtonClickError, "button_click_error"},
    {Sound::KUSucess, "ku_sucess"},
    {Sound::ChalkSound, "chalk_sound"},
    {Sound::TimeEndClockTick, "time_end_clock_tick", 0.7f, kLoops},
    {Sound::CoinCollect, "coin_collect"},
    {Sound::RewardCollect, "reward_collect"},
    {Sound::GameWin, "game_win"},
    {Sound::GameLose, "game_lose"},
    {Sound::IngRawTap, "ing_raw_tap"},
    {Sound::IngCookedTap, "ing_cooked_tap"},
    {Sound::CookingBoiler, "cooking_boiler", kUnderTheRest, kLoops},
    {Sound::CookingBurner, "cooking_burner", kUnderTheRest, kLoops},
    {Sound::CookingFryer, "cooking_fryer", kUnderTheRest, kLoops},
    {Sound::BurnFryer, "burn_fryer"},
    {Sound::BurnBurner, "burn_burner"},
    {Sound::BurnOven, "burn_oven"},
    {Sound::OvenTimer, "oven_timer", kUnderTheRest, kLoops},
    {Sound::OvenReady, "oven_ready"},
    // Pours do not loop: with instant cooking one starts after the chime, and then nothing stops it.
    {Sound::DrinkPouringStart, "drink_pouring_start", kUnderTheRest},
    {Sound::DrinkPouringContinus, "drink_pouring_continus", kUnderTheRest},
    {Sound::DrinkTeaPouring, "drink_tea_pouring", kUnderTheRest},
    {Sound::DrinkTeaPotSound, "drink_tea_pot_sound"},
    {Sound::SaladMaker, "salad_maker", kUnderTheRest, kLoops},
    {Sound::Trash, "trash"},
    {Sound::DrinkReady, "drink_ready"},
    {Sound::TimeEndBell, "time_end_bell"},
};

// Searched when PlaySfxSound is told that the sound is a customer's. No entry sets a volume or a
// loop flag, so a voice plays once, at 0.8 times the sound level.
constexpr SoundsInfo kVoices[] = {
    {Sound::CustomerArive, "customer_arive"},
    {Sound::OrderRecieveSound, "order_recieve_sound"},
    {Sound::fFabulas, "f_fabulas"},
    {Sound::fGoodByeHappy, "f_good_bye_happy"},
    {Sound::fGoodByeNormal, "f_good_bye_normal"},
    {Sound::fHelloSigh, "f_hello_sigh"},
    {Sound::fHello1, "f_hello1"},
    {Sound::fHello2, "f_hello2"},
    {Sound::fHello3, "f_hello3"},
    {Sound::fIloveIt, "f_ilove_it"},
    {Sound::fIcantTakeThis, "f_icant_take_this"},
    {Sound::fPerfect, "f_perfect"},
    {Sound::fThisisDelicious, "f_thisis_delicious"},
    {Sound::fUmmm, "f_ummm"},
    {Sound::mSigh1, "m_sigh1"},
    {Sound::mSigh2, "m_sigh2"},
    {Sound::mClearThroth, "m_clear_throth"},
    {Sound::mComeon, "m_comeon"},
    {Sound::mHello, "m_hello"},
    {Sound::mhuhh, "mhuhh"},
    {Sound::mUmmm, "m_ummm"},
    {Sound::mByeBye, "m_bye_bye"},
    {Sound::mGoodByeNormal, "m_good_bye_normal"},
    {Sound::mGoodByeSad1, "m_good_bye_sad1"},
    {Sound::mGoodBySad2, "m_good_by_sad2"},
    {Sound::mPlease, "m_please"},
    {Sound::mThatsIt, "m_thats_it"},
};

}  // namespace

// Each holds a span and copies nothing; the arrays above have static storage and outlive every
// use.
const SoundsData BgSounds{kMusic};
const SoundsData SfxSounds{kEffects};
const SoundsData CustomerSounds{kVoices};

const SoundsInfo* SoundsData::Find(Sound name) const {
  // A linear search is enough for a few dozen entries. If a sound were listed twice, the first
  // entry would win.
  const auto found = std::ranges::find(AllSounds, name, &SoundsInfo::sName);
  return found == AllSounds.end() ? nullptr : &*found;
}

}  // namespace zest
