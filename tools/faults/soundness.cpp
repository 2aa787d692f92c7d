/*
 * Compares the running game and its saved preferences with rules that hold at any moment of play.
 * Most checks only read; the one for the next key plays on and then applies two of the others, so
 * it changes the game and belongs at the end of a trial.
 */
#include "faults/soundness.h"

#include "driver/player/campaign.h"
#include "faults/trial.h"
#include "progression/keys/level_keys.h"
#include "progression/lives/init_script.h"

namespace zest {

void CheckNoFaults(Driver& driver) {
  const std::vector<std::string>& faults = driver.device().faults;
  Require(faults.empty(), "{}", fmt::join(faults, "; "));
}

void CheckSavedGame() {
  using namespace SharedPreferences;
  std::vector<std::string_view> balances = {coinsCount, diamondsCount, MoreCustomersAmount, MoreTimeAmount};
  balances.insert(balances.end(), BoosterCount.begin(), BoosterCount.end());
  balances.insert(balances.end(), SaveMessageAmount.begin(), SaveMessageAmount.end());
  for (const std::string_view key : balances)
    Require(Prefs::GetInt(key) >= 0, "{} is {}", key, Prefs::GetInt(key));
  Require(InitScript::lifes >= 0, "there are {} lives", InitScript::lifes.value());

  int held = 0;
  // Counts the keys level by level, to set against the separately stored total: a total of 12 with
  // 11 held fails.
  for (int level = 0; level < kLevelCount; ++level) held += HoldsKeyOf(level);
  Require(Prefs::GetInt(Keys) == held, "{} keys are counted and {} are held", Prefs::GetInt(Keys), held);
}

void CheckNothingWasRepaired(Driver& driver) {
  for (const std::string& line : driver.device().logged) Require(!line.starts_with("Repaired"), "{}", line);
}

void CheckTheNextKeyCanBeWon(Driver& driver) {
  const int held = Prefs::GetInt(SharedPreferences::Keys);
  // With 5 keys held it plays until there are 6. With every key held there is none to win, and
  // only the checks remain.
  if (held < kLevelCount) Campaign(driver).PlayUntil(held + 1);
  CheckNoFaults(driver);
  CheckSavedGame();
}

}  // namespace zest
