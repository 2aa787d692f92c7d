#include "progression/offers/special_offer_script.h"

#include "data/shared_preferences.h"
#include "engine/io/prefs.h"
#include "progression/map/tutorial_level_screen.h"
#include "services/ads/ads_handler.h"

namespace zest {
namespace {

using namespace SharedPreferences;

/// By then the map and its tutorial have said whether they have something to show first.
constexpr float kSecondsBeforeOpening = 0.03f;

bool MayOpenByItself() {
  return (!Prefs::Has(canShowSpecialOffer) || Prefs::Flag(canShowSpecialOffer)) &&
         !TutorialLevelScreen::isTutorialActive && !TutorialLevelScreen::isAchievTutorialActive &&
         !Prefs::Flag(NewResUnlocked);
}

}  // namespace

// Both counts grow with each visit, and a launch sets "SOcounter" back: only earlier runs bring the offer on.
Routine SpecialOfferScript::CountVisit() {
  co_await Seconds(kSecondsBeforeOpening);
  const int soCounterCompare = Prefs::Add(SOcounterCompare);
  if (soCounterCompare <= Prefs::GetInt(SOcounter) || !MayOpenByItself()) co_return;
  Prefs::SetFlag(canShowSpecialOffer, false);
  Prefs::SetInt(SOcounterCompare, 0);
  OpenSpecilOfferStore();
}

void SpecialOfferScript::OpenSpecilOfferStore() {
  soPopupStore->object().SetActive(true);
  soPopupStore->PlayClick();
}

void SpecialOfferScript::FreeGemsBtnClicked() {
  soPopupStore->PlayClick();
  AdsHandler::WatchVideoFor(AdsHandler::kGemReward);
}

void SpecialOfferScript::CancelButton() {
  soPopupStore->PlayClick();
  CloseOffers();
}

void SpecialOfferScript::CloseOffers() { soPopupStore->Close(AdsHandler::ShowPopupsAds); }

}  // namespace zest
