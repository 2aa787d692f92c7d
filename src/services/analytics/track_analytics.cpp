/*
 * Turns game events into analytics events with readable parameters. Each method picks an event
 * name, translates its numeric codes with TextOf, joins paired numbers with Pair and hands the
 * result to Send. Send adds the common parameters and passes the event to the Analytics service.
 * Nothing is queued, so an event that comes before the service is initialised is lost.
 */
#include "services/analytics/track_analytics.h"

#include <initializer_list>

#include "engine/core/object.h"
#include "engine/host/analytics.h"
#include "engine/io/application.h"
#include "services/analytics/analytics_names.h"

namespace zest {
namespace {

using namespace FbParameterName;

// The title and the description become parameters of the event, and its own parameters go between
// them and the success mark.
void Send(std::string_view event, std::string_view title, std::string_view description,
          std::initializer_list<Analytics::Parameter> own = {}) {
  Analytics* analytics = Service<Analytics>::Get();
  // Drops the event without a message if there is no tracker, no service, or the service is not
  // ready.
  if (!TrackAnalytics::Instance || !analytics || !analytics->IsInitialized()) return;

  std::vector<Analytics::Parameter> parameters = {{"fb_content_id", std::string(title)},
                                                  {"fb_description", std::string(description)}};
  // Copied here because the caller's list lives only as long as the call.
  parameters.insert(parameters.end(), own);
  // The same for each event, including a logout or a lost game, so it says nothing about the
  // outcome.
  parameters.push_back({"fb_success", 1});
  analytics->LogAppEvent(event, 1, parameters);
}

/// The text for a code that counts from 1.
std::string TextOf(int code, std::initializer_list<const char*> texts, const char* fallback = "") {
  // Of {"Submit", "Later_Clicked"}, code 2 gives "Later_Clicked", while 0 or 3 gives the fallback.
  // The position in a list is the code, so add new texts at the end: one put in the middle would
  // relabel the codes after it. The signed size keeps the comparison with an int correct for
  // negative codes.
  return code >= 1 && code <= std::ssize(texts) ? texts.begin()[code - 1] : fallback;
}

// The hyphen keeps the numbers apart: 1 and 12 give "1-12", 11 and 2 give "11-2".
std::string Pair(int first, int second) { return fmt::format("{}-{}", first, second); }

}  // namespace

void TrackAnalytics::OnCreate() {
  if (Instance) {
    // Removes the newcomer's whole object at once and keeps the first tracker. Nothing may use
    // this component after the call.
    object().DestroyNow();
  } else {
    Instance = this;
  }
}

// Serves login and logout alike; the flag tells which it was.
void TrackAnalytics::FBAnalyticsFbLogin(bool isLogin) {
  Send(FbEventsName::Facebooklog, "Facebook Login!",
       "This Event is Called when FaceBook is loggedIn or logged Out.", {{IsLogin, isLogin}});
}

void TrackAnalytics::FBAnalyticsDebug(std::string_view message) {
  // The message takes the place of the fixed description that the other events have.
  Send(FbEventsName::DebugMessage, "Debug Error Message", message);
}

void TrackAnalytics::FBAnalyticsAchievement(std::string_view achivementName) {
  Send(FbEventsName::Achivement, "Achivements!",
       "This Events is called when ever a user unlockes an achivement and collect it with Collect btn.",
       {{AchivementName, std::string(achivementName)}});
}

void TrackAnalytics::FBAnalyticsKitchenUpgrade(int resId, int levelId, int coinSpend, int itemId,
                                               int itemUpgrade, bool isFullyUpgraded) {
  // Upgrading item 0 to 2 at level 12 of restaurant 3 sends "3-12" and "0-2".
  Send(FbEventsName::KitchenUpgrade, "Kitchen Upgrade Menu",
       "This Event is Called whenever User Upgrade a Kitchen Item of a selected Restaurent Btn",
       {{Res_Level, Pair(resId, levelId)},
        {KitchenItemId, Pair(itemId, itemUpgrade)},
        {CoinsSpend, coinSpend},
        {KitchenFullyUpgrade, isFullyUpgraded}});
}

void TrackAnalytics::FBAnalyticsGameOver(std::string_view status, int resID, int levelId, int stars,
                                         int coinsGained, bool alreadyPlayed, bool madelObtained) {
  // The status goes out as the caller words it, with no list of codes to check it against.
  Send(FbEventsName::GameOver, "Game Over!",
       "this Event is Called whenever the game is finished playing either with win or loose",
       {{GameFinishStatus, std::string(status)},
        {Res_Level, Pair(resID, levelId)},
        {StarsCount, stars},
        {CoinsGained, coinsGained},
        {AlreadyPlayed, alreadyPlayed},
        {MadelObtained, madelObtained}});
}

void TrackAnalytics::FBAnalyticsIAP(int type, int level, int coins, int Gems, int iapId) {
  // A type outside 1 to 5 is reported as "Garbage", so a wrong code stands out in the reports. The
  // level goes out one higher than given, so 11 becomes 12.
  Send(FbEventsName::Inapp, "In App Purchase",
       "This event is Called whenever User is Purchasing From Store using real Money.",
       {{IapType, TextOf(type, {"Coins", "Gems", "Remove_Ads", "Packs", "SpecialOffer"}, "Garbage")},
        {IapId, iapId},
        {HighestUnlockLevel, level + 1},
        {AvailableCoins, coins},
        {AvailableGems, Gems}});
}

void TrackAnalytics::FBAnalyticsRate(int actionNum, int type, int rateStars) {
  // An action outside 1 to 4 counts as closing the popup, but an unknown type gives an empty text.
  Send(FbEventsName::RateUs, "Rate Us Popup",
       "This Event is Called whenever a user is intracting with Rate Up Popup",
       {{Action,
         TextOf(actionNum, {"Submit", "Later_Clicked", "Email_Clicked", "NoThanks_Clicked"}, "Closed_Popup")},
        {RateType, TextOf(type, {"VOG_Rate", "Simple_Rate"})},
        {StarsGiven, rateStars}});
}

void TrackAnalytics::FBAnalyticsMoreCustomer(int actionNum) {
  // Code 1 is the purchase, and any other number is reported as closing the popup.
  Send(FbEventsName::MoreCustomerPopup, "Buy More Customers Popup",
       "this Event is Called whenever the Buy More Customer popup Apears and user interact with it.",
       {{Action, TextOf(actionNum, {"Buy_Customers_with_Gems"}, "Closed_Popup")}});
}

void TrackAnalytics::FBAnalyticsAdsInfo(int adPlacement, int adsName, int status) {
  // Zero is handled apart because TextOf counts from 1. So 0 gives "NoAds", 1 gives "House_Ads",
  // and 5 gives an empty text.
  const std::string network =
      adsName == 0 ? "NoAds" : TextOf(adsName, {"House_Ads", "Network_2", "Network_3", "Network_4"});
  Send(FbEventsName::AdsInfoEvent, "Show Ads Event",
       "This Event is called whenever any kind of ads is displayed",
       {{AdPlacement, TextOf(adPlacement, {"Popups_Close_Ads", "Pause_Ads", "Gameloose_Ads", "Game_Win",
                                           "Rewarded_Ad", "CustomAd"})},
        {AdDisplayedName, network},
        {AdDisplayedAs, TextOf(status, {"Main_Ad", "BackUp_Ad", "No_Ad"})}});
}

void TrackAnalytics::FBAnalyticsLifePopup(int actionNum) {
  // There is no fallback here, so a code other than 1 or 2 sends an empty action.
  Send(FbEventsName::GetLife, "No Life Popup",
       "This Event is Called Whenever noLife popup appears and user do some thing on it.",
       {{Action, TextOf(actionNum, {"Buy_Life_with_Gems", "Watch_Video_For_life"})}});
}

void TrackAnalytics::FBAnalyticsBooster(int boosterType, int actionNum, int levelnum) {
  // Booster and action have separate codes: 2 and 1 mean that "Instant_Cook" was bought, 2 and 2
  // that it was used.
  Send(FbEventsName::BoostersEvent, "Booster Event", "This Event is Called Whenever user Buy or use Booster.",
       {{BoosterType, TextOf(boosterType, {"Burn_Proof_Pan", "Instant_Cook", "Double_Credit", "Candy_Booster",
                                           "CupCake_Booser"})},
        {Action, TextOf(actionNum, {"Bought_Booster", "Used_Booster"})},
        {LevelNumber, levelnum}});
}

void TrackAnalytics::FBAnalyticsAddTime(int actionNum, int levelId) {
  // Closing has its own code, 2, unlike in the event for more customers, where it is the fallback.
  Send(FbEventsName::AddTimePopup, "Add Time Popup",
       "This Event is Called Whenever User is interacted with the buy More time Popup.",
       {{Action, TextOf(actionNum, {"Bought_30_Sec_with_Gems", "Closed_Popup"})}, {LevelNumber, levelId}});
}

void TrackAnalytics::FBAnalyticsPause(int actionNum, int levelId) {
  // Code 1 goes on with the level and code 2 leaves for the main menu.
  Send(FbEventsName::PausePopup, "Pause Game Popup",
       "This Event is Called Whenever User is interacted with the Pause Popup.",
       {{Action, TextOf(actionNum, {"Continue", "Back_To_MainMenu"})}, {LevelNumber, levelId}});
}

void TrackAnalytics::FBAnalyticsLikeBtn() {
  Send(FbEventsName::LikeBtn, "Like Button Pressed",
       "This Event is Called Whenever User Clicked On LikeBtn.");
}

void TrackAnalytics::FBAnalyticsSaveMe(int actionNum, int message) {
  // Replaying and closing the message share code 2, so the reports cannot tell them apart. The
  // second code names the message that led here.
  Send(FbEventsName::SaveMe, "Save My progress",
       "This Event is Called Whenever target fail popup apear and user interact with it.",
       {{Action, TextOf(actionNum, {"Buy_With_Gems", "Replay/CloseMessage"})},
        {SaveMeFrom, TextOf(message, {"NLC_Message", "Trash_Message", "Burn_Message"})}});
}

void TrackAnalytics::FBAnalyticsMissingKey(int actionNum, int keys, std::string_view startEndPoint) {
  // The first two texts end in a space because startEndPoint is appended to them.
  const std::string action =
      TextOf(actionNum, {"Find_Missing_Key_Level_in ", "Buy_Keys_With_Gems_in ", "Unlocked_New_Restaurant"});
  Send(FbEventsName::MissingKey, "Missing_Keys/Keys_Info/Restaurant_Unlock Popup",
       "This Event is Called Whenever a new restaurant unlocks or user is intracted with key info poup or "
       "missing key Popup.",
       {{Action, action + std::string(startEndPoint)}, {KeysCount, keys}});
}

void TrackAnalytics::FBAnalyticsDailyReward(int day) {
  Send(FbEventsName::DailyRewardCollect, "DailyReward Collected",
       "This Event is Called Whenever User Collects His/Her Daily Reward.", {{DailyRewardDay, day}});
}

void TrackAnalytics::FBAnalyticsGemsUsage(int reason, int gemsSpend, int res, int level,
                                          int highestunlocklevel) {
  // The reason says what the gems bought: code 3 with 10 gems sends "Buy_Booster" and 10.
  Send(FbEventsName::GemsSpending, "Gems Spending",
       "This Event is Called Whenever User Spend gems on something.",
       {{Res_Level, Pair(res, level)},
        {HighestUnlockLevel, highestunlocklevel},
        {Action, TextOf(reason, {"More_Time", "More_Customers", "Buy_Booster", "Save_Me", "Buy_Keys"})},
        {gemsUsed, gemsSpend}});
}

void TrackAnalytics::FBAnalyticsQuitGame(std::string_view quiteScreen, int coins, int gems, int remainingLife,
                                         int highestUnlockedLevel, int level, int res) {
  // Level and restaurant go out as two separate numbers here, not as a joined pair.
  Send(FbEventsName::ApplicationQuit, "Game/Application Quit",
       "This Event is Called whenever this game is closed or terminated",
       {{GameQuitScreen, std::string(quiteScreen)},
        {AvailableCoins, coins},
        {AvailableGems, gems},
        {RemainingLifes, remainingLife},
        {LevelNumber, level},
        {RestaurentNumber, res},
        {HighestUnlockLevel, highestUnlockedLevel}});
}

}  // namespace zest
