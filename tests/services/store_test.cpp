#include <map>

#include "data/scene_names.h"
#include "data/shared_preferences.h"
#include "driver/saved_progress.h"
#include "engine/draw/sprite.h"
#include "scenes/stand_ins/test_purchases.h"
#include "services/service_test.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/iap_handler.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

class Store : public ServiceTest {
 protected:
  void SetUp() override {
    StartToMenu();
    GoOnline();
  }

  void OpenTab(std::string_view tab) {
    // The store stays open from one tab to the next; opening it again would put a second copy on
    // top.
    if (!Sees("Store(copy)")) Open("Store");
    Tap(tab);
    Wait(0.7s);
  }

  /// The map of a player some levels in, with the special offers and the exclusive one on it.
  void OpenMapWithOffers() {
    SaveProgress(8);
    SetFlag("canShowSpecialOffer", false);
    SetFlag("CanStartSOcountdown");
    OpenScene(kMapScene);
    Wait(0.5s);
  }

  /// The number under "You have" on the card of that buy button.
  static std::string StockOn(std::string_view button) {
    // Relies on the button being a direct child of its card, as does BoostersOnCardOf.
    return Shown(button).parent()->FindBelow("Amount")->Get<Label>()->text;
  }

  using Stocks = std::map<std::string_view, int>;

  /// What the buy button's card shows of each booster: the count under its icon, by the stock that it fills.
  static Stocks BoostersOnCardOf(std::string_view button) {
    static const std::map<std::string_view, std::string_view> kStockOfIcon{
        {"icons/booster-pan", "BurnProofCount"},       {"icons/booster-instant", "FastCookCount"},
        {"icons/booster-double", "DoubleCreditCount"}, {"icons/booster-candy", "CandyCount"},
        {"icons/booster-cupcake", "CupCakeCount"},     {"icons/booster-time", "TimeCount"},
        {"icons/booster-customers", "CustomerCount"}};
    Stocks shown;
    for (const Image* icon : Shown(button).parent()->GetAllBelow<Image>()) {
      const auto stock = kStockOfIcon.find(icon->picture.name());
      // Skips pictures that are no booster, and icons that are switched off on this card.
      if (stock == kStockOfIcon.end() || !icon->object().IsActive()) continue;
      const Object& tray = *icon->object().parent();
      // Measured from the tray's middle: an icon 60 wide at x = -40 reaches 40 + 30 = 70, so the
      // tray has to be at least 140 wide.
      EXPECT_LE(std::abs(icon->object().localPosition.x) + icon->object().size.x / 2, tray.size.x / 2)
          << stock->second << " sticks out of its tray";
      const std::string count = icon->object().GetBelow<Label>()->text;
      // Reads the digits after the x, so "x2" gives 2. Without an x, find gives npos, adding 1
      // wraps to 0, and the whole text is read.
      shown[stock->second] = std::stoi(count.substr(count.find('x') + 1));
    }
    return shown;
  }

  // Goes by the game's own list of stocks, so a booster added there is covered here too.
  static Stocks BoostersHeld() {
    Stocks held;
    for (const std::string_view stock : SharedPreferences::BoosterCount) held[stock] = Int(stock);
    return held;
  }

  /// Taps the buy button, pays in the purchase sheet, and gives what that added to each booster.
  Stocks BoostersBoughtWith(std::string_view button) {
    const Stocks before = BoostersHeld();
    Tap(button);
    Wait(0.4s);
    Tap("Buy");
    Wait(0.2s);
    Stocks added;
    for (const auto& [stock, held] : BoostersHeld()) {
      // Leaves out unchanged stocks, because a card does not show them either. An entry of 0 would
      // make the two maps differ.
      if (held != before.at(stock)) added[stock] = held - before.at(stock);
    }
    return added;
  }

  /// The smallest and largest width to which that object is scaled over a second.
  std::pair<float, float> ScalesOverASecond(std::string_view name) {
    const Ref<Object> object(Shown(name));
    // Starts from the present scale, so a button that stands still gives the same number twice.
    std::pair scales{object->localScale.x, object->localScale.x};
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      scales = {std::min(scales.first, object->localScale.x), std::max(scales.second, object->localScale.x)};
    }
    return scales;
  }
};

TEST_F(Store, EveryItemGrantsWhatTheCatalogueSays) {
  const struct {
    const char* kind;
    int id, coins, gems, boosters = 0, hours = 0;
    bool removesAds = false;
  } catalogue[] = {{"Remove_Ads", 0, 0, 0, 0, 0, true},
                   {"Coins", 1, 600, 0},
                   {"Coins", 2, 3000, 0},
                   {"Coins", 3, 7500, 0},
                   {"Coins", 4, 15000, 0},
                   {"Coins", 5, 25000, 0},
                   {"Gems", 1, 0, 100},
                   {"Gems", 2, 0, 600},
                   {"Gems", 3, 0, 1400},
                   {"Gems", 4, 0, 3000},
                   {"Gems", 5, 0, 8000},
                   {"Packs", 1, 0, 50, 2},
                   {"Packs", 2, 3000, 600, 1, 24, true},
                   {"Packs", 3, 1500, 300, 2, 12, true},
                   {"SpecialOffer", 1, 15000, 1500, 6, 48, true},
                   {"SpecialOffer", 2, 25000, 3000, 8, 48, true},
                   {"Gems", 5, 0, 12000},
                   {"Gems", 5, 0, 15000}};
  for (int item = 0; item < std::ssize(catalogue); ++item) {
    SCOPED_TRACE(item);
    const auto& row = catalogue[item];
    // Clears flags and stocks of the item before, so each row is checked from the same start. The
    // analytics file is not cleared, which is why the event is looked up at the item's position.
    Prefs::DeleteAll();
    SetInt("coinsCount", 100);
    SetInt("diamondsCount", 20);
    SetInt("HighestUnlockedLevel", 7);
    IapHandler::BuyItems(item);
    Wait(0.4s);
    Tap("Buy");

    EXPECT_EQ(Int("coinsCount"), 100 + row.coins);
    EXPECT_EQ(Int("diamondsCount"), 20 + row.gems);
    for (const std::string_view stock : SharedPreferences::BoosterCount)
      EXPECT_EQ(Int(stock), item == 11 && stock == "CupCakeCount" ? 0 : row.boosters) << stock;
    EXPECT_EQ(Int(IapHandler::kWaitingHoursKey), row.hours);
    EXPECT_EQ(Flag("RemoveAds"), row.removesAds);
    EXPECT_EQ(Flag("RemoveBtn"), item == 14);
    EXPECT_EQ(Flag("SpecialOffer1Purchased"), item == 14);
    EXPECT_EQ(Flag("SpecialOffer2Purchased"), item == 15);
    // The balances in the event are those from before the purchase, and the level is the stored 7
    // plus one.
    EXPECT_EQ(Events("New_IAp_Event").at(item), Json({{"IAP_Type", row.kind},
                                                      {"IAP_Id", row.id},
                                                      {"Highest_Unlock_Level", 8},
                                                      {"Available_Coins", 100},
                                                      {"Available_Gems", 20}}));
  }
}

TEST_F(Store, APurchaseSurvivesAKillAndItsHoursStartOnTheMap) {
  OpenTab("PacksTab");
  Tap("Item12Btn");
  Wait(0.4s);
  const int coins = Int("coinsCount");
  Tap("Buy");
  // Comes straight after the tap, with no wait in between, so the purchase has to be saved by
  // then.
  driver.Kill();

  StartToMenu();
  EXPECT_EQ(Int("coinsCount"), coins + 3000);
  EXPECT_TRUE(Flag("RemoveAds"));
  EXPECT_EQ(Int(IapHandler::kWaitingHoursKey), 24);
  OpenScene("LevelsLayer");
  Wait(2s);
  // The map takes over the waiting hours and sets them to 0, so that they cannot start a second
  // time.
  EXPECT_EQ(Int(IapHandler::kWaitingHoursKey), 0);
  // Matches 23:59:50 to 23:59:59, the first ten seconds of the 24 hours.
  EXPECT_TRUE(Shows("23:59:5"));
}

TEST_F(Store, NothingIsGrantedUnlessThePurchaseGoesThrough) {
  SetInt("coinsCount", 1);
  OpenTab("CoinsTab");
  Tap("Item3Btn");
  Wait(0.4s);
  Tap("Cancel");

  // Now Buy is tapped but the payment itself fails.
  StandInFor<TestPurchases, PurchaseService>().fails = true;
  Tap("Item3Btn");
  Wait(0.4s);
  Tap("Buy");

  // The items run from 0 to 17, so these are the nearest numbers on either side.
  for (const int noItem : {-1, 18}) IapHandler::BuyItems(noItem);
  // Takes the connection away, and then the sheet does not even open.
  driver.web().reach = {};
  Tap("Item3Btn");
  EXPECT_FALSE(Sees("PurchaseSheet"));
  EXPECT_EQ(Int("coinsCount"), 1);
  EXPECT_THAT(Events("New_IAp_Event"), testing::IsEmpty());
}

TEST_F(Store, BoostersArePaidFromTheBalanceOfThatMoment) {
  SetInt("diamondsCount", 500);
  OpenTab("BoostersTab");
  // Both changes come after the store's last frame step.
  SetInt("diamondsCount", 52);
  // Three candies cost 50 gems: 52 leaves 2, and the 49 tried next is one too few. A store that
  // went by the balance of its last frame would still see 500.
  StoreManager::Instance->BuyBoosters(3);
  EXPECT_EQ(Int("diamondsCount"), 2);
  EXPECT_EQ(Int("CandyCount"), 3);
  EXPECT_EQ(Events("Boosters_Use_Event").at(0)["Booster_Type"], "Candy_Booster");
  SetInt("diamondsCount", 49);
  StoreManager::Instance->BuyBoosters(3);
  EXPECT_EQ(Int("diamondsCount"), 49);
  EXPECT_EQ(Int("CandyCount"), 3);

  Wait(0.5s);
  EXPECT_TRUE(Sees("You Don't have Enough Gems."));
  const Object* store = &Shown("Store(copy)");
  Tap("OK");
  UntilGone("NotEnoughPopUp");
  // Once the popup has gone, the gems panel has to be inside the same store object as before.
  EXPECT_TRUE(Shown("GemsPanel").IsWithin(*store));
}

TEST_F(Store, MoreTimeAndMoreCustomersAreSoldWithTheOtherBoosters) {
  SetInt("diamondsCount", 300);
  SetInt("TimeCount", 2);
  OpenTab("BoostersTab");
  const struct {
    const char* button;
    const char* stock;
    int held;
  } boosters[] = {{"Booster5Btn", "TimeCount", 2}, {"Booster6Btn", "CustomerCount", 0}};
  // Goes from 300 to 180 to 60, which is too little for the third purchase at 120.
  int gems = 300;
  for (const auto& [button, stock, held] : boosters) {
    SCOPED_TRACE(button);
    EXPECT_EQ(StockOn(button), std::to_string(held));
    EXPECT_EQ(TextOf(button), "120");
    Tap(button);
    Wait(0.1s);
    gems -= 120;
    EXPECT_EQ(Int("diamondsCount"), gems);
    EXPECT_EQ(TextOf("Gems"), std::to_string(gems));
    // Adds to what is held: the 2 of TimeCount become 5.
    EXPECT_EQ(Int(stock), held + StoreManager::kBoostersPerPurchase);
    EXPECT_EQ(StockOn(button), std::to_string(held + StoreManager::kBoostersPerPurchase));
  }

  Tap("Booster6Btn");
  Wait(0.5s);
  EXPECT_TRUE(Sees("You Don't have Enough Gems."));
  EXPECT_EQ(Int("diamondsCount"), 60);
  EXPECT_EQ(Int("CustomerCount"), 3);
}

TEST_F(Store, EveryPackCardShowsWhatBuyingItGrants) {
  OpenTab("PacksTab");
  for (const char* pack : {"Item11Btn", "Item12Btn", "Item13Btn"}) {
    SCOPED_TRACE(pack);
    // Read before buying, as a purchase may change or close the card.
    const Stocks shown = BoostersOnCardOf(pack);
    EXPECT_EQ(shown, BoostersBoughtWith(pack));
  }

  OpenMapWithOffers();
  Tap("ExclusiveOfferBtn");
  Wait(1s);
  const Stocks exclusive = BoostersOnCardOf("BuyOfferBtn");
  Tap("CloseBtn");
  UntilGone("ExclusiveOffer", 2s);
  for (const char* offer : {"Offer1Btn", "Offer2Btn"}) {
    SCOPED_TRACE(offer);
    Tap("SpecialOffersBtn");
    Wait(1s);
    const Stocks shown = BoostersOnCardOf(offer);
    EXPECT_EQ(shown, BoostersBoughtWith(offer));
    // Compares as string_view, by text; two plain pointers would be compared by address. The
    // exclusive offer has to match the first special offer and differ from the second.
    EXPECT_EQ(shown == exclusive, offer == std::string_view("Offer1Btn")) << "the same offer looks the same";
    // The popup goes away by itself after a purchase, so each round opens it again.
    UntilGone("SpecialOffers", 2s);
  }
}

TEST_F(Store, BuyButtonsOfPacksAndOffersBeatWhileTheyCanBeBought) {
  // The small end of the beat, about 0.909. The comparisons below are exact, so the button has to
  // reach both ends precisely.
  constexpr float kSmall = 1 / 1.1f;
  OpenTab("PacksTab");
  // Leaves the tab in the middle of a beat, when the button is small. Coming back must not take
  // that size for the full one.
  Until([] { return Shown("Item12Btn").localScale.x < 1; });
  OpenTab("CoinsTab");
  EXPECT_EQ(ScalesOverASecond("Item1Btn"), std::pair(1.0f, 1.0f)) << "only the packs call";
  OpenTab("PacksTab");
  EXPECT_EQ(ScalesOverASecond("Item12Btn"), std::pair(kSmall, 1.0f)) << "it comes back whole";

  Tap("CloseBtn");
  OpenMapWithOffers();
  Tap("ExclusiveOfferBtn");
  Wait(1s);
  EXPECT_EQ(ScalesOverASecond("BuyOfferBtn"), std::pair(kSmall, 1.0f));
  Tap("CloseBtn");
  UntilGone("ExclusiveOffer", 2s);

  Tap("SpecialOffersBtn");
  Wait(1s);
  // Buys in the middle of a beat as well, so a sold button that merely stopped would stay below 1.
  Until([] { return Shown("Offer2Btn").localScale.x < 1; });
  Tap("Offer2Btn");
  Wait(0.4s);
  Tap("Buy");
  UntilGone("SpecialOffers", 2s);
  Tap("SpecialOffersBtn");
  Wait(1s);
  EXPECT_EQ(ScalesOverASecond("Offer1Btn"), std::pair(kSmall, 1.0f));
  EXPECT_EQ(ScalesOverASecond("Offer2Btn"), std::pair(1.0f, 1.0f)) << "it is sold";
}

TEST_F(Store, ALackOfBoostersStopsTheLevelUntilItsPopupHasGone) {
  OpenLevel(kFishRestaurant, 3);
  BuyCoinsPop::Open(Scenes::CurrentCanvas(), StoreManager::kBoostersTab);
  Wait(0.5s);
  Tap("CloseBtn");
  Wait(0.7s);
  // The level is still stopped 0.7 seconds after the tap, while the popup is leaving, and runs
  // again by 0.9.
  EXPECT_EQ(Time::Scale(), 0);
  Wait(0.2s);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace zest
