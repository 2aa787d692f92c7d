/*
 * Holds two constant tables, the rules of each kind of task and the list of tasks for each day,
 * and turns a day's reward text into a prize. A task names its kind, and the kind leads to the
 * keys, picture and goal range in the rules. Rewards are found by place in the day's list, not by
 * kind, so the order of the tasks and of the reward text belong together.
 */
#include "progression/challenges/challenge_table.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "data/text.h"

namespace zest {
namespace {

using namespace SharedPreferences;
using namespace ChallengeKind;

// Rows follow the order of ChallengeKind, as a kind is looked up at its number less one. The size
// is the number of the last kind, so one added after kReplayLevel must take its place here. A
// range of {10, 12, 5} gives a goal of 10 or 11.
constexpr std::array<ChallengeRules, kReplayLevel> kRules{{
    {CAN_Levels, C_LevelWinCount, "icons/star"},  // Its goal goes by the day.
    {CAN_Keys, C_CollecKeysCount, "icons/key", {10, 12, 5}},
    {CAN_Customers, C_CustomerServed, "icons/customer", {40, 55}},
    {CAN_Dishes, C_DishesServed, "icons/dish", {100, 130}},
    {CAN_Topping, C_ToppingsServed, "kitchen_pizza/order_MD1D2", {50, 70}},
    {CAN_Kitchen, C_KFullyUpgrade, "icons/upgrade"},  // Its goal is the number of the latest restaurant.
    {CAN_Likes, C_Likes, "icons/like", {25, 35}},
    {CAN_Burn, C_BurnDishes, "icons/burn", {12, 15}},
    {CAN_LossCustomers, C_LossCustomer, "icons/no-lost-customer", {15, 20}},
    {CAN_Boosters, C_UseBooster, "rewards/boosters", {5, 10}},
    {CAN_WatchAds, C_WatchAd, "icons/video", {5, 8}},
    {CAN_Drinks, C_DrinksServed, "kitchen_fish/order_D", {80, 100}},
    {CAN_ColllectAchiev, C_CollectAchiev, "icons/trophy", {2, 3, 2}},
    {CAN_Pause, C_PauseCount, "icons/pause", {5, 10}},
    {CAN_LevelPlay, C_LevelPlayCount, "icons/replay", {3, 5}},
}};

// Days 5 and 11 share this task, while day 2 has its own wording for the same kind.
constexpr ChallengeTask kDishMaster{kServeDishes, "Dish Master",
                                    "Prepare and Serve CAN Dishes to Customers."};
constexpr ChallengeTask kHelpYourself{kUseBoosters, "Help Yourself", "Use CAN Booster in any level."};

// Places left out of a day's list get kind 0, which ends it. Each day has as many rewards between
// the bars as it has tasks, and the days with kWinLevels also give the range of levels to win.
constexpr std::array<ChallengeDay, kChallengeDays> kDays{{
    {24, {{{kWinLevels, "Level Winner", "Win CAN Levels in 24 Hours."}}}, "2_life+1_booster", {12, 16, 8}},
    {24,
     {{{kServeCustomers, "Service Expert", "Serve CAN Customers in 24 Hours."},
       {kServeDishes, "Dish Master", "Serve CAN Dishes to customers."},
       {kServeToppings, "Food With Dressing", "Deliver CAN Food Servings with Extra Topping."}}},
     "1_life|1_booster|5_gems"},
    {24,
     {{{kUpgradeKitchen, "Kitchen King", "Fully Upgrade all the Kitchen Items for Restaurant CAN."}}},
     "2_life+2_booster+5_gems"},
    {12, {{{kCollectKeys, "The Collector", "Collect CAN Keys in 12 hours."}}}, "3_booster"},
    {24,
     {{kDishMaster,
       {kServeCustomers, "Service Expert", "Serve a total of CAN Customers."},
       {kGetLikes, "They Like You!", "Get Liked by Happy customers CAN times"}}},
     "1_booster|5_gems|1_booster+0.5_life"},
    {12, {{{kReplayLevel, "Win Again and Again", "Play and win Same Level CAN Times"}}}, "10_gems+1_life"},
    {24,
     {{{kBurnDishes, "Food Destroyer", "Burn CAN Dishes by ignoring them."},
       {kLoseCustomers, "Let them Go!", "Dont Serve CAN customers and Let them Leave."},
       kHelpYourself}},
     "2_booster|2_booster|3_life"},
    {12,
     {{{kWinLevels, "Win By Stack", "Win CAN Latest unlocked levels in a Row."}}},
     "1_booster+5_gems+0.5_life",
     {4, 8, 4},
     true},
    {24,
     {{{kWatchVideos, "Get Rewarded", "Watch A Video Ad CAN times to get Something as a reward."},
       {kServeDrinks, "Water Tanker", "Serve CAN Drinks to customers."},
       {kCollectAchievements, "Mile Stone", "Collect Reward by unlocking CAN Achievements."}}},
     "2_life|1_booster|2_booster"},
    {12,
     {{{kPause, "Happy Day", "Pause the game CAN times during GamePlay and Smile for 5 Seconds."}}},
     "2_booster+0.5_life"},
    {24,
     {{{kWinLevels, "Level Winner", "Win CAN Levels in 24 hours."}, kDishMaster, kHelpYourself}},
     "3_booster|20_gems|3_life",
     {8, 12, 8}},
}};

}  // namespace

// Kind 0, the end mark of a day's list, throws here.
const ChallengeRules& RulesOfChallenge(int kind) { return kRules.at(kind - 1); }

// Day 0 gives the first entry and day 15 the eleventh, so the plain index stays in range.
const ChallengeDay& ChallengeDayNumbered(int day) { return kDays[std::clamp(day, 1, kChallengeDays) - 1]; }

// Day 5, place 2 picks "1_booster+0.5_life", which gives 1 booster and 0.5 hours. A place past the
// list throws, an unknown kind of item is passed over, and a kind named twice in one place keeps
// the last amount instead of the sum.
Prize RewardOfChallenge(int day, int place) {
  const std::vector<std::string> rewards = Split(ChallengeDayNumbered(day).rewardString, '|');
  Prize prize;
  for (const std::string& item : Split(rewards.at(place), '+')) {
    const std::vector<std::string> parts = Split(item, '_');
    if (parts.back() == "gems") prize.gems = ParseInt(parts.front()).value_or(0);
    if (parts.back() == "booster") prize.boosters = ParseInt(parts.front()).value_or(0);
    if (parts.back() == "life") prize.hours = ParseFloat(parts.front()).value_or(0);
  }
  return prize;
}

}  // namespace zest
