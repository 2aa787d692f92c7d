/*
 * Holds the achievements as a constant table and reads from the saved game how many levels of each
 * were collected. The manager takes the counter key and the next target from a row, and the popup
 * takes the texts, picture and rewards from the same row. Row 0 is empty, so an id is its own
 * index. The row count is fixed by kAchievementCount: a row too many does not compile, but a count
 * raised without a row leaves an empty achievement at the end. Within a row the targets rise,
 * because one lifetime counter is measured against all three levels.
 */
#include "progression/achievements/achievement_table.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "engine/io/prefs.h"

namespace zest {
namespace {

using namespace SharedPreferences;

// clang-format off
constexpr std::array<Achievement, kAchievementCount + 1> kAchievements{{
    {},  // Ids count from 1, and saved games hold them: add at the end only.
    {AC_ServdCust, {1000, 5000, 20000}, {"10_Gem", "15_Gem", "20_Gem"}, "icons/customer",
     "Best Chef Ever", "Serve More Then TAV Customers."},
    {AC_ServdDrnk, {500, 2500, 5000}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_fish/order_D",
     "Icy Thirst", "Sell a Total of TAV Drinks or Tea"},
    {AC_ServdDishs, {1000, 5000, 10000}, {"10_Gem", "15_Gem", "25_Gem"}, "icons/dish",
     "Super Chef", "Sell TAV Dish Servings."},
    {AC_ErndCoins, {1000, 10000, 100000}, {"5_Gem", "10_Gem", "20_Gem"}, "icons/coins",
     "Coins Goblin", "Earn TAV Total In-Game Coins."},
    {AC_ErndTip, {500, 1500, 5000}, {"2_Gem", "5_Gem", "10_Gem"}, "icons/coin",
     "Tips for Cooking", "Earn TAV Total Coins as Tip."},
    {AC_DishsBurn, {50, 250, 500}, {"5_Gem", "10_Gem", "20_Gem"}, "icons/burn",
     "Win by Burn", "Burn TAV Dishes."},
    {AC_LossCust, {20, 70, 150}, {"2_Gem", "5_Gem", "10_Gem"}, "icons/no-lost-customer",
     "Mismanagement", "Loss TAV Customers."},
    {AC_kitchenUp, {1, 4, 8}, {"5_Gem", "10_Gem", "20_Gem"}, "icons/upgrade",
     "The Chef Tycoon", "Upgrade TAV Restaurant(s) to max level."},
    {AC_threeStar, {30, 80, 150}, {"20_Gem", "40_Gem", "60_Gem"}, "icons/star",
     "Victory Revised", "Get 3 Stars in TAV Already Played Levels."},
    {AC_twoStar, {50, 120, 180}, {"10_Gem", "15_Gem", "25_Gem"}, "icons/key",
     "Cooking Play", "Get 2 or More Stars in TAV Levels with Key"},
    {AC_likeCustomers, {100, 500, 1000}, {"10_Gem", "20_Gem", "30_Gem"}, "icons/like",
     "5 Star Chef", "Liked by TAV Customers."},
    {AC_burnBWin, {20, 50, 100}, {"10_Gem", "20_Gem", "30_Gem"}, "icons/booster-pan",
     "Nothing Burned", "Win TAV Times Using burnProf."},
    {AC_insCookWin, {15, 30, 45}, {"20_Gem", "30_Gem", "40_Gem"}, "icons/booster-instant",
     "The Flash Chef", "Win TAV Times Using instant Cook."},
    {AC_doubleBWin, {20, 50, 100}, {"20_Gem", "30_Gem", "40_Gem"}, "icons/booster-double",
     "Money Everywhere", "Double You Credit with Double Credit Booster TAV Times."},
    {AC_cupCakeWin, {30, 100, 250}, {"10_Gem", "20_Gem", "30_Gem"}, "icons/booster-cupcake",
     "Sweet Cupcake", "Use Cupcake booster TAV Times."},
    {AC_candyBWin, {30, 100, 250}, {"10_Gem", "20_Gem", "30_Gem"}, "icons/booster-candy",
     "Delicious sweets", "Use Candy booster TAV Times."},
    {AC_playDays, {10, 20, 30}, {"30_Gem", "60_Gem", "100_Gem"}, "icons/calendar",
     "Cooking Mentor", "Join us and play for TAV Days."},
    {AC_trashDishes, {50, 200, 500}, {"10_Gem", "20_Gem", "30_Gem"}, "icons/no-trash",
     "Clean the Mess", "Trash TAV Dishes."},
    {AC_restUnlock, {2, 4, 7}, {"20_Gem", "30_Gem", "40_Gem"}, "icons/store",
     "Super Restaurant", "Unlock TAV Restaurants."},
    {AC_buyCustomer, {20, 60, 150}, {"20_Gem", "30_Gem", "40_Gem"}, "icons/booster-customers",
     "Golden Chance", "Buy more customers TAV times."},
    {AC_buyTime, {20, 60, 150}, {"20_Gem", "30_Gem", "40_Gem"}, "icons/booster-time",
     "Time is Money", "Use Extra time booster TAV times."},
    {AC_nlcWin, {50, 190, 300}, {"10_Gem", "20_Gem", "30_Gem"}, "icons/life",
     "The Perfectionist", "Win TAV Times without lossing a customer."},
    {AC_LevelsWon, {50, 110, 230}, {"10_Gem", "20_Gem", "30_Gem"}, "icons/chef-hat",
     "Winning Star", "Win a total Of TAV levels in the game."},
    {AC_tipCollect, {50, 200, 500}, {"5_Gem", "10_Gem", "15_Gem"}, "rewards/tip-jar",
     "Suggestions", "Collect Tip From TAV Customers."},
    {AC_hamburger, {20, 50, 100}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_nuggets/order_CD1",
     "Burger Time", "Serve TAV HamBurgurs."},
    {AC_TacoMain, {50, 200, 500}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_fish/order_MD1",
     "TacoTaco", "Serve TAV Spice Tacos with Ketchup."},
    {AC_TacoApptizer, {60, 300, 600}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_fish/order_AD1",
     "Expert Cook", "Serve Nachos with BBq Sause TAV Times."},
    {AC_ChineesApptizer, {60, 300, 600}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_bistro/order_M",
     "Split Noodles", "Boil TAV Noodles in Hotpot."},
    {AC_ChinessSide, {50, 100, 200}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_bistro/order_S",
     "The Roll Coaster", "Fry Crispy Chicken Rolls TAV Times."},
    {AC_FishApptizer, {60, 300, 600}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_fastfood/order_AD1",
     "Food Champ", "Serve TAV Chicken Sandwith With BBq Sause."},
    {AC_FishSide, {60, 300, 600}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_fastfood/order_S",
     "Spicy Dishes", "Serve TAV Hot Chicken Soup Servings to customers."},
    {AC_PizzaMain, {50, 150, 300}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_pizza/order_MD2",
     "Pizza Baking", "Bake TAV Pizzas with Olives Topping."},
    {AC_PizzaApptizer, {70, 180, 350}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_pizza/order_A",
     "Tasty Restaurant", "Serve TAV Freshly Baked Lasagna Plate."},
    {AC_FastFoodMain, {60, 300, 600}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_dumplings/order_MD2",
     "Burger Master", "Server TAV Salad Burgurs in Fast Food Restaurants."},
    {AC_FastFoodApptizer, {50, 150, 300}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_dumplings/order_A",
     "Cooking Management", "Serve TAV Hotdogs."},
    {AC_ChickenMain, {40, 150, 500}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_icecream/order_MD2",
     "The Kitchen Runner", "Serve TAV Chicken Brost With Lemon."},
    {AC_ChickenAptizer, {70, 250, 500}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_icecream/order_A",
     "Cook to Serve", "Serve TAV Chicken Skewer."},
    {AC_IndianMain, {50, 200, 500}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_indian/order_MD1",
     "Mix Fresh Ingredients", "Add Green Chili Topping on TAV Vada Pav."},
    {AC_IndianApptizer, {50, 150, 300}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_indian/order_A",
     "Spicy Cusines", "Serve TAV Pav Bhaji plates To Customers."},
    {AC_desertMain, {50, 200, 500}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_donut/order_MD1",
     "Rookie Donuts", "Serve TAV Choco Donuts With Sprinkles."},
    {AC_desertAptizer, {20, 80, 150}, {"5_Gem", "10_Gem", "15_Gem"}, "kitchen_donut/order_AD1",
     "Sweet Topping", "Serve TAV Cream Wafles."},
}};
// clang-format on

}  // namespace

// The id is the index, with nothing subtracted: 1 gives the row for AC_ServdCust and 41 the last
// row. A negative id turns into a huge unsigned index, so at() throws for it just as it does for
// 42. The reference points into a constant that lives as long as the program, so callers may keep
// it, or the string views in it, across frames, as the manager's watch does with the counter key.
// The popup divides progress by the target, so each target in a real row has to stay above zero;
// the empty row 0 has zeros, and the popup's loops start at 1.
const Achievement& AchievementById(int id) { return kAchievements.at(id); }

// The result is both the number of levels collected and the index of the next one: 0 means that
// the first target and reward are next, 2 means the last. At 3 nothing is left and the index is
// past the end of the row's arrays, so callers must deal with it before they look anything up. The
// manager's watch and the collect button compare it with kAchievementLevels, and the popup's
// redraw caps the index at 2. Nothing here checks the id against the table.
int LevelsCollected(int id) {
  // A saved 7 gives 3 and a saved -2 gives 0, so a damaged value cannot push a caller past the
  // three levels. std::clamp returns a reference to one of its arguments, two of them temporaries
  // here, so the result is returned by value and must not be kept as a reference.
  return std::clamp(Prefs::GetInt(Key(AchievementLevel, id)), 0, kAchievementLevels);
}

}  // namespace zest
