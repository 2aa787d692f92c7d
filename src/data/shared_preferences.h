// The names under which the saved game is kept.
//
// Players' saves hold these strings, so they never change, however they are spelled. A key holds an
// integer unless its comment says otherwise: a *flag* is the text "true" or "false", a *switch* is "YES"
// or "NO" and a *date* is a date text (both in data/saved_values.h). "+ level" marks a prefix
// that is completed with that number: `Key(isKeyCollected, level)`. *Reserved* keys are not in use.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zest::SharedPreferences {

using Name = const std::string_view;
// The count has to agree with the list. Too many strings do not compile, but too few do: a Row<4>
// given three strings ends in an empty view, which would then be used as a key. The index operator
// checks no bounds in a normal build either, so a seat, step or restaurant must be in range before
// it is used.
template <std::size_t kCount>
using Row = std::array<std::string_view, kCount>;
/// Indexed `[restaurant][item]`.
template <std::size_t kItems>
using Table = std::array<Row<kItems>, 9>;

// The flow of the game and what is shown only once.
inline constexpr Name DirectedGamePlay = "DirectedGamePlay";  // flag
// A flag that was never written holds neither "true" nor "false", so a test for the one and a test
// for the other both fail on a new save. Turning a reader's test round therefore changes what new
// players see, even if it looks equivalent.
inline constexpr Name isStoryFinished = "isStoryFinished";    // flag
inline constexpr Name FromMainMenu = "FromMainMenu";          // flag
// Without a mark, so an integer, although its neighbours here are flags.
inline constexpr Name FirstLevelCounter = "FirstLevelCounter";
// A C++ name cannot begin with a digit, so the constant and the saved text differ. Look for
// "1stTimePlay" when reading a save.
inline constexpr Name FirstTimePlay = "1stTimePlay";                                          // flag
inline constexpr Name FirstTimeOnLevelScreen = "FirstTimeOnLevelScreen";                      // flag
inline constexpr Name canShowWelcomeMessage = "canShowWelcomeMessage";                        // flag
inline constexpr Name CanShowFirstMedalMissingTutorial = "CanShowFirstMedalMissingTutorial";  // flag
inline constexpr Name MedalImportanceTut = "MedalImportanceTut";                              // flag
inline constexpr Name canShowMedalTutorial = "canShowMedalTutorial";                          // flag
// Reserved strings stay taken: a new key with the same spelling would share this entry instead of
// getting its own.
inline constexpr Name FastFoodUnlocked = "FastFoodUnlocked";                                  // reserved
// Saved under quite another name. Changing the string to match the constant would make existing
// saves look as if the flag had never been set.
inline constexpr Name NewResUnlocked = "canUnlockNewRes";                                     // flag
inline constexpr Name HasGameEnded = "HasGameEnded";                                          // flag
inline constexpr Name EndGamePopupDisplayed = "EndGamePopupDisplayed";                        // flag

// Daily reward and leaderboard.
inline constexpr Name DateOfExit = "DateOfExit";                      // date
// SavedDate gives `kZeroDate` when nothing was saved, and SecondsSince turns that into 0 seconds,
// the same answer as for a moment that is just now. Where the difference matters, compare with
// `kZeroDate` first.
inline constexpr Name DateForClaimReward = "DateForClaimReward";      // date
// SecondsSince also gives 0 for a moment that still lies ahead, so it cannot tell how long the
// wait is. That takes the saved date minus LocalNow.
inline constexpr Name DateForNextReward = "DateForNextReward";        // date
inline constexpr Name CanReciveDailyReward = "CanReciveDailyReward";  // flag
inline constexpr Name DailyRewardCounter = "DailyRewardCounter";
inline constexpr Name LederBoardScore = "LederBoardScore";

// Scene names.
inline constexpr Name SceneToBeLoaded = "SceneToBeLoaded";  // text
// The scenes between the restaurants are spelled in data/scene_names.h, for example "LevelsLayer".
// The saved copy is plain text, so after a rename there an older save would still hold the former
// name.
inline constexpr Name CurrentScene = "CurrentScene";        // text

// Remote switches, prompts and their counters.
inline constexpr Name CanShowPopupAds = "CanShowPopupAds";
// The CanShow...Ads keys of this group carry no mark, so they hold integers by the rule at the
// top. IsSwitchedOn, which looks for the text "YES", is meant for the keys marked as switches.
inline constexpr Name CanShowPauseAds = "CanShowPauseAds";
inline constexpr Name CanShowGameLossAds = "CanShowGameLossAds";
inline constexpr Name CanShowGameWinAds = "CanShowGameWinAds";
inline constexpr Name MyCountryCodeis = "MyCountryCodeis";  // text
// A switch is not a flag: IsSwitchedOn looks for "YES", so "true" written here would read as off.
inline constexpr Name CanRate = "CanRate";                  // switch
inline constexpr Name RateCounter = "RateCounter";
inline constexpr Name IOSNativeRate = "IOSNativeRate";  // reserved
// An entry of its own beside RateCounter. Resetting one leaves the other as it was, so code that
// relies on how the two compare has to keep both up to date.
inline constexpr Name ComparableRateCounter = "ComparableRateCounter";
inline constexpr Name Rewarded_Rate_Ios = "Rewarded_Rate_Ios";  // switch
inline constexpr Name SOcounter = "SOcounter";
inline constexpr Name SOcounterCompare = "SOcounterCompare";
inline constexpr Name AdsCounter = "AdsCounter";
inline constexpr Name AdsCounterComp = "AdsCounterComp";
// SavedSeconds is the reader that keeps a countdown in bounds. With a longest time of 60, a saved
// 75 comes back as 60, 20 stays 20, and -3 or a missing value gives 0.
inline constexpr Name SOcountdown = "SOcountdown";                  // float
inline constexpr Name CanStartSOcountdown = "CanStartSOcountdown";  // flag
// A moment in spite of its name, not an amount that is left. It is read with SavedDate, while
// SOcountdown above holds plain seconds.
inline constexpr Name ExitTimeCountDown = "ExitTimeCountDown";      // date
inline constexpr Name RemoveBtn = "RemoveBtn";                      // flag

// Advertisement ids and counters.
inline constexpr Name AshgroveAds_ID = "AshgroveAds_ID";
// "Reserved" stands where the kind of value would be, so the integer default tells nothing about
// these keys. To bring one into use, choose its kind and write that here instead.
inline constexpr Name AppLovin_ID = "AppLovin_ID";                    // reserved
inline constexpr Name AdMobApp_ID = "AdMobApp_ID";                    // reserved
inline constexpr Name AdMobInterstitial_ID = "AdMobInterstitial_ID";  // reserved
inline constexpr Name AdMobBanner_ID = "AdMobBanner_ID";              // reserved
inline constexpr Name AdMobRewarded_ID = "AdMobRewarded_ID";          // reserved
inline constexpr Name ChartBoostApp_ID = "ChartBoostApp_ID";          // reserved
inline constexpr Name ChartBoostSig_ID = "ChartBoostSig_ID";          // reserved
inline constexpr Name ADsForFirstTime = "ADsForFirstTime";            // reserved
inline constexpr Name AdsPrefAtGameWin = "AdsPrefAtGameWin";          // reserved
inline constexpr Name PauseAdsCounter = "PauseAdsCounter";            // reserved
inline constexpr Name GameLoosAdsCounter = "GameLoosAdsCounter";      // reserved
inline constexpr Name RewardedAdsCounter = "RewardedAdsCounter";      // reserved
inline constexpr Name PopupAdsCounter = "PopupAdsCounter";            // reserved
// In use, though the keys around it are reserved, so it cannot go along with them if this block is
// ever trimmed.
inline constexpr Name PopupAdsSkipCount = "PopupAdsSkipCount";
inline constexpr Name Placement1Ads = "Placement1Ads";  // reserved
inline constexpr Name Placement2Ads = "Placement2Ads";  // reserved
inline constexpr Name Placement3Ads = "Placement3Ads";  // reserved

// Links and switches.
inline constexpr Name packageURL = "packageURL";                // text
inline constexpr Name EmailPageLink = "EmailPageLink";          // text
inline constexpr Name ReadDataFromPlist = "ReadDataFromPlist";  // reserved
// "YES" or "NO", whereas isStoryFinished near the top is "true" or "false". Code that looks at
// both needs a different test for each.
inline constexpr Name IsStoryEnabled = "IsStoryEnabled";        // switch
inline constexpr Name ShowPolicyPopup = "ShowPolicyPopup";      // switch
// A flag next to a switch: this one takes "true" or "false", ShowPolicyPopup "YES" or "NO".
inline constexpr Name PolicyPopupApear = "PolicyPopupApear";    // flag

// Purchases, balances and progress.
inline constexpr Name RateUs = "RateUs";        // flag
// Separate from the RemoveBtn flag above; writing one does not change the other.
inline constexpr Name RemoveAds = "RemoveAds";  // flag
inline constexpr Name gameLoosCounter = "gameLoosCounter";
inline constexpr Name GameOverCounter = "GameOverCounter";
inline constexpr Name canShowSpecialOffer = "canShowSpecialOffer";          // flag
inline constexpr Name isSpecialOfferPurchased = "isSpecialOfferPurchased";  // reserved
inline constexpr Name VOG_coins = "VOG_coins";
inline constexpr Name upgradeFrom = "upgradeFrom";
inline constexpr Name coinsCount = "coinsCount";
inline constexpr Name diamondsCount = "diamondsCount";
inline constexpr Name UnlockResCount = "UnlockResCount";
// A restaurant's index and its unlock position are both small integers, and the compiler cannot
// tell them apart. UnlockPosition in data/restaurants.h turns the first into the second and gives
// -1 for a restaurant outside the unlock order. Check which of them the readers expect before
// writing a new value.
inline constexpr Name latestUnlockedRestaurant = "latestUnlockedRestaurant";
inline constexpr Name RestLevelsInitiallyLocked = "RestLevelsInitiallyLocked";
inline constexpr Name MusicLevel = "MusicLevel";
inline constexpr Name SoundLevel = "SoundLevel";
inline constexpr Name CurrentPlayDayDate = "CurrentPlayDayDate";  // date
// Dates made with LocalNow follow the device's clock and time zone. If the player changes either,
// a saved date shifts against later readings, and one that ends up ahead of the clock counts as 0
// seconds ago.
inline constexpr Name NextPlayDayDate = "NextPlayDayDate";        // date

// Lifetime statistics, which the achievements read.
inline constexpr Name AC_ServdCust = "AC_ServdCust";
// These totals run over the whole life of a save, so the end of a level or of a day must not reset
// them. The C_ keys further down count for the daily challenges in entries of their own: a served
// drink shows in both AC_ServdDrnk and C_DrinksServed only if the code adds to both.
inline constexpr Name AC_ServdDrnk = "AC_ServdDrnk";
inline constexpr Name AC_ServdDishs = "AC_ServdDishs";
inline constexpr Name AC_ErndCoins = "AC_ErndCoins";
inline constexpr Name AC_ErndTip = "AC_ErndTip";
// Burned dishes have three entries: this lifetime total, BurnedDishes among the hand-overs of a
// level, and C_BurnDishes for the challenges. They start again at different times, so none can
// stand in for another.
inline constexpr Name AC_DishsBurn = "AC_DishsBurn";
inline constexpr Name AC_LossCust = "AC_LossCust";
inline constexpr Name AC_kitchenUp = "AC_kitchenUp";
// This total cannot be rebuilt from resLevelsState, which keeps one best result for each level and
// not how often a result was reached.
inline constexpr Name AC_threeStar = "AC_threeStar";
inline constexpr Name AC_twoStar = "AC_twoStar";
// The lifetime entry for likes; LikesFromCustomers belongs to a level and C_Likes to the
// challenges.
inline constexpr Name AC_likeCustomers = "AC_likeCustomers";
inline constexpr Name AC_burnBWin = "AC_burnBWin";
inline constexpr Name AC_insCookWin = "AC_insCookWin";
inline constexpr Name AC_doubleBWin = "AC_doubleBWin";
inline constexpr Name AC_cupCakeWin = "AC_cupCakeWin";
inline constexpr Name AC_candyBWin = "AC_candyBWin";
inline constexpr Name AC_playDays = "AC_playDays";
inline constexpr Name AC_trashDishes = "AC_trashDishes";
inline constexpr Name AC_restUnlock = "AC_restUnlock";
inline constexpr Name AC_buyCustomer = "AC_buyCustomer";
inline constexpr Name AC_buyTime = "AC_buyTime";
inline constexpr Name AC_nlcWin = "AC_nlcWin";
inline constexpr Name AC_LevelsWon = "AC_LevelsWon";
inline constexpr Name AC_tipCollect = "AC_tipCollect";
inline constexpr Name AC_hamburger = "AC_hamburger";
inline constexpr Name AC_TacoMain = "AC_TacoMain";
// The constant says taco, the saved text says bakery. The text is what finds the player's total,
// so it has to stay even though no other taco key looks like it.
inline constexpr Name AC_TacoApptizer = "AC_bakeryAptizer";
inline constexpr Name AC_ChineesApptizer = "AC_ChineesApptizer";
inline constexpr Name AC_ChinessSide = "AC_ChinessSide";
inline constexpr Name AC_FishApptizer = "AC_FishApptizer";
inline constexpr Name AC_FishSide = "AC_FishSide";
inline constexpr Name AC_PizzaMain = "AC_PizzaMain";
inline constexpr Name AC_PizzaApptizer = "AC_PizzaApptizer";
inline constexpr Name AC_FastFoodMain = "AC_FastFoodMain";
inline constexpr Name AC_FastFoodApptizer = "AC_FastFoodApptizer";
inline constexpr Name AC_ChickenMain = "AC_ChickenMain";
// The ending is "Aptizer" here and for the desert, but "Apptizer" for most other dishes, in the
// saved text as well. A key glued together from a dish and an ending would miss some entries, so
// use the constants.
inline constexpr Name AC_ChickenAptizer = "AC_ChickenAptizer";
inline constexpr Name AC_IndianMain = "AC_IndianMain";
inline constexpr Name AC_IndianApptizer = "AC_IndianApptizer";
inline constexpr Name AC_desertMain = "AC_desertMain";
inline constexpr Name AC_desertAptizer = "AC_desertAptizer";

// Achievements, prompts and rewards.
inline constexpr Name AchievementLevel = "AchievementLevel";  // + achievement id
// Takes the same achievement id as AchievementLevel: achievement 4 has the integer
// "AchievementLevel4" and the text "A_Collectable4". The bare prefix is no entry by itself.
inline constexpr Name A_Collectable = "A_Collectable";        // text, + achievement id
// No underscore after AC: this belongs to the challenges, one flag for each kind, and not to the
// AC_ statistics above.
inline constexpr Name ACAccepted = "ACAccepted";              // flag, + challenge kind
inline constexpr Name FBStartPopup = "FBStartPopup";          // flag
inline constexpr Name RateUsNoPressed = "RateUsNoPressed";    // reserved
// The last two words change places between the constant and the saved text, which is easy to
// overlook when comparing a save with the code.
inline constexpr Name HighestLevelUnlocked = "HighestUnlockedLevel";
inline constexpr Name CanShowChallengeTut = "CanShowChallengeTut";        // flag
// Each of the two offers has its own flag. The single isSpecialOfferPurchased further up is
// reserved and tells nothing about either.
inline constexpr Name SpecialOffer1Purchased = "SpecialOffer1Purchased";  // flag
inline constexpr Name SpecialOffer2Purchased = "SpecialOffer2Purchased";  // flag
inline constexpr Name RewardType = "RewardType";                          // text
inline constexpr Name CanShowDRpopup = "CanShowDRpopup";                  // flag
inline constexpr Name CanDoubleReward = "CanDoubleReward";                // flag
inline constexpr Name SoPopupDisplayCounter = "SoPopupDisplayCounter";    // reserved
inline constexpr Name GameTitle = "GameTitle";                            // text

// Hand-overs inside a level, and lives.
inline constexpr Name isPatienceFreezed = "isPatienceFreezed";  // flag
inline constexpr Name isPatienceFilled = "isPatienceFilled";    // flag
// A hand-over lies in the saved game and not just in memory. One that is set and never cleared is
// still set in the next level, and after a restart too.
inline constexpr Name isTimerStopped = "isTimerStopped";        // flag
inline constexpr Name NoOfRemainingCustomers = "NoOfRemainingCustomers";
inline constexpr Name ActiveDishID = "ActiveDishID";
inline constexpr Name ActiveStoveID = "ActiveStoveID";
inline constexpr Name isDrinkReady = "isDrinkReady";                    // reserved
// A stored flag does not change as time passes; ending it takes a write. The date in
// TimeTillLifeActive is the part that can be compared with LocalNow.
inline constexpr Name isUnlimitedLifeActive = "isUnlimitedLifeActive";  // flag
// Holds a moment, not a length of time, so it stays correct while the game is closed.
// NoOfSecondsForLife below is the one that holds seconds.
inline constexpr Name TimeTillLifeActive = "TimeTillLifeActive";        // date
inline constexpr Name isFiveLifePurchased = "isFiveLifePurchased";      // flag
inline constexpr Name InfoPopupID = "InfoPopupID";
// A number of seconds stands still while the game is closed. To count the time away, a saved date
// has to come in through SecondsSince: with 300 left and 120 seconds away, 180 remain.
inline constexpr Name NoOfSecondsForLife = "NoOfSecondsForLife";                // float
inline constexpr Name NoOfSecondsForDailyReward = "NoOfSecondsForDailyReward";  // reserved
inline constexpr Name TargetTutForFirstTime = "TargetTutForFirstTime";          // reserved
// A level number alone does not say whether it counts inside a restaurant or through the whole
// game. GlobalLevel leads from the first to the second and PlaceOfLevel back, and PlaceOfLevel
// quietly turns a number outside the game into the first or last level.
inline constexpr Name LastWonLevel = "LastWonLevel";
inline constexpr Name isgameOver = "isgameOver";  // flag
inline constexpr Name LikesFromCustomers = "LikesFromCustomers";
inline constexpr Name TrashedDishes = "TrashedDishes";
inline constexpr Name BurnedDishes = "BurnedDishes";
// Like the two counts above, this belongs to the hand-overs; what is meant to last goes into the
// AC_ and C_ keys as well.
inline constexpr Name SoldDishes = "SoldDishes";
inline constexpr Name UnlockedTrays = "UnlockedTrays";    // reserved
inline constexpr Name UnlockedStoves = "UnlockedStoves";  // reserved

// Feature tutorials.
inline constexpr Name isUpgradeTutCompleted = "isUpgradeTutCompleted";          // flag
inline constexpr Name canShowUpgradeTutorial = "canShowUpgradeTutorial";        // reserved
// The names in this group point in two directions, "can show" and "is completed". See which text a
// reader waits for before giving a flag a starting value.
inline constexpr Name canShowLifeTutorial = "canShowLifeTutorial";              // flag
inline constexpr Name isStoreTutCompleted = "isStoreTutCompleted";              // reserved
inline constexpr Name canShowStoreTutorial = "canShowStoreTutorial";            // reserved
inline constexpr Name isPauseTutCompleted = "isPauseTutCompleted";              // flag
// The flag in use for this tutorial; isAchievTutorialActive on the next line is reserved.
inline constexpr Name AchievementTutorial = "AchievementTutorial";              // flag
inline constexpr Name isAchievTutorialActive = "isAchievTutorialActive";        // reserved
inline constexpr Name FirstDishBurned = "FirstDishBurned";                      // flag
inline constexpr Name isLikesTutCompleted = "isLikesTutCompleted";              // flag
inline constexpr Name OutOfCustomersPurchased = "OutOfCustomersPurchased";      // flag
inline constexpr Name canUseOutOfCustomersOrder = "canUseOutOfCustomersOrder";  // reserved

// Rescue stocks and chosen boosters.
inline constexpr Name MoreCustomersAmount = "MoreCustomersAmount";
// Not the same stock as "TimeCount" in BoosterCount, just as MoreCustomersAmount is not
// "CustomerCount". Adding to one does not fill the other.
inline constexpr Name MoreTimeAmount = "MoreTimeAmount";
inline constexpr Name isBurnResistSelected = "isBurnResistSelected";      // flag
inline constexpr Name isFastCookingSelected = "isFastCookingSelected";    // flag
inline constexpr Name isDoubleProfitSelected = "isDoubleProfitSelected";  // flag
// The order here is no index into BoosterCount. There candy is number 3 and the cup cake number 4,
// while here the cup cake comes first, so a loop over both lists needs an explicit pairing.
inline constexpr Name isCupCakeSelected = "isCupCakeSelected";            // flag
inline constexpr Name isCandiesSelected = "isCandiesSelected";            // flag
// BoosterCount has seven stocks, but five of these flags are in use. Its numbers 5 and 6, time and
// customers, have no working flag here to say that they were chosen.
inline constexpr Name is3customrsSelected = "is3customrsSelected";        // reserved
inline constexpr Name is30SecSelected = "is30SecSelected";                // reserved

// Whether a newly introduced item has been served yet.
inline constexpr Name isFirstRes5D2TopingServed = "isRes5D2TopingServed";         // flag
// The saved text leaves out "First", as it does for most of this group. The two side-order keys
// keep it, so the constant's name is no guide to the string.
inline constexpr Name isFirstRes5D3TopingServed = "isRes5D3TopingServed";         // flag
inline constexpr Name isFirstRes5D4TopingServed = "isRes5D4TopingServed";         // flag
inline constexpr Name isFirstRes5SideOrderServed = "isFirstRes5SideOrderServed";  // flag
inline constexpr Name isFirstAppatizerServed = "isAppatizerServed";               // flag
inline constexpr Name isFirstMD1TopingServed = "isMD1TopingServed";               // flag
inline constexpr Name isFirstAD1TopingServed = "isAD1TopingServed";               // flag
inline constexpr Name isFirstMD2TopingServed = "isMD2TopingServed";               // flag
// For side orders in general; isFirstRes5SideOrderServed above is a separate entry for restaurant
// 5.
inline constexpr Name isFirstSideOrderServed = "isFirstSideOrderServed";          // flag

// End of the game, and missed keys.
inline constexpr Name isGameCompleted = "isGameCompleted";      // flag
inline constexpr Name FindKeyPressed = "FindKeyPressed";        // flag
inline constexpr Name MissingLevelIndex = "MissingLevelIndex";  // reserved
// In use, unlike MissingLevelIndex on the line before.
inline constexpr Name MissingMedalLevel = "MissingMedalLevel";

// Tutorial steps, restaurants and keys.
inline constexpr Name TutRes03 = "TutRes03_";                             // flag, + step
// These prefixes are neither in a Row nor in the order of the restaurants: 03 comes first and 07
// stands before 06. Choosing one by restaurant therefore needs a mapping of its own. Step 2 of
// this one is "TutRes00_2".
inline constexpr Name TutRes00 = "TutRes00_";                             // flag, + step
inline constexpr Name TutRes01 = "TutRes01_";                             // flag, + step
inline constexpr Name TutRes02 = "TutRes02_";                             // flag, + step
inline constexpr Name TutRes04 = "TutRes04_";                             // flag, + step
inline constexpr Name TutRes05 = "TutRes05_";                             // flag, + step
inline constexpr Name TutRes07 = "TutRes07_";                             // flag, + step
// The trailing 0 is part of the prefix and does not pad the step: step 3 gives "TutRes06_03" and
// step 12 gives "TutRes06_012". Without it, every step already saved for this restaurant would be
// lost.
inline constexpr Name TutRes06 = "TutRes06_0";                            // flag, + step
inline constexpr Name TutRes08 = "TutRes08_";                             // reserved
// Completed with the restaurant's index, 0 to 8, not with its unlock position. Restaurant 5 has
// "isResTutorialCompleted5" wherever it stands in the unlock order.
inline constexpr Name isResTutorialCompleted = "isResTutorialCompleted";  // flag, + restaurant
inline constexpr Name isStopedForRes = "isStopedForRes";                  // flag, + restaurant
// Keys in the sense of the game, the ones that open restaurants, not names of saved values.
// FirstLevelAt in data/restaurants.h tells how many a position needs; position 0 needs none.
inline constexpr Name Keys = "Keys";
inline constexpr Name StarsCount = "StarsCount";                        // reserved
// Needs the number from GlobalLevel. With the level inside its restaurant, level 3 of every
// restaurant would share "isKeyCollected3", and one key would count for all of them. Valid numbers
// run from 0 to kLevelCount - 1.
inline constexpr Name isKeyCollected = "isKeyCollected";                // flag, + global level
// Takes the same global level as isKeyCollected but is stored apart, so a key can be collected
// while this flag is still unset.
inline constexpr Name isKeyAnimated = "isKeyAnimated";                  // flag, + global level
inline constexpr Name CanGiveReturnerReward = "CanGiveReturnerReward";  // flag

// Daily challenges: what was done (C_) and what is needed (CAN_).
inline constexpr Name C_DayCount = "C_DayCount";
// The three r's are in the saved text too.
inline constexpr Name C_CurrrentEndDate = "C_CurrrentEndDate";  // date
inline constexpr Name C_LevelWinCount = "C_LevelWinCount";
inline constexpr Name C_IsStackWins = "C_IsStackWins";  // flag
inline constexpr Name C_CollecKeysCount = "C_CollecKeysCount";
inline constexpr Name C_CustomerServed = "C_CustomerServed";
inline constexpr Name C_DishesServed = "C_DishesServed";
inline constexpr Name C_ToppingsServed = "C_ToppingsServed";
// One integer for each restaurant, such as "C_KFullyUpgrade2", while the needed amount,
// CAN_Kitchen, is a single entry. It is also separate from the "FullKitUpR" flags further down, so
// starting a challenge afresh need not touch those.
inline constexpr Name C_KFullyUpgrade = "C_KFullyUpgrade";  // + restaurant
inline constexpr Name C_Likes = "C_Likes";
inline constexpr Name C_BurnDishes = "C_BurnDishes";
inline constexpr Name C_LossCustomer = "C_LossCustomer";
inline constexpr Name C_UseBooster = "C_UseBooster";
inline constexpr Name C_WatchAd = "C_WatchAd";
inline constexpr Name C_DrinksServed = "C_DrinksServed";
inline constexpr Name C_CollectAchiev = "C_CollectAchiev";
inline constexpr Name C_PauseCount = "C_PauseCount";
inline constexpr Name C_LevelPlayCount = "C_LevelPlayCount";
inline constexpr Name C_IosRate = "C_IosRate";
// Done or not done, so a flag is enough and no CAN_ key goes with it.
inline constexpr Name C_LikePage = "C_LikePage";  // flag
// CAN_ marks an amount that is needed, not a permission, and the value is an integer. Swapping the
// prefix does not lead from one half of a pair to the other: C_LevelWinCount goes with CAN_Levels
// and C_CollecKeysCount with CAN_Keys. Only C_Likes and CAN_Likes match that way, so name both
// constants.
inline constexpr Name CAN_Levels = "CAN_Levels";
inline constexpr Name CAN_Keys = "CAN_Keys";
inline constexpr Name CAN_Customers = "CAN_Customers";
inline constexpr Name CAN_Dishes = "CAN_Dishes";
inline constexpr Name CAN_Topping = "CAN_Topping";
inline constexpr Name CAN_Kitchen = "CAN_Kitchen";
inline constexpr Name CAN_Likes = "CAN_Likes";
inline constexpr Name CAN_Burn = "CAN_Burn";
inline constexpr Name CAN_LossCustomers = "CAN_LossCustomers";
inline constexpr Name CAN_Boosters = "CAN_Boosters";
inline constexpr Name CAN_WatchAds = "CAN_WatchAds";
inline constexpr Name CAN_Drinks = "CAN_Drinks";
// Three l's here but two in C_CollectAchiev, in the saved texts as well.
inline constexpr Name CAN_ColllectAchiev = "CAN_ColllectAchiev";
inline constexpr Name CAN_Pause = "CAN_Pause";
inline constexpr Name CAN_LevelPlay = "CAN_LevelPlay";

// Challenge rewards, customers' looks, promotion and recipes.
inline constexpr Name ChalRewardCollected = "ChalRewardCollected";  // flag, + sub-challenge
inline constexpr Name LastCustomers = "LastCustomers";              // text
// One entry for each promotion, such as "adVersion2". Being a float, version 1.10 equals 1.1 and
// is lower than 1.9, so number new versions with that in mind.
inline constexpr Name adVersion = "adVersion";                      // float, + promotion number
inline constexpr Name CurrentCustomAd = "CurrentCustomAd";
inline constexpr Name RecipeAwailableToView = "RecipeAwailableToView";  // flag

/// Price text by store item.
inline constexpr Row<25> PricesForInapp = {
    "iapPrice1",  "iapPrice2",  "iapPrice3",  "iapPrice4",  "iapPrice5",  "iapPrice6",  "iapPrice7",
    "iapPrice8",  "iapPrice9",  "iapPrice10", "iapPrice11", "iapPrice12", "iapPrice13", "iapPrice14",
    "iapPrice15", "iapPrice16", "iapPrice17", "iapPrice18", "iapPrice19", "iapPrice20", "iapPrice21",
    "iapPrice22", "iapPrice23", "iapPrice24", "iapPrice25"};
/// Stock by booster.
inline constexpr Row<7> BoosterCount = {"BurnProofCount", "FastCookCount", "DoubleCreditCount", "CandyCount",
                                        "CupCakeCount",   "TimeCount",     "CustomerCount"};
/// Stock by rescue message.
inline constexpr Row<3> SaveMessageAmount = {"SaveMessageAmount1", "SaveMessageAmount2",
                                             "SaveMessageAmount3"};
/// Flag by seat.
inline constexpr Row<4> isCoinsCollected = {"FirstCoinsCollected", "SecondCoinsCollected",
                                            "ThirdCoinsCollected", "ForthCoinsCollected"};
/// Flag by seat.
inline constexpr Row<4> isCustomerLeaving = {"FirstCustomerLeaving", "SecondCustomerLeaving",
                                             "ThirdCustomerLeaving", "ForthCustomerLeaving"};
/// Flag by step of the map's tutorial.
inline constexpr Row<27> TutLevelScreen = {
    "TutLevelScreen0",  "TutLevelScreen1",  "TutLevelScreen2",  "TutLevelScreen3",  "TutLevelScreen4",
    "TutLevelScreen5",  "TutLevelScreen6",  "TutLevelScreen7",  "TutLevelScreen8",  "TutLevelScreen9",
    "TutLevelScreen10", "TutLevelScreen11", "TutLevelScreen12", "TutLevelScreen13", "TutLevelScreen14",
    "TutLevelScreen15", "TutLevelScreen16", "TutLevelScreen17", "TutLevelScreen18", "TutLevelScreen19",
    "TutLevelScreen20", "TutLevelScreen21", "TutLevelScreen22", "TutLevelScreen23", "TutLevelScreen24",
    "TutLevelScreen25", "TutLevelScreen26"};

// By restaurant.

/// Text: the version of the level list in the cache file.
inline constexpr Row<9> PlistVersion = {"PlistVersionR0", "PlistVersionR1", "PlistVersionR2",
                                        "PlistVersionR3", "PlistVersionR4", "PlistVersionR5",
                                        "PlistVersionR6", "PlistVersionR7", "PlistVersionR8"};
/// Reserved.
inline constexpr Row<9> isResAlreadyUnlocked = {
    "isRes0AlreadyUnlocked", "isRes1AlreadyUnlocked", "isRes2AlreadyUnlocked",
    "isRes3AlreadyUnlocked", "isRes4AlreadyUnlocked", "isRes5AlreadyUnlocked",
    "isRes6AlreadyUnlocked", "isRes7AlreadyUnlocked", "isRes8AlreadyUnlocked"};
/// Text: the name on the sign.
inline constexpr Row<9> restaurantName = {"res0Name", "res1Name", "res2Name", "res3Name", "res4Name",
                                          "res5Name", "res6Name", "res7Name", "res8Name"};
/// Flag by dressing.
inline constexpr Table<3> EnabledItemsOnRestaurant = {{
    {"r0Dressing1Enabled", "r0Dressing2Enabled", "r0Dressing3Enabled"},
    {"r1Dressing1Enabled", "r1Dressing2Enabled", "r1Dressing3Enabled"},
    {"r2Dressing1Enabled", "r2Dressing2Enabled", "r2Dressing3Enabled"},
    {"r3Dressing1Enabled", "r3Dressing2Enabled", "r3Dressing3Enabled"},
    {"r4Dressing1Enabled", "r4Dressing2Enabled", "r4Dressing3Enabled"},
    {"r5Dressing1Enabled", "r5Dressing2Enabled", "r5Dressing3Enabled"},
    {"r6Dressing1Enabled", "r6Dressing2Enabled", "r6Dressing3Enabled"},
    {"r7Dressing1Enabled", "r7Dressing2Enabled", "r7Dressing3Enabled"},
    {"r8Dressing1Enabled", "r8Dressing2Enabled", "r8Dressing3Enabled"},
}};
/// Flag: the starter is on the menu.
inline constexpr Row<9> EnabledIngrediantsOnRestaurant = {
    "r0IngreDiant2Enabled", "r1IngreDiant2Enabled", "r2IngreDiant2Enabled",
    "r3IngreDiant2Enabled", "r4IngreDiant2Enabled", "r5IngreDiant2Enabled",
    "r6IngreDiant2Enabled", "r7IngreDiant2Enabled", "r8IngreDiant2Enabled"};
/// Flag: the side order is on the menu.
inline constexpr Row<9> EnabledSideOrdersOnRestaurant = {
    "r0SideOrderEnabled", "r1SideOrderEnabled", "r2SideOrderEnabled",
    "r3SideOrderEnabled", "r4SideOrderEnabled", "r5SideOrderEnabled",
    "r6SideOrderEnabled", "r7SideOrderEnabled", "r8SideOrderEnabled"};
// A prefix and not a Row, so the restaurant's index is appended: "FullKitUpR0" to "FullKitUpR8".
// No array limits the number, and a wrong one simply names an entry that nobody else uses.
inline constexpr Name IsKitchenFullyUpgraded = "FullKitUpR";  // flag, + restaurant
/// + level inside the restaurant: -1 locked, 0 open, 1 to 3 the best stars.
inline constexpr Row<9> resLevelsState = {"r0l", "r1l", "r2l", "r3l", "r4l", "r5l", "r6l", "r7l", "r8l"};
/// Coins added to the price, by product: main dish, starter, drink, side order.
inline constexpr Table<4> ProductUpgradePrices = {{
    {"r0MainP", "r0ApptizerP", "r0DrinkP", "r0SideP"},
    {"r1MainP", "r1ApptizerP", "r1DrinkP", "r1SideP"},
    {"r2MainP", "r2ApptizerP", "r2DrinkP", "r2SideP"},
    {"r3MainP", "r3ApptizerP", "r3DrinkP", "r3SideP"},
    {"r4MainP", "r4ApptizerP", "r4DrinkP", "r4SideP"},
    {"r5MainP", "r5ApptizerP", "r5DrinkP", "r5SideP"},
    {"r6MainP", "r6ApptizerP", "r6DrinkP", "r6SideP"},
    {"r7MainP", "r7ApptizerP", "r7DrinkP", "r7SideP"},
    {"r8MainP", "r8ApptizerP", "r8DrinkP", "r8SideP"},
}};
/// Upgrade level by product.
inline constexpr Table<4> ProductUpgradeLevel = {{
    {"r0MainPUL", "r0ApptizerPUL", "r0DrinkPUL", "r0SidePUL"},
    {"r1MainPUL", "r1ApptizerPUL", "r1DrinkPUL", "r1SidePUL"},
    {"r2MainPUL", "r2ApptizerPUL", "r2DrinkPUL", "r2SidePUL"},
    {"r3MainPUL", "r3ApptizerPUL", "r3DrinkPUL", "r3SidePUL"},
    {"r4MainPUL", "r4ApptizerPUL", "r4DrinkPUL", "r4SidePUL"},
    {"r5MainPUL", "r5ApptizerPUL", "r5DrinkPUL", "r5SidePUL"},
    {"r6MainPUL", "r6ApptizerPUL", "r6DrinkPUL", "r6SidePUL"},
    {"r7MainPUL", "r7ApptizerPUL", "r7DrinkPUL", "r7SidePUL"},
    {"r8MainPUL", "r8ApptizerPUL", "r8DrinkPUL", "r8SidePUL"},
}};
/// Capacity by bin: main plates, starter plates, main cookware, starter cookware.
inline constexpr Table<4> mainIngredientsMaxCounts = {{
    {"r0mainIng1", "r0mainIng2", "r0mainIng3", "r0mainIng4"},
    {"r1mainIng1", "r1mainIng2", "r1mainIng3", "r1mainIng4"},
    {"r2mainIng1", "r2mainIng2", "r2mainIng3", "r2mainIng4"},
    {"r3mainIng1", "r3mainIng2", "r3mainIng3", "r3mainIng4"},
    {"r4mainIng1", "r4mainIng2", "r4mainIng3", "r4mainIng4"},
    {"r5mainIng1", "r5mainIng2", "r5mainIng3", "r5mainIng4"},
    {"r6mainIng1", "r6mainIng2", "r6mainIng3", "r6mainIng4"},
    {"r7mainIng1", "r7mainIng2", "r7mainIng3", "r7mainIng4"},
    {"r8mainIng1", "r8mainIng2", "r8mainIng3", "r8mainIng4"},
}};
/// Float: seconds taken off, by product. Restaurant 1's keys really are spelled differently.
inline constexpr Table<4> CookingTimeUpgrade = {{
    {"r0dish1", "r0dish2", "r0dish3", "r0dish4"},
    {"r1item1", "r1item2", "r1item3", "r1dish4"},
    {"r2dish1", "r2dish2", "r2dish3", "r2dish4"},
    {"r3dish1", "r3dish2", "r3dish3", "r3dish4"},
    {"r4dish1", "r4dish2", "r4dish3", "r4dish4"},
    {"r5dish1", "r5dish2", "r5dish3", "r5dish4"},
    {"r6dish1", "r6dish2", "r6dish3", "r6dish4"},
    {"r7dish1", "r7dish2", "r7dish3", "r7dish4"},
    {"r8dish1", "r8dish2", "r8dish3", "r8dish4"},
}};
/// Number of side-order spots.
inline constexpr Table<1> NewSideOrderMaxCounts = {{{"r0sideOrder_new"},
                                                    {"r1sideOrder_new"},
                                                    {"r2sideOrder_new"},
                                                    {"r3sideOrder_new"},
                                                    {"r4sideOrder_new"},
                                                    {"r5sideOrder_new"},
                                                    {"r6sideOrder_new"},
                                                    {"r7sideOrder_new"},
                                                    {"r8sideOrder_new"}}};
/// Number of glasses.
inline constexpr Table<1> drinksMaxCounts = {{{"r0drink"},
                                              {"r1drink"},
                                              {"r2drink"},
                                              {"r3drink"},
                                              {"r4drink"},
                                              {"r5drink"},
                                              {"r6drink"},
                                              {"r7drink"},
                                              {"r8drink"}}};

}  // namespace zest::SharedPreferences
