/*
 * Starts a purchase and then watches the offer's saved flag, since the buying call itself returns
 * no result here. Once the flag is set, both buttons are refreshed from the saved flags and the
 * owner is told through onBought.
 */
#include "progression/offers/offer_buttons.h"

#include "data/sound/audio_controller.h"
#include "data/view/effects/buy_button_animate.h"
#include "services/store/iap_handler.h"
#include "services/store/store_items.h"

namespace zest {

using namespace SharedPreferences;

void OfferButtons::BuySpecialOffer1() { Start(Buy(kSpecialOffer1Item, SpecialOffer1Purchased)); }
void OfferButtons::BuySpecialOffer2() { Start(Buy(kSpecialOffer2Item, SpecialOffer2Purchased)); }

namespace {

/// A bought offer's button stays on its card, greyed and still.
void ShowForSale(Button& button, bool isForSale) {
  button.interactable = isForSale;
  // The pulse is optional: a button without one is only made inactive.
  if (auto* pulse = button.object().Get<BuyButtonAnimate>()) pulse->SetEnabled(isForSale);
}

}  // namespace

void OfferButtons::DisableSpecialOfferBtns() {
  ShowForSale(*sO1Btn, !Prefs::Flag(SpecialOffer1Purchased));
  ShowForSale(*sO2Btn, !Prefs::Flag(SpecialOffer2Purchased));
}

Routine OfferButtons::Buy(int item, std::string_view purchasedFlag) {
  PlaySound(Sound::ButtonClick, object());
  IapHandler::BuyItems(item);
  // If the purchase isn't completed the flag stays unset, and nothing below runs.
  co_await Until([purchasedFlag] { return Prefs::Flag(purchasedFlag); });
  DisableSpecialOfferBtns();
  if (onBought) onBought();
}

}  // namespace zest
