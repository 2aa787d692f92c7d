/*
 * Checks what the game writes to analytics.jsonl, one JSON object to a line. The first fixture
 * launches a scene with only a logger and calls the static TrackAnalytics methods, which write
 * nothing until the Analytics service is initialised. The last test instead plays through an
 * upgrade, a purchase and a level, and compares the events with the balances and the outcome seen
 * in play.
 */
#include <nlohmann/json.hpp>

#include "data/text.h"
#include "driver/player/auto_player.h"
#include "engine/io/application.h"
#include "level/tutorial/level_tutorial.h"
#include "platform/analytics_file.h"
#include "progression/map_test.h"
#include "services/analytics/track_analytics.h"
#include "services/service_test.h"

namespace zest {
namespace {

using nlohmann::json;

class AnalyticsEvents : public GameTest {
 protected:
  void SetUp() override {
    // The scene holds nothing else that could log, so the last line in the file comes from the
    // call just made.
    Launch([](Scene& scene) { scene.root.AddChild("Logger").Add<TrackAnalytics>(); });
  }

  std::filesystem::path File() const { return DataFolder() / "analytics.jsonl"; }

  // Trim takes off the closing newline. Without it the last piece of the split would be empty, and
  // parsing that throws.
  json LastEvent() const { return json::parse(Split(Trim(ContentsOf(File())), '\n').back()); }

  void ExpectLast(const char* event, const json& own) const {
    json sent = LastEvent()["parameters"];
    // erase gives the number of keys removed, so 1 proves that each common parameter was sent.
    // What remains must equal the expected object exactly, and one parameter too many fails as
    // well.
    for (const char* common : {"fb_content_id", "fb_description", "fb_success"})
      EXPECT_EQ(sent.erase(common), 1U);
    EXPECT_EQ(LastEvent()["event"], event);
    EXPECT_EQ(sent, own);
  }
};

TEST_F(AnalyticsEvents, AreDroppedUntilTheServiceIsInitialised) {
  TrackAnalytics::FBAnalyticsLikeBtn();
  EXPECT_EQ(ContentsOf(File()), "");

  Service<Analytics>::Get()->Initialize();
  Scenes::Root().AddChild("Second logger").Add<TrackAnalytics>();
  // A second logger does not stay beside the first: its object is gone at once.
  EXPECT_FALSE(Sees("Second logger"));
  TrackAnalytics::FBAnalyticsDebug("two\nlines \xff");
  // The line break is escaped in the JSON, so the event still takes one line. The byte \xff is not
  // valid UTF-8 and arrives as the replacement character U+FFFD.
  EXPECT_EQ(LastEvent()["parameters"]["fb_description"], "two\nlines \uFFFD");
}

TEST_F(AnalyticsEvents, TurnCodesIntoTexts) {
  Service<Analytics>::Get()->Initialize();
  TrackAnalytics::FBAnalyticsIAP(6, 4, 100, 7, 2);
  // The level is sent as one more than the argument, 4 becoming 5, while the gems event further
  // down sends its 22 unchanged.
  ExpectLast("New_IAp_Event", {{"IAP_Type", "Garbage"},
                               {"IAP_Id", 2},
                               {"Highest_Unlock_Level", 5},
                               {"Available_Coins", 100},
                               {"Available_Gems", 7}});
  TrackAnalytics::FBAnalyticsMissingKey(2, 3);
  ExpectLast("Missing_key_Event", {{"Action_Performed", "Buy_Keys_With_Gems_in "}, {"Keys_Count", 3}});
  TrackAnalytics::FBAnalyticsRate(9, 0, 4);
  ExpectLast("Rate_Us_Event",
             {{"Action_Performed", "Closed_Popup"}, {"RateType", ""}, {"Stars_Given_By_User", 4}});
  TrackAnalytics::FBAnalyticsKitchenUpgrade(3, 7, 120, 8, 2, false);
  ExpectLast("New_KitchenUpgrade_Event", {{"Res_Level_Num", "3-7"},
                                          {"Kitchen_Item_Id", "8-2"},
                                          {"CoinsSpend", 120},
                                          {"Kitchen_Fully_Upgrade", false}});
  TrackAnalytics::FBAnalyticsAdsInfo(6, 0, 3);
  ExpectLast("Ads_Info_Event",
             {{"Ad_Placement", "CustomAd"}, {"Displayed_Ad_Name", "NoAds"}, {"Ad_Displayed_As", "No_Ad"}});
  TrackAnalytics::FBAnalyticsGemsUsage(5, 10, 1, 2, 22);
  ExpectLast("Gems_Spending_Event", {{"Res_Level_Num", "1-2"},
                                     {"Highest_Unlock_Level", 22},
                                     {"Action_Performed", "Buy_Keys"},
                                     {"Gems_Used", 10}});
  TrackAnalytics::FBAnalyticsAchievement("Host");
  ExpectLast("Achivement_Collect_Event", {{"AchivementName", "Host"}});
  // Six different numbers, so that two swapped arguments would show.
  TrackAnalytics::FBAnalyticsQuitGame("Map", 1, 2, 3, 4, 5, 6);
  ExpectLast("Application_is_Quite", {{"Game_Quite_Screen", "Map"},
                                      {"Available_Coins", 1},
                                      {"Available_Gems", 2},
                                      {"Remaining_Lifes", 3},
                                      {"Highest_Unlock_Level", 4},
                                      {"Level_Number", 5},
                                      {"Restaurent_Number", 6}});
}

TEST_F(AnalyticsEvents, NeverOutgrowTheirFile) {
  constexpr int kCap = 500;
  // Writes through its own AnalyticsFile with a small cap, without the service or its
  // initialising.
  AnalyticsFile file(DataFolder(), kCap);
  for (int day = 1; day <= 100; ++day) file.LogAppEvent("Day", 1, {{"day", day}});
  EXPECT_EQ(LastEvent()["parameters"]["day"], 100);
  EXPECT_LE(file_size(File()), kCap);
  // file_size throws for a missing file, so this also proves that older events were moved to the
  // second file. Each of the two has to keep to the cap by itself.
  EXPECT_LE(file_size(DataFolder() / "analytics.old.jsonl"), kCap);
}

using AnalyticsOfPlay = MapTest;

TEST_F(AnalyticsOfPlay, TellOfAnUpgradeAPurchaseAndALevel) {
  const auto expectOnly = [this](const char* event, const json& own) {
    // Compares with a list of one, so an event that is sent twice fails just like one with wrong
    // values.
    EXPECT_EQ(EventsIn(DataFolder(), event), std::vector<json>{own});
  };
  const auto tapAndWait = [this](const char* name) {
    Tap(name);
    Wait(1s);
  };
  SaveProgress(4);
  SetFlag(LevelTutorial::CompletedKey(kNuggetsRestaurant));
  SetInt("coinsCount", 5000);
  SetInt("diamondsCount", 3);
  OpenMap();
  OpenLevelList(kNuggetsRestaurant);
  for (const char* name : {"KitchenBtn", "Item2", "BuyBtn", "BackBtn"}) tapAndWait(name);
  // Read between the upgrade and the purchase: it gives the price of the first and the balance
  // that the second has to report.
  const int coins = Int("coinsCount");
  EXPECT_LT(coins, 5000);
  expectOnly("New_KitchenUpgrade_Event", {{"Res_Level_Num", "6-1"},  // No level has been chosen yet.
                                          {"Kitchen_Item_Id", "2-2"},
                                          {"CoinsSpend", 5000 - coins},
                                          {"Kitchen_Fully_Upgrade", false}});

  // The purchase sheet does not open without a connection.
  GoOnline();
  OpenTemplate("Store");
  Wait(1s);
  for (const char* name : {"Item2Btn", "Buy", "CloseBtn"}) tapAndWait(name);
  // Available_Coins is the balance before the bought coins are added, and the level is one more
  // than the 4 saved above.
  expectOnly("New_IAp_Event", {{"IAP_Type", "Coins"},
                               {"IAP_Id", 2},
                               {"Highest_Unlock_Level", 5},
                               {"Available_Coins", coins},
                               {"Available_Gems", 3}});

  for (const char* name : {"Level5", "StartBtn"}) tapAndWait(name);
  Until(AutoPlayer::IsInKitchen);
  // The level is really played, so the stars, coins and key expected below come from the player's
  // outcome and are not fixed numbers.
  const LevelOutcome outcome = AutoPlayer(driver).PlayLevel();
  expectOnly("Game_Over_Event", {{"Game_finish_Status", "Game_Win"},
                                 {"Res_Level_Num", "6-5"},
                                 {"Stars_Count_Event", outcome.stars},
                                 {"Coins_Gained", outcome.coins},
                                 {"Level_Already_Played", false},
                                 {"Madel_Obtained", outcome.key}});
}

}  // namespace
}  // namespace zest
