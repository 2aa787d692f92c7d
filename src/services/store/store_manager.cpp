/*
 * Runs the store window: it switches tabs, sells boosters for gems and passes the other items on
 * to IapHandler. Open reuses the store held in Instance or creates one, and onCloseBtn gives that
 * place up again. The buying methods change Prefs or start a purchase without touching a label,
 * because OnFrame reads balances and stocks anew and shows them.
 */
#include "services/store/store_manager.h"

#include "data/game_data.h"
#include "data/sound/audio_controller.h"
#include "engine/basics.h"
#include "engine/widgets/button.h"
#include "level/boosters/booster_info.h"
#include "progression/levels/new_level_popup.h"
#include "services/ads/ads_handler.h"
#include "services/analytics/track_analytics.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/iap_handler.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

constexpr int kBoughtBoosterAction = 1;

}  // namespace

void StoreManager::Open(Object& parent, int tab) {
  // A new store enters itself into Instance in OnCreate, so Instance is tested again before use.
  if (!Instance) Instantiate("Store", parent);
  if (Instance) Instance->OpenSelectedStore(tab);
}

void StoreManager::OnCreate() {
  // The first store keeps the place; a second one would not displace it.
  if (!Instance) Instance = Ref(*this);
}

// A pack arrives some time after its button was pressed, so the stocks are followed like the balances.
void StoreManager::OnFrame() {
  coinsText->SetNumber(Prefs::GetInt(SharedPreferences::coinsCount));
  gemsText->SetNumber(Prefs::GetInt(SharedPreferences::diamondsCount));
  UpdateBoostersAmounts();
}

void StoreManager::UpdateBoostersAmounts() {
  for (std::size_t booster = 0; booster < boosters.size(); ++booster) {
    const int stock = Prefs::GetInt(SharedPreferences::BoosterCount[booster]);
    // The index in `boosters` is also the index in BoosterCount, so both must keep the same order.
    boosters[booster]->FindBelow("Amount")->Get<Label>()->SetNumber(stock);
  }
}

void StoreManager::OpenSelectedStore(int storeid) {
  // A number that fits no panel hides them all. `topBtns` needs at least as many entries as
  // `iapPanels`.
  for (int tab = 0; tab < std::ssize(iapPanels); ++tab) {
    iapPanels[tab]->SetActive(tab == storeid);
    topBtns[tab]->Child(0).SetActive(tab == storeid);
  }
  PlayBtnSound();
}

void StoreManager::BuyBoosters(int btnNumber) {
  PlayBtnSound();
  const int price = GameData::GemsRequiredToBuyBoosters.at(btnNumber);
  // Exactly enough is enough: 10 gems at a price of 10 leave 0. With less, nothing is charged and
  // the gems tab is offered instead.
  if (Prefs::GetInt(SharedPreferences::diamondsCount) < price) {
    BuyCoinsPop::Open(*object().parent(), kGemsTab);
    return;
  }
  Prefs::Add(SharedPreferences::diamondsCount, -price);
  Prefs::Add(SharedPreferences::BoosterCount[btnNumber], kBoostersPerPurchase);
  // Buttons and levels count from 0 here but are reported from 1, so button 0 goes out as booster
  // 1.
  TrackAnalytics::FBAnalyticsBooster(btnNumber + 1, kBoughtBoosterAction, NewLevelPopup::levelNum + 1);
}

void StoreManager::BuyItem(int item) {
  PlayBtnSound();
  IapHandler::BuyItems(item);
}

void StoreManager::BuyCoins(int btnNumber) {
  // BuyItem plays the click itself, so the free coins play theirs after this line and no press
  // sounds twice.
  if (btnNumber != kFreeCoins) return BuyItem(btnNumber);
  PlayBtnSound();
  AdsHandler::WatchVideoFor(AdsHandler::kCoinReward);
}

void StoreManager::BuyRemoveADs() {
  if (Prefs::Flag(SharedPreferences::RemoveAds)) return;
  BuyItem(kRemoveAdsItem);
  // BuyItem returns no result to act on, so a routine waits for the flag; until it is set the
  // button stays usable.
  Start(CheckInappNoAds());
}

Routine StoreManager::CheckInappNoAds() {
  co_await Until([] { return Prefs::Flag(SharedPreferences::RemoveAds); });
  removeAdsBtn->Get<Button>()->interactable = false;
}

void StoreManager::OpenBoosterInfoPopup(int boosterID) {
  PlayBtnSound();
  Instantiate("BoostersInfoPanel", *object().parent()).Get<BoostersInfoScript>()->ShowBoosterInfo(boosterID);
}

void StoreManager::onCloseBtn() {
  PlaySound(Sound::ButtonClick, object().parent());  // The store will not last as long as the click.
  Close();
  // Without this the next Open would reach for the closed store instead of making a new one.
  Instance = Ref<StoreManager>();
  object().Destroy();  // Unlike other popups it does not wait for its animation.
}

}  // namespace zest
