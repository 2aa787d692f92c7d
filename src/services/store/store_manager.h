// The store: tabs of coins, gems, boosters and packs.
#pragma once

#include <vector>

#include "data/view/popup.h"
#include "engine/core/static.h"
#include "engine/draw/label.h"

namespace zest {

/// The template "Store".
class StoreManager : public Popup {
 public:
  enum Tab { kCoinsTab, kGemsTab, kBoostersTab, kPacksTab };
  static constexpr int kBoostersPerPurchase = 3;
  /// What BuyCoins takes in place of an item.
  static constexpr int kFreeCoins = 0;

  /// The store that is open, if any.
  static inline Static<Ref<StoreManager>> Instance;

  /// Shows that tab of the open store, or of a new one under `parent`.
  static void Open(Object& parent, int tab);

  StoreManager() : Popup({.state = "StorePopupClose"}) {}

  std::vector<Ref<Object>> topBtns;    ///< The first child of each is its highlight.
  std::vector<Ref<Object>> iapPanels;  ///< By tab.
  std::vector<Ref<Object>> boosters;   ///< By booster; each has a label "Amount" below it.
  Ref<Object> removeAdsBtn;
  Ref<Label> coinsText;
  Ref<Label> gemsText;

  void OpenSelectedStore(int storeid);
  void BuyBoosters(int btnNumber);
  // These take an item's number.
  void BuyGems(int btnNumber) { BuyItem(btnNumber); }
  void BuyPacks(int btnNumber) { BuyItem(btnNumber); }
  void BuyCoins(int btnNumber);
  void BuyRemoveADs();
  void OpenBoosterInfoPopup(int boosterID);
  void onCloseBtn();
  void UpdateBoostersAmounts();
  void PlayBtnSound() { PlayClick(); }

 private:
  void OnCreate() override;
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;
  void BuyItem(int item);
  Routine CheckInappNoAds();
};

}  // namespace zest
