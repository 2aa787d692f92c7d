/*
 * Buys store items and pays out what they hold. BuyItems passes the request to the purchase
 * service, and a bought outcome leads to GrantStoreItem, which adds to the saved balances, sets
 * flags and reports to analytics. Unlimited lives take a longer way: AddLife saves the hours and
 * waits for DailyChallengeSystem before starting them. OnCreate resumes hours left over from an
 * earlier run.
 */
#include "services/store/iap_handler.h"

#include "engine/basics.h"
#include "engine/io/application.h"
#include "progression/challenges/daily_challenge_system.h"
#include "services/analytics/track_analytics.h"
#include "services/store/purchase_service.h"
#include "services/store/store_items.h"

namespace zest {

void IapHandler::OnCreate() {
  // A duplicate stops here, so it neither stores prices nor starts waiting hours.
  if (!KeepOnlyFirst(insatnce.value(), *this)) return;
  StorePrices();
  // Adding 0 leaves the saved hours as they are and only starts the wait for them.
  if (Prefs::GetInt(kWaitingHoursKey) > 0) Start(AddLife(0));
}

void IapHandler::StorePrices() {
  const PurchaseService* till = Service<PurchaseService>::Get();
  // Runs over items 0 to 17. Without a service the prices saved earlier stay.
  for (int item = 0; till && IsStoreItem(item); ++item) {
    Prefs::SetString(SharedPreferences::PricesForInapp[item], till->PriceOf(item));
  }
}

void IapHandler::BuyItems(int itemId) {
  PurchaseService* till = Service<PurchaseService>::Get();
  if (!insatnce || !till || !Application::IsNetworkReachable() || !IsStoreItem(itemId)) return;
  till->Purchase(itemId, [itemId](PurchaseService::Outcome outcome) {
    // Cancelled and failed purchases grant nothing, and the caller is not told.
    if (outcome == PurchaseService::Outcome::kBought && insatnce) insatnce->GrantStoreItem(itemId);
  });
}

void IapHandler::GrantStoreItem(int itemId) {
  if (!IsStoreItem(itemId)) {
    Log::Error("Some Thing is Purchased !");
    return;
  }
  const StoreItem& item = kStoreItems[itemId];
  const int level = Prefs::GetInt(SharedPreferences::HighestLevelUnlocked);
  // Both balances are read before anything is added, so analytics gets what the player had at the
  // time of buying.
  const int coinsBefore = Prefs::GetInt(SharedPreferences::coinsCount);
  const int gemsBefore = Prefs::GetInt(SharedPreferences::diamondsCount);

  AddCoins(item.coins);
  AddGems(item.gems);
  for (int booster = 0; booster < std::ssize(SharedPreferences::BoosterCount); ++booster) {
    // For the Daily Pack this adds 2 of each booster except index 4, which gets 0 and is skipped.
    if (const int count = BoostersIn(item, booster))
      Prefs::Add(SharedPreferences::BoosterCount[booster], count);
  }
  if (item.removesAds) Prefs::SetFlag(SharedPreferences::RemoveAds, true);
  if (item.hours > 0) Start(AddLife(item.hours));
  MarkSpecialOffer(itemId);
  Prefs::Save();

  TrackAnalytics::FBAnalyticsIAP(item.kind, level, coinsBefore, gemsBefore, item.idInKind);
}

void IapHandler::MarkSpecialOffer(int itemId) {
  if (itemId == kSpecialOffer1Item) {
    Prefs::SetFlag(SharedPreferences::RemoveBtn, true);
    Prefs::SetFlag(SharedPreferences::SpecialOffer1Purchased, true);
  } else if (itemId == kSpecialOffer2Item) {
    Log::Error("!!**--HERE IN SPECIAL OFFER--**!!");
    Prefs::SetFlag(SharedPreferences::SpecialOffer2Purchased, true);
  }
}

void IapHandler::AddCoins(int coins) { Prefs::Add(SharedPreferences::coinsCount, coins); }
void IapHandler::AddGems(int gems) { Prefs::Add(SharedPreferences::diamondsCount, gems); }

Routine IapHandler::AddLife(int hours) {
  // Saved before the wait, so paid hours outlast a run that ends before they can start.
  Prefs::Add(kWaitingHoursKey, hours);
  co_await Until([] { return bool(DailyChallengeSystem::instance); });
  // Read again after the wait, because purchases add up. With 24 and 12 hours waiting, the first
  // routine to wake takes all 36 and deletes the key, and the second finds 0 and stops.
  const int waiting = Prefs::GetInt(kWaitingHoursKey);
  if (waiting <= 0) co_return;  // An earlier purchase has started these hours along with its own.
  Prefs::Delete(kWaitingHoursKey);
  DailyChallengeSystem::instance->AddUnlimitedLife(waiting);
  Prefs::Save();
}

}  // namespace zest
