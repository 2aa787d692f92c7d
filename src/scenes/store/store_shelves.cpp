/*
 * Fills the store's four shelves with cards. A Stock function walks over its wares, has AddCard
 * work out the place and size of each card, draws the contents and adds a button bound to a
 * StoreManager method and the ware's number. Sizes inside a card mostly derive from the card's
 * own, so the same helpers serve shelves with different numbers of columns. Prices are not written
 * here: AddPriceButton puts a SetInappPrices on the caption, which is told the ware.
 */
#include "scenes/store/store_shelves.h"

#include <array>

#include "data/view/effects/buy_button_animate.h"
#include "scenes/kit/kit.h"
#include "services/ads/ads_handler.h"
#include "services/store/set_inapp_prices.h"
#include "services/store/store_items.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

using Kit::Tint;

// Leaves 1084 × 444 for the grid, a margin of 10 at the sides and 9 above and below.
constexpr Vec2 kShelfRoom = {kShelfSize.x - 20, kShelfSize.y - 18};
constexpr float kCardGap = 6;

struct BoosterWare {
  const char* name;
  const char* icon;
  bool isExplained;  ///< The booster popup tells what it does in a level.
};

/// By booster: every stock that a pack or a prize can fill.
constexpr std::array<BoosterWare, SharedPreferences::BoosterCount.size()> kBoosters{
    {{"Burn Proof Pan", "icons/booster-pan", true},
     {"Instant Cooking", "icons/booster-instant", true},
     {"Double Credit", "icons/booster-double", true},
     {"Candies", "icons/booster-candy", true},
     {"Cup Cake", "icons/booster-cupcake", true},
     {"More Time", "icons/booster-time", false},
     {"More Customers", "icons/booster-customers", false}}};

/// Card `index` of `count`, which fill the shelf in rows of `columns`; a short last row is centred.
Object& AddCard(Object& shelf, Picture picture, int index, int count, int columns) {
  // Rows are rounded up: seven cards in four columns give (7 + 3) / 4 = 2 rows, with a pitch of
  // 271 × 222 and cards of 265 × 216. The second row then holds min(4, 7 - 4) = 3 cards, and that
  // number is what centres it. `columns` must not be zero.
  const int rows = (count + columns - 1) / columns, row = index / columns;
  const Vec2 pitch = kShelfRoom / Vec2(columns, rows);
  // The row's offset is negated because y grows upwards, while row 0 belongs at the top.
  const Vec2 at{Kit::InRow(index % columns, std::min(columns, count - row * columns), pitch.x),
                -Kit::InRow(row, rows, pitch.y)};
  Object& card = Kit::AddImage(shelf, picture, at, pitch - kCardGap).object();
  return Kit::PopIn(card, 0.03f * static_cast<float>(index));
}

void AddGlow(Object& card, Vec2 at, float side) {
  Kit::AddIcon(card, "ui/glow", at, side).color = Kit::kGold;
}

/// At the foot of the card, across it but for `roomOnRight`.
Button& AddPriceButton(Object& card, std::string name, Kit::ButtonLook look, int ware, bool isBooster,
                       std::function<void()> onClick, float roomOnRight = 0) {
  // Shifting by half of the reserved room keeps the left margin at 18. A card 265 wide with 76
  // reserved gets a button of 153, centred at -38; a card of 355 would allow 319 and is held to
  // 230.
  look.at = {-roomOnRight / 2, 48 - card.size.y / 2};
  look.size = {std::min(card.size.x - 36 - roomOnRight, 230.0f), 66};
  Button& button = Kit::AddButton(card, std::move(name), look, std::move(onClick));
  // `ware` is a booster number if `isBooster` is set, and otherwise a store item or kFree. The
  // component sits on the caption's object, not on the button's.
  Kit::Caption(button).object().Add<SetInappPrices>(ware, isBooster);
  return button;
}

// The method pointer lets coins, gems and packs share this helper; the item number is bound to the
// click and also names the button, as in "Item6Btn".
Button& AddItemButton(Object& card, int item, StoreManager& store, void (StoreManager::*buy)(int)) {
  return AddPriceButton(card, fmt::format("Item{}Btn", item), {}, item, false, Call(store, buy, item));
}

/// A picture on the left, and how much it holds on the right.
void ShowTreasure(Object& card, Picture picture, Picture currency, int amount) {
  // Places across the card are shares of its width, so that one layout fits coin cards of about
  // 355 and gem cards of 265. The picture begins at -0.46 of the width and the amount ends at
  // 0.455, both inside the half of 0.5.
  const float width = card.size.x;
  const Vec2 pictureAt{-0.18f * width, 36};
  AddGlow(card, pictureAt, 150);
  Kit::AddImage(card, picture, pictureAt, {0.56f * width, 134});
  Kit::AddIcon(card, currency, {0.27f * width, 62}, 48);
  Kit::AddLabel(card, std::to_string(amount), {0.27f * width, 14}, {0.37f * width, 46}, Kit::Outlined(36));
}

// Gems get a line even when there are none; coins, hours and the removal of ads get one only if
// the pack has them.
void ShowPackContents(Object& card, const StoreItem& pack) {
  Object& lines = Kit::AddGroup(card, "Contents", {92, 138});
  const auto addLine = [&lines](Picture icon, std::string text) {
    // The count is taken before the new line joins the group, so the first line lies at 0, the
    // second at -44 and the third at -88.
    Object& line = Kit::AddGroup(lines, "Line", {0, -44 * static_cast<float>(lines.ChildCount())});
    Kit::AddIcon(line, icon, {-42, 0}, 42);
    Kit::AddLabel(line, std::move(text), {28, 0}, {88, 38}, Kit::Aligned(Kit::Heading(26), Align::kLeft));
  };
  addLine("icons/gem", std::to_string(pack.gems));
  if (pack.coins > 0) addLine("icons/coin", std::to_string(pack.coins));
  if (pack.hours > 0) addLine("icons/life-unlimited", fmt::format("{}h", pack.hours));
  if (pack.removesAds) addLine("icons/no-ads", "No ads");
  // Replaces the height given above, now that the number of lines is known, and centres them on y
  // 52. Three lines put the group at 96, and the lines themselves at 96, 52 and 8.
  lines.localPosition.y = 52 + 22 * static_cast<float>(lines.ChildCount() - 1);

  constexpr float kWidestPitch = 61, kLargestIcon = 54, kTrayMargin = 6;
  Object& tray = Kit::AddImage(card, "ui/inset", {0, -86}, {card.size.x - 36, 88}).object();
  int kinds = 0;
  // The kinds are counted before anything is drawn, because their number sets the pitch. On a card
  // 355 wide, five kinds fit at the full 61, while seven shrink to about 43.9 with icons of 40.9.
  // With no kinds the floating-point division gives infinity, and the minimum falls back to 61.
  for (int booster = 0; booster < std::ssize(kBoosters); ++booster) kinds += BoostersIn(pack, booster) > 0;
  const float pitch = std::min(kWidestPitch, (tray.size.x - 2 * kTrayMargin) / static_cast<float>(kinds));
  const float side = std::min(kLargestIcon, pitch - 3);
  // The icons below are all made at x 0; spreading them over the tray is left to this row and its
  // pitch.
  tray.Add<Kit::CentredRow>(pitch);
  for (int booster = 0; booster < std::ssize(kBoosters); ++booster) {
    const int count = BoostersIn(pack, booster);
    if (count == 0) continue;
    Object& icon = Kit::AddIcon(tray, kBoosters[booster].icon, {0, 8}, side).object();
    Kit::AddLabel(icon, fmt::format("x{}", count), {0, -32}, {side, 30}, Kit::Outlined(21));
  }
}

}  // namespace

// Made for a card of the width that StockPacks gets: the ribbon of 440 is scaled to about 334 to
// fit into 355. The title is looked up with a checked `at`, so a bad item number throws before the
// unchecked access in the last line.
void ShowPack(Object& card, int item, Picture ribbon) {
  AddGlow(card, {-70, 50}, 200);
  Kit::AddImage(card, StoreItemPicture(item), {-70, 50}, {196, 160});
  Kit::Holder(Kit::AddRibbon(card, std::string(kStoreItems.at(item).title), {0, 176}, 440, ribbon))
      .Scaled(0.76f);
  ShowPackContents(card, kStoreItems[item]);
}

// Card 0 is the free one, paid for with a video; cards 1 to 5 sell the store items of the same
// numbers, so here the index is both place and item. The free card goes through BuyCoins as well,
// with kFreeCoins instead of an item.
void StockCoins(Object& shelf, StoreManager& store) {
  constexpr int kCards = 6, kColumns = 3;
  Object& free = AddCard(shelf, "ui/card-green", 0, kCards, kColumns);
  ShowTreasure(free, "store/free-coins", "icons/coin", AdsHandler::kPayout.coins);
  AddPriceButton(free, "FreeCoinsBtn", {.text = "Free", .icon = "icons/video", .tint = Tint::kBlue},
                 SetInappPrices::kFree, false,
                 Call(store, &StoreManager::BuyCoins, StoreManager::kFreeCoins));
  for (int item = 1; item < kCards; ++item) {
    Object& card = AddCard(shelf, "ui/card-gold", item, kCards, kColumns);
    ShowTreasure(card, StoreItemPicture(item), "icons/coin", kStoreItems[item].coins);
    AddItemButton(card, item, store, &StoreManager::BuyCoins);
  }
}

void StockGems(Object& shelf, StoreManager& store) {
  // The item numbers have a gap, so place and item are kept apart: the card at index 5 sells item
  // 16. The order here is the order on the shelf.
  constexpr std::array kItems{6, 7, 8, 9, 10, 16, 17};
  constexpr int kColumns = 4;
  for (int index = 0; const int item : kItems) {
    Object& card = AddCard(shelf, "ui/card-blue", index++, kItems.size(), kColumns);
    ShowTreasure(card, StoreItemPicture(item), "icons/gem", kStoreItems[item].gems);
    AddItemButton(card, item, store, &StoreManager::BuyGems);
  }
}

/// In two rows: the name on top, the booster and its stock in the middle, the price and its page at the foot.
void StockBoosters(Object& shelf, StoreManager& store) {
  constexpr int kCount = kBoosters.size(), kColumns = 4;
  constexpr float kIconSide = 86, kInfoSide = 56, kEdge = 18;
  for (int booster = 0; booster < kCount; ++booster) {
    const BoosterWare& ware = kBoosters[booster];
    Object& card = AddCard(shelf, "ui/card", booster, kCount, kColumns);
    const Vec2 half = card.size / 2.0f;
    Kit::AddLabel(card, ware.name, {0, half.y - 26}, {card.size.x - 2 * kEdge, 36}, Kit::Heading(26));

    const Vec2 iconAt{-half.x / 2 + 2, 20};
    AddGlow(card, iconAt, 130);
    Kit::Bob(Kit::AddIcon(card, ware.icon, iconAt, kIconSide).object(), 3, 2.4f);
    // Above and to the left, where it hides none of the marks that tell the boosters apart.
    Object& burst = Kit::AddIcon(card, "ui/burst", iconAt + Vec2(-36, 20), 48).object();
    Kit::AddLabel(burst, fmt::format("x{}", StoreManager::kBoostersPerPurchase), {0, 1}, {36, 28},
                  Kit::Outlined(20));

    Object& stock = Kit::AddImage(card, "ui/inset", {half.x / 2 - 2, iconAt.y}, {112, 74}).object();
    Kit::AddLabel(stock, "You have", {0, 17}, {102, 26}, Kit::Heading(19, Kit::kSoftInk));
    // The zero is only a first value. The name sets this label apart from the others on the card,
    // which `store.boosters` hands to the StoreManager.
    Kit::AddLabel(stock, "0", {0, -13}, {92, 36}, Kit::Heading(29)).object().SetName("Amount");

    // An explained booster keeps 76 free beside its price: 56 for the round button and 20 between
    // the two. Without an explanation the price button takes the whole width.
    const float foot = 48 - half.y, infoRoom = ware.isExplained ? kInfoSide + 20 : 0;
    if (ware.isExplained) {
      Kit::AddRoundButton(
          card, fmt::format("Info{}Btn", booster),
          {.icon = "icons/info", .at = {half.x - kEdge - kInfoSide / 2, foot}, .side = kInfoSide},
          Call(store, &StoreManager::OpenBoosterInfoPopup, booster));
    }
    AddPriceButton(card, fmt::format("Booster{}Btn", booster),
                   {.text = "000", .icon = "icons/gem", .tint = Tint::kPurple}, booster, true,
                   Call(store, &StoreManager::BuyBoosters, booster), infoRoom);
    // Added in booster order, so that the place in the list is the booster's number.
    store.boosters.emplace_back(card);
  }
}

void StockPacks(Object& shelf, StoreManager& store) {
  struct Pack {
    int item;
    const char* card;
    const char* ribbon;
  };
  // Shown from left to right in this order, with item 13 in the middle. The size of the table
  // serves as both count and columns, which gives a single row however many packs there are.
  constexpr std::array<Pack, 3> kPacks{{{11, "ui/card-green", "ui/ribbon-green"},
                                        {13, "ui/card-blue", "ui/ribbon-blue"},
                                        {12, "ui/card-gold", "ui/ribbon-purple"}}};
  for (int index = 0; const Pack& pack : kPacks) {
    Object& card = AddCard(shelf, pack.card, index++, kPacks.size(), kPacks.size());
    ShowPack(card, pack.item, pack.ribbon);
    // The packs are the store's best value, so their buttons call for attention.
    AddItemButton(card, pack.item, store, &StoreManager::BuyPacks).object().Add<BuyButtonAnimate>();
  }
}

}  // namespace zest
