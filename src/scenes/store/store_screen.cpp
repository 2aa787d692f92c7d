/*
 * Lays out the store's window: counters on top, a row of tabs, the shelves below and the button
 * that removes ads. BuildStore adds the StoreManager first, since the other steps bind their
 * clicks to it and fill its fields. One table of departments drives both tabs and shelves, so
 * `topBtns` and `iapPanels` come out in the same order, and an index into one fits the other.
 */
#include "scenes/store/store_screen.h"

#include <array>

#include "scenes/kit/kit.h"
#include "scenes/store/store_shelves.h"
#include "services/ads/remove_ads_button.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

constexpr Vec2 kWindowSize{1200, 660};
// The shelf reaches from 169 down to -293 in a window that ends at -330, which leaves 37 below it.
constexpr float kShelfY = -62;
constexpr float kTabWidth = 212;

// `stock` fills an empty shelf with cards and binds their buttons to the store. A new department
// needs such a function, and its row has to stand at the place of its tab number.
struct Department {
  const char* name;
  const char* icon;
  void (*stock)(Object& shelf, StoreManager& store);
};

/// In the order of StoreManager::Tab.
constexpr std::array<Department, 4> kDepartments{{{"Coins", "icons/coin", StockCoins},
                                                  {"Gems", "icons/gem", StockGems},
                                                  {"Boosters", "icons/booster-instant", StockBoosters},
                                                  {"Packs", "icons/gift", StockPacks}}};

// Tabs are 218 apart, so their centres lie at -422, -204, 14 and 232. The last one ends at 338,
// just short of the button for removing ads, which begins at 357; a fifth tab would run into it.
void AddTabs(Object& window, StoreManager& store) {
  const float top = kShelfY + kShelfSize.y / 2;
  for (int index = 0; const Department& department : kDepartments) {
    const Vec2 at{-422 + static_cast<float>(index) * (kTabWidth + 6), top + 30};
    Object& tab = Kit::AddTab(window, fmt::format("{}Tab", department.name), department.name, department.icon,
                              at, kTabWidth, Call(store, &StoreManager::OpenSelectedStore, index))
                      .object();
    Object& highlight = Kit::AddImage(tab, "ui/tab-on", {0, 0}, tab.size).object();
    highlight.SetSiblingIndex(0);
    // The increment is the loop's step, so it has to stay behind the uses of `index` above. The
    // coins tab alone starts out highlighted.
    highlight.SetActive(index++ == StoreManager::kCoinsTab);
    store.topBtns.emplace_back(tab);
  }
}

void AddShelves(Object& window, StoreManager& store) {
  Object& inset = Kit::AddImage(window, "ui/inset-dark", {0, kShelfY}, kShelfSize).object();
  for (const Department& department : kDepartments) {
    Object& shelf = Kit::AddGroup(inset, fmt::format("{}Panel", department.name));
    // The list is empty only on the first round, so the coins shelf starts open and the others
    // closed. This must come before the emplace_back below, or no shelf would be shown.
    shelf.SetActive(store.iapPanels.empty());
    department.stock(shelf, store);
    store.iapPanels.emplace_back(shelf);
  }
}

void AddRemoveAdsButton(Object& window, StoreManager& store) {
  const Kit::ButtonLook look{.text = "No Ads",
                             .icon = "icons/no-ads",
                             .tint = Kit::Tint::kBlue,
                             .at = {446, 213},
                             .size = {178, 66}};
  store.removeAdsBtn =
      Kit::AddButton(window, "RemoveAdsBtn", look, Call(store, &StoreManager::BuyRemoveADs)).object();
  store.removeAdsBtn->Add<removeAdsHideShowScript>();
}

}  // namespace

void BuildStore(Object& root) {
  auto& store = root.Add<StoreManager>();
  Object& window = Kit::AddPopup(store, {.title = "Store",
                                         .size = kWindowSize,
                                         .onClose = Call(store, &StoreManager::onCloseBtn),
                                         .at = {0, -18}});
  store.coinsText = Kit::AddCounter(window, "Coins", "icons/coin", {-385, 312}, 220);
  store.gemsText = Kit::AddCounter(window, "Gems", "icons/gem", {385, 312}, 220);
  AddTabs(window, store);
  AddShelves(window, store);
  AddRemoveAdsButton(window, store);
}

}  // namespace zest
