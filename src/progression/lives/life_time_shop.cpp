/*
 * Redraws the hearts, the countdown and the buttons from the shared life state on every frame, so
 * a life gained while the shop is open appears by itself. The countdown is the text that
 * LIFESAddCounter last left in timeForReps.
 */
#include "progression/lives/life_time_shop.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "services/store/iap_handler.h"

namespace zest {

void LifeTimeShop::Refresh() {
  ShowHearts();
  lifeTimeTxt->text = InitScript::timeForReps;
  fiveLife->interactable = !Prefs::Flag(SharedPreferences::isFiveLifePurchased);
}

void LifeTimeShop::ShowHearts() {
  const bool unlimited = Prefs::Flag(SharedPreferences::isUnlimitedLifeActive);
  const int lives = InitScript::Instance ? InitScript::Instance->GetLife() : 0;
  for (int heart = 0; heart < InitScript::CapOfLife; ++heart) {
    // With 3 lives, hearts 0 to 2 are on and 3 and 4 are off; unlimited lives light all five.
    Heart[heart]->picture = unlimited || heart < lives ? HeartOn : HeartOff;
  }
  refillBtn->interactable = !unlimited && lives < InitScript::CapOfLife;
}

void LifeTimeShop::OnPopupButtons(std::string_view BtnName) {
  if (BtnName.starts_with(kBuyButton)) {
    Log::Info("IAP HERE");
    IapHandler::BuyItems(kStoreItem);
  } else {
    Close();
  }
}

void LifeTimeShop::OnInfoButtons(int InfoID) {
  Prefs::SetInt(SharedPreferences::InfoPopupID, InfoID);
  Instantiate("InfoPopup", *object().parent());
}

}  // namespace zest
