// The names of analytics events and of their parameters. Reports are built on them, so they never change.
#pragma once

#include <string_view>

namespace zest {

namespace FbEventsName {
// Each event in this group is sent by one method of TrackAnalytics, together with parameters from
// the group below.
inline constexpr std::string_view Facebooklog = "Facebook_Log_Events";
// The spelling is part of the key. Correcting it would start a second event and split the counts,
// and the same goes for the other odd spellings here.
inline constexpr std::string_view Achivement = "Achivement_Collect_Event";
inline constexpr std::string_view KitchenUpgrade = "New_KitchenUpgrade_Event";
inline constexpr std::string_view GameOver = "Game_Over_Event";
inline constexpr std::string_view Inapp = "New_IAp_Event";
inline constexpr std::string_view RateUs = "Rate_Us_Event";
inline constexpr std::string_view PausePopup = "Pause_Popup_Event";
inline constexpr std::string_view LikeBtn = "Like_Btn_Event";
inline constexpr std::string_view DailyRewardCollect = "Daily_Reward_collect_Event";
inline constexpr std::string_view GetLife = "Get_Life_Event";
inline constexpr std::string_view AdsInfoEvent = "Ads_Info_Event";
inline constexpr std::string_view SaveMe = "New_Save_Me_Event";
inline constexpr std::string_view BoostersEvent = "Boosters_Use_Event";
inline constexpr std::string_view MoreCustomerPopup = "More_Customer_popup_Event";
inline constexpr std::string_view AddTimePopup = "Add_Time_Event";
// Covers three steps: looking for a missing key, buying keys and unlocking a restaurant.
// Action_Performed tells them apart.
inline constexpr std::string_view MissingKey = "Missing_key_Event";
inline constexpr std::string_view GemsSpending = "Gems_Spending_Event";
// Has no parameter of its own; the message travels in the description.
inline constexpr std::string_view DebugMessage = "Debug_Message";
inline constexpr std::string_view ApplicationQuit = "Application_is_Quite";
}  // namespace FbEventsName

namespace FbParameterName {
inline constexpr std::string_view GameFinishStatus = "Game_finish_Status";
// The level alone, as a number, whereas Res_Level_Num joins restaurant and level in one text.
inline constexpr std::string_view LevelNumber = "Level_Number";
inline constexpr std::string_view RestaurentNumber = "Restaurent_Number";
inline constexpr std::string_view AlreadyPlayed = "Level_Already_Played";
// A parameter in spite of the ending of its text: the stars of a finished game.
inline constexpr std::string_view StarsCount = "Stars_Count_Event";
inline constexpr std::string_view MadelObtained = "Madel_Obtained";
inline constexpr std::string_view CoinsGained = "Coins_Gained";
inline constexpr std::string_view SaveMeFrom = "Save_Me_From";
inline constexpr std::string_view DailyRewardDay = "Daily_Reward_Day";
inline constexpr std::string_view KeysCount = "Keys_Count";
// Shared by many events, each with its own set of texts, so a value has meaning only together with
// its event.
inline constexpr std::string_view Action = "Action_Performed";
inline constexpr std::string_view RateType = "RateType";
inline constexpr std::string_view StarsGiven = "Stars_Given_By_User";
inline constexpr std::string_view IapId = "IAP_Id";
inline constexpr std::string_view IapType = "IAP_Type";
inline constexpr std::string_view BoosterType = "Booster_Type";
inline constexpr std::string_view AchivementName = "AchivementName";
inline constexpr std::string_view IsLogin = "Is_Login";
inline constexpr std::string_view AdPlacement = "Ad_Placement";
inline constexpr std::string_view AdDisplayedName = "Displayed_Ad_Name";
inline constexpr std::string_view AdDisplayedAs = "Ad_Displayed_As";
// Item and upgrade joined by a hyphen, so item 2 at upgrade 3 is "2-3".
inline constexpr std::string_view KitchenItemId = "Kitchen_Item_Id";
// Restaurant first, then level: "3-12" is level 12 of restaurant 3.
inline constexpr std::string_view Res_Level = "Res_Level_Num";
inline constexpr std::string_view KitchenFullyUpgrade = "Kitchen_Fully_Upgrade";
inline constexpr std::string_view CoinsSpend = "CoinsSpend";
inline constexpr std::string_view gemsUsed = "Gems_Used";
inline constexpr std::string_view GameQuitScreen = "Game_Quite_Screen";
inline constexpr std::string_view RemainingLifes = "Remaining_Lifes";
inline constexpr std::string_view AvailableCoins = "Available_Coins";
inline constexpr std::string_view AvailableGems = "Available_Gems";
// The purchase event adds one to the number it is given; the gem and quit events send theirs
// unchanged.
inline constexpr std::string_view HighestUnlockLevel = "Highest_Unlock_Level";
}  // namespace FbParameterName

}  // namespace zest
