// The shelves of things to upgrade, and the card that tells what the chosen one brings and costs.
#pragma once

#include <array>
#include <functional>

#include "data/view/popup.h"
#include "engine/core/static.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "progression/upgrades/upgrade_items.h"

namespace zest {

class KitchenUpgradeItems : public Component {
 public:
  struct Card {
    Ref<Object> object;
    Ref<Image> picture;
    Ref<Image> highlight;
    std::array<Ref<Object>, Upgrade::kTopLevel> marks;  ///< By level. Each has the animation "L2".
  };

  static inline Static<Ref<KitchenUpgradeItems>> instance;

  std::array<Card, kUpgradeItemCount> Items;
  std::function<Picture(int restaurant, int item)> itemsImages;
  Picture itemLockedImg, gemSprite, coinSprite;
  Ref<Object> recommendedIcon;

  Ref<Popup> itemInfoPopup;
  Ref<Label> itemName;  ///< Takes the text of the card's label.
  Ref<Image> itemPicture;
  Ref<Label> itemLockedText;
  Ref<Object> dishAmount, cookingTime, productPrice;
  Ref<Label> DishTextBefore, DishTextAfter, TimeTextBefore, TimeTextAfter, PriceTextBefore, PriceTextAfter;
  Ref<Button> UpgradeBtb;  ///< With the children "PriceTxt" and "CoinIcon".

  int ItemID = 0;  ///< The selected item.

  void OnKitchenItemClicked(int Id);
  /// Buys the next level of the selected item.
  void OnUpgradeBtn();
  void CloseInfoPopup();

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override { InitializeKitchenItems(); }

  void InitializeKitchenItems();
  void ArrangeStarters();
  void SetUpgradeItemLevel(bool animate);
  void SetRecommendedItem();
  void MarkKitchenFull() const;

  /// On the selected item, with nothing in it yet.
  void OpenCard();
  void ClearInfo();
  void ShowMessage(std::string text);
  void ShowCost(std::string text);
  void ShowInfo();
  void HideInfoPopup() { itemInfoPopup->Close(); }

  void UnlockSelectedItem();
  Upgrade Selected() const { return {resNo, ItemID}; }
  bool IsItemUnlocked(int item) const;
  bool IsItemAlreadyUpgraded() const;
  int GetSelectedLevelOfRestaurent(int levelUnlockRequire) const;

  int resNo = 0;
  int levelNo = 0;
  int highestUnlockLevel = 0;
};

}  // namespace zest
