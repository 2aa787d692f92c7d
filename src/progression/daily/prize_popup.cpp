/*
 * Pays a prize into the saved balances and shows its parts. Pay is the common path: gems and
 * boosters are added directly, hours go through DailyChallengeSystem, and the save comes before
 * the display. ReturnerReward draws its gift and pays it as soon as it starts.
 */
#include "progression/daily/prize_popup.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "progression/challenges/daily_challenge_system.h"

namespace zest {

void PrizeDisplay::Show(const Prize& prize) {
  gemObj->SetActive(prize.gems > 0);
  gemTxt->SetNumber(prize.gems);
  BoosterObj->SetActive(prize.boosters > 0);
  boosterTxt->SetNumber(prize.boosters);
  lifeObj->SetActive(prize.hours > 0);
  lifeTxt->text = fmt::format("{}h", prize.hours);
}

void PrizePopup::Pay(const Prize& prize) {
  AddGems(prize.gems);
  AddBooster(prize.boosters);
  AddLife(prize.hours);
  Prefs::Save();
  display->Show(prize);
}

void PrizePopup::AddGems(int gems) { Prefs::Add(SharedPreferences::diamondsCount, gems); }

void PrizePopup::AddBooster(int amount) {
  constexpr int kKinds = SharedPreferences::BoosterCount.size();
  // Each booster is drawn on its own, so three of them may all be of one kind.
  for (int drawn = 0; drawn < amount; ++drawn)
    Prefs::Add(SharedPreferences::BoosterCount[Random::Range(0, kKinds)]);
}

void PrizePopup::AddLife(double hours) {
  if (hours > 0 && DailyChallengeSystem::instance) DailyChallengeSystem::instance->AddUnlimitedLife(hours);
}

void PrizePopup::OkBtnPressed() {
  PlayClick();
  Close();
}

void ReturnerReward::GetReturnersReward() {
  constexpr int kMostHours = 2, kFewestGems = 2, kMostGems = 10;
  const bool withGems = Random::Range(0, 2) == 1;
  Prize gift{.hours = static_cast<float>(Random::Range(1, kMostHours + 1))};
  if (withGems) gift.gems = Random::Range(kFewestGems, kMostGems + 1);
  // Cleared before Pay, whose save then stores the gift and the used-up flag together.
  Prefs::SetFlag(SharedPreferences::CanGiveReturnerReward, false);
  Pay(gift);
}

}  // namespace zest
