/*
 * Plays one restaurant from its first level to its last in a single saved game, buying what the
 * kitchen needs before each level and then trying the level in each of the ways in kTrials. The
 * saved coins and level states link the steps: a purchase lowers the purse, a trial may raise it,
 * and the purse is put back between trials. Results are written straight into the caller's Career,
 * so a throw leaves it partly filled.
 */
#include "balance/career.h"

#include <stdexcept>

#include "data/lists/plist_data_binary.h"
#include "driver/level_opening.h"
#include "driver/player/auto_player.h"
#include "driver/player/shopping.h"
#include "engine/basics.h"
#include "progression/keys/level_keys.h"

namespace zest {
namespace {

static_assert(std::ranges::max(GameData::LevelsInRestaurants) <= Career::kMostLevels);

int Coins() { return Prefs::GetInt(SharedPreferences::coinsCount); }

void Buy(int restaurant, const KitchenPurchase& purchase) {
  Upgrade(restaurant, purchase.item).Raise();
  Prefs::Add(SharedPreferences::coinsCount, -purchase.price);
}

// The level's state is written anew for each trial, so a win in the trial before cannot turn a
// first play into a replay.
TrialResult Try(Driver& driver, int restaurant, int level, const Trial& trial) {
  driver.Restart();  // An advertisement or a prompt from the level before would cost this one time.
  // The stars that a level holds choose its line.
  Prefs::SetInt(LevelStateKey(restaurant, level), trial.isReplay ? 1 : kLevelOpen);
  OpenLevel(driver, restaurant, level);
  const LevelOutcome outcome = AutoPlayer(driver, trial.tapsPerSecond).PlayLevel();
  if (!driver.device().faults.empty()) throw std::runtime_error(driver.device().faults.front());
  return {outcome.won, outcome.stars >= GameData::RequiredStarsForMedal, outcome.stars == 3, GameData::time};
}

/// Gives the level's winnings, which the player keeps.
int TryInEveryWay(Driver& driver, int restaurant, int level, LevelResult& result) {
  // With 100 coins before, a lost first play and a relaxed win worth 40, the winnings are 40. A
  // later slow win is ignored, and the level ends with 140 coins.
  const int before = Coins();
  int winnings = 0;
  for (int trial = 0; trial < kTrialCount; ++trial) {
    result.trials[trial] = Try(driver, restaurant, level, kTrials[trial]);
    if (winnings == 0 && !kTrials[trial].isReplay) winnings = Coins() - before;
    Prefs::SetInt(SharedPreferences::coinsCount, before);
  }
  Prefs::Add(SharedPreferences::coinsCount, winnings);
  return winnings;
}

}  // namespace

void PlayCareer(Career& career, const std::filesystem::path& dataFolder) {
  const int restaurant = career.restaurant;
  // Each launch takes the next seed, and no two careers may share one.
  constexpr std::uint64_t kSeedsInACareer = 1000;
  // Seed 3 begins at 3000 and seed 4 at 4000.
  Driver driver({.dataFolder = dataFolder, .seed = career.seed * kSeedsInACareer});
  driver.Launch();
  driver.WaitUntil([] { return PlistDataBinary::isDataSet.value(); });
  for (const KitchenPurchase& purchase : ShoppingList(restaurant)) career.kitchenPrice += purchase.price;

  int upgrades = 0, winnings = 0;
  for (int level = 0; level < LevelCountOf(restaurant); ++level) {
    for (; const auto purchase = NextPurchase(restaurant, level); ++upgrades) Buy(restaurant, *purchase);
    LevelResult& result = career.levels[level];
    // At most 63 characters are copied into the zeroed array, so the line always ends in a null
    // character.
    PlistDataBinary::RecordOf(restaurant)
        .plistTargets[level]
        .copy(result.line.data(), result.line.size() - 1);
    winnings += TryInEveryWay(driver, restaurant, level, result);
    result.upgrades = upgrades;
    result.winnings = winnings;
  }
}

}  // namespace zest
