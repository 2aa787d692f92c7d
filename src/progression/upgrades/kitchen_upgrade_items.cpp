/*
 * Runs the upgrade shelves and the card for the selected item. Enabling the panel loads the
 * restaurant's figures, draws the items and ends in SetUpgradeItemLevel, which shows the level
 * marks and has SetRecommendedItem choose a selection. A click selects another item and fills the
 * card; OnUpgradeBtn then buys a level and goes through SetUpgradeItemLevel again, so the
 * recommendation moves on after each purchase. ItemID is the shared state: Selected() and the
 * card's methods work on whatever it holds, so it must be set before they are called.
 */
#include "progression/upgrades/kitchen_upgrade_items.h"

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/motion/animator.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"
#include "services/analytics/track_analytics.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

Key FullKitchenKey(int restaurant) { return {SharedPreferences::IsKitchenFullyUpgraded, restaurant}; }

}  // namespace

void KitchenUpgradeItems::InitializeKitchenItems() {
  // First, since the loading below and each Upgrade made here go by resNo.
  resNo = ResSceneControler::resID;
  Log::Error("resid: {}", resNo);
  GameData::InitCoinsForProductUpgrade(resNo);
  GameData::InitCoinsForKitchenUpgrade(resNo);
  // Needed before the loop, where IsItemUnlocked compares against it.
  highestUnlockLevel = NewLevelPopup::hUL;
  levelNo = NewLevelPopup::resLevel;

  for (int item = 0; item < kUpgradeItemCount; ++item) {
    const bool offered = Upgrade(resNo, item).IsOffered();
    // The locked picture stands both for an item this restaurant does not offer and for one whose
    // level has not been reached.
    Items[item].picture->picture = offered && IsItemUnlocked(item) ? itemsImages(resNo, item) : itemLockedImg;
  }
  ArrangeStarters();
  // The card is closed and emptied before the levels are set, because SetRecommendedItem may open
  // it again for a locked item.
  itemInfoPopup->object().SetActive(false);
  ClearInfo();
  SetUpgradeItemLevel(false);
}

/// Where starters have no equipment of their own, their price stands with the drinks.
void KitchenUpgradeItems::ArrangeStarters() {
  const bool equipped = Upgrade(resNo, kStarterPlates).IsOffered();
  Object& starters = *Items[kStarterPlates].object->parent();
  Object& price = *Items[kStarterPrice].object;
  // The price is moved before the starters' shelf is switched on or off, or it would disappear
  // along with the shelf in a restaurant without starter equipment.
  price.SetParent(equipped ? starters : *Items[kGlasses].object->parent());
  // The price already counts as a child here, so ChildCount() - 1 is the last place: index 2 on a
  // shelf of three.
  price.SetSiblingIndex(equipped ? starters.ChildCount() - 1 : 1);
  starters.SetActive(equipped);
}

void KitchenUpgradeItems::SetUpgradeItemLevel(bool animate) {
  // These two calls are made for what they leave in GameData, from which Upgrade takes its times
  // and prices. After a purchase they have to run before the card shows figures again.
  GameData::GetCookingTime(resNo);
  GameData::GetProductPrice(resNo);
  for (int item = 0; item < kUpgradeItemCount; ++item) {
    int level = 1;
    for (const Ref<Object> mark : Items[item].marks) {
      const bool wasShown = mark->IsSwitchedOn();
      // At level 2 the first two marks are on and the third is off.
      mark->SetActive(level++ <= Upgrade(resNo, item).Level());
      // Only a mark that this call has turned on plays its animation: going from level 1 to 2
      // animates the second mark and leaves the first still.
      if (animate && !wasShown && mark->IsActive()) mark->Get<Animator>()->Play("L2");
    }
  }
  SetRecommendedItem();
}

void KitchenUpgradeItems::SetRecommendedItem() {
  const std::optional<int> recItemId = RecommendedUpgrade(resNo);
  if (!recItemId) MarkKitchenFull();
  // With nothing left to recommend, the selection falls back to the side order's price, so ItemID
  // stays a valid index; the icon is hidden below.
  ItemID = recItemId.value_or(kSidePrice);
  for (int item = 0; item < kUpgradeItemCount; ++item) Items[item].highlight->SetEnabled(item == ItemID);
  recommendedIcon->SetParent(*Items[ItemID].object);
  recommendedIcon->SetActive(recItemId && IsItemUnlocked(ItemID));
  // The side order's items are recommended only once the others are at the top. If they are still
  // locked then, the card opens by itself to say so.
  if (!IsItemUnlocked(ItemID)) {
    OpenCard();
    ShowCost("Locked");
    ShowMessage("Item Upgraded Not Available!");
  }
}

void KitchenUpgradeItems::MarkKitchenFull() const {
  // The early return keeps the count of fully upgraded kitchens to one per restaurant, although
  // this method runs again whenever a full kitchen is shown.
  if (Prefs::Flag(FullKitchenKey(resNo))) return;
  Prefs::SetFlag(FullKitchenKey(resNo), true);
  Prefs::Add(SharedPreferences::AC_kitchenUp);
  Prefs::SetInt(Key(SharedPreferences::C_KFullyUpgrade, resNo), 1);
}

bool KitchenUpgradeItems::IsItemUnlocked(int item) const {
  // Only the side order's machine and price can be locked; they wait for the level at which side
  // orders begin, which is a different one in the first restaurant.
  if (item != kSideMachine && item != kSidePrice) return true;
  const bool isFirst = resNo == GameData::FirstRestaurantIndex;
  return highestUnlockLevel >=
         GetSelectedLevelOfRestaurent(isFirst ? GameData::hamSideOdrUnlkLvl : GameData::sideOdrUnlkLvl);
}

int KitchenUpgradeItems::GetSelectedLevelOfRestaurent(int levelUnlockRequire) const {
  return GlobalLevel(resNo, levelUnlockRequire);
}

bool KitchenUpgradeItems::IsItemAlreadyUpgraded() const {
  const bool atTop = Selected().Level() >= Upgrade::kTopLevel;
  Log::Info("already upgraded? {}", atTop);
  return atTop;
}

void KitchenUpgradeItems::OnKitchenItemClicked(int Id) {
  PlaySound(Sound::ButtonClick, object());
  // Set before OpenCard and the checks below, which read the selected item from ItemID.
  ItemID = Id;
  Log::Info("{} <== this is the item id", Id);
  PunchPosition(Items.at(Id).picture->object(), {0, 0.5f, 0}, 1);
  OpenCard();
  if (!IsItemUnlocked(Id)) {
    ShowCost("Locked");
    ShowMessage("Item is Locked! Upgrade Not Available.");
  } else if (IsItemAlreadyUpgraded()) {
    ShowCost("Full");
    ShowMessage("Max Upgraded!");
  } else {
    ShowInfo();
  }
}

void KitchenUpgradeItems::OpenCard() {
  const Card& card = Items.at(ItemID);
  // Afresh, since it may be closing on the item before.
  itemInfoPopup->object().SetActive(false);
  itemInfoPopup->object().SetActive(true);
  itemName->text = card.object->GetBelow<Label>()->text;
  itemPicture->picture = card.picture->picture;
  // This leaves the button disabled. Only ShowInfo enables it again, so a locked or full item
  // shows its message without offering a purchase.
  ClearInfo();
}

void KitchenUpgradeItems::ClearInfo() {
  for (const Ref<Object> group : {dishAmount, cookingTime, productPrice}) group->SetActive(false);
  itemLockedText->object().SetActive(false);
  UpgradeBtb->interactable = false;
}

void KitchenUpgradeItems::ShowMessage(std::string text) {
  itemLockedText->text = std::move(text);
  itemLockedText->object().SetActive(true);
}

void KitchenUpgradeItems::ShowCost(std::string text) {
  const Object& button = UpgradeBtb->object();
  button.FindChild("PriceTxt")->Get<Label>()->text = std::move(text);
  // The icon follows the item's currency even when the text beside it is "Locked" or "Full".
  button.FindChild("CoinIcon")->Get<Image>()->picture = Selected().IsProduct() ? gemSprite : coinSprite;
}

void KitchenUpgradeItems::ShowInfo() {
  const Upgrade upgrade = Selected();
  UpgradeBtb->interactable = true;
  // Equipment that costs 0 reads "Free", while a product shows its number even at 0.
  ShowCost(upgrade.Cost() == 0 && !upgrade.IsProduct() ? "Free" : std::to_string(upgrade.Cost()));
  if (upgrade.IsProduct()) {
    productPrice->SetActive(true);
    PriceTextBefore->SetNumber(upgrade.SellingPrice());
    PriceTextAfter->SetNumber(upgrade.NextSellingPrice());
  } else {
    dishAmount->SetActive(true);
    // Beside the cooking time, the dish count takes the mirrored height: with the time at y = -20
    // it stands at 20. Alone, it is centred at 0.
    dishAmount->localPosition.y = upgrade.ShortensCooking() ? -cookingTime->localPosition.y : 0;
    DishTextBefore->SetNumber(upgrade.Level());
    DishTextAfter->SetNumber(upgrade.Level() + 1);
  }
  if (upgrade.ShortensCooking()) {
    cookingTime->SetActive(true);
    TimeTextBefore->text = fmt::format("{:g}", upgrade.CookingSeconds());
    // The preview takes off the same CookingTimeDecrease that Raise saves. The format drops
    // trailing zeros, so 4.5 stays "4.5" and 4.0 becomes "4".
    TimeTextAfter->text = fmt::format("{:g}", upgrade.CookingSeconds() - GameData::CookingTimeDecrease);
  }
}

void KitchenUpgradeItems::CloseInfoPopup() {
  PlaySound(Sound::ButtonClick, object());
  HideInfoPopup();
}

void KitchenUpgradeItems::OnUpgradeBtn() {
  Log::Error("upgrade btn clicked");
  // Disabled at once, so that a second press cannot buy another level; opening the card on an item
  // that can be raised enables it again.
  UpgradeBtb->interactable = false;
  // The tutorial buys without the button.
  if (!IsItemUnlocked(ItemID) || IsItemAlreadyUpgraded()) return;
  HideInfoPopup();  // First, since the next recommendation may open the card again.
  const Upgrade upgrade = Selected();
  if (Prefs::GetInt(upgrade.BalanceKey()) >= upgrade.Cost()) {
    UnlockSelectedItem();
  } else {
    PlaySound(Sound::ButtonClickError, object());
    // The shop opens on the tab of the currency that fell short: gems for a product, coins for
    // equipment.
    BuyCoinsPop::Open(Scenes::CurrentCanvas(),
                      upgrade.IsProduct() ? StoreManager::kGemsTab : StoreManager::kCoinsTab);
  }
}

void KitchenUpgradeItems::UnlockSelectedItem() {
  PlaySound(Sound::KUSucess, object());
  const Upgrade upgrade = Selected();
  // Read before Raise. Afterwards Cost() would give the price of the level after the one bought,
  // or 0 at the top.
  const int cost = upgrade.Cost();
  upgrade.Raise();
  Prefs::Add(upgrade.BalanceKey(), -cost);
  // The Upgrade reads its level from the saved game, so Level() already gives the new one here.
  TrackAnalytics::FBAnalyticsKitchenUpgrade(resNo, levelNo + 1, cost, ItemID, upgrade.Level(),
                                            Prefs::Flag(FullKitchenKey(resNo)));
  if (ItemID == kMainPlates && TutorialLevelScreen::AwaitsFreeUpgrade()) {
    TutorialLevelScreen::FinishUpgradeLesson();
  }
  // Last, when level and balance are saved: this animates the new mark and picks the next
  // recommendation.
  SetUpgradeItemLevel(true);
}

}  // namespace zest
