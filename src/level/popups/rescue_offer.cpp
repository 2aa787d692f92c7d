/*
 * Prices an offer and collects for it. A price must be shown before payment is taken, because
 * showing it loads the free uses and the gems needed that the payment relies on.
 */
#include "level/popups/rescue_offer.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "level/level_controller.h"

namespace zest {

void RescueOffer::ShowPrice(std::string_view key, int gemPrice, std::string_view paidCaption) {
  freeUsesKey = key;
  // A count that was never saved reads as 1, which makes the first use free.
  freeRevives = Prefs::GetInt(key, 1);
  const bool free = freeRevives > 0;
  // A price of 0 lets a free use pass the gem test in Pay and leaves the balance unchanged.
  gemsNeeded = free ? 0 : gemPrice;

  getBtnTxt->text = free ? "Free!" : paidCaption;
  amountObj->SetActive(free);
  amountTxt->SetNumber(freeRevives);
  gemNeededtxtObj->SetActive(!free);
  gemNeededTxt->SetNumber(gemPrice);
}

void RescueOffer::ShowBoosterPrice(std::string_view key, int booster) {
  constexpr int kBoostersInAPack = 3;
  // Any fraction is dropped: a pack for 20 gems gives a price of 6.
  ShowPrice(key, GameData::GemsRequiredToBuyBoosters[booster] / kBoostersInAPack, "Get It!");
}

bool RescueOffer::Pay() {
  const int gems = Prefs::GetInt(SharedPreferences::diamondsCount);
  if (gems < gemsNeeded) {
    const auto& level = MainGameController::Instance;
    if (level && level->buyGemPopup) Instantiate(level->buyGemPopup, *object().parent());
    return false;
  }
  if (freeRevives > 0) {
    Prefs::SetInt(freeUsesKey, --freeRevives);
    amountTxt->SetNumber(freeRevives);
  }
  Prefs::SetInt(SharedPreferences::diamondsCount, gems - gemsNeeded);
  return true;
}

}  // namespace zest
