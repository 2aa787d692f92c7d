/*
 * Seats customers with given orders and follows them from patience and mood to payment, coins and
 * the seat they free. The fixture reads an order from the icons in the bubble and a mood from the
 * animator's state. Serve hands over one item by its code or, without a code, whatever is left;
 * money adds up in MainGameController and the counts in preferences.
 */
#include <set>

#include "data/shared_preferences.h"
#include "engine/motion/animator.h"
#include "support/kitchen.h"

namespace zest {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Customers : public Kitchen {
 protected:
  // products also holds icons that are switched off, so the active ones tell what is still wanted.
  static std::vector<std::string> Bubble(const CustomerController& customer) {
    std::vector<std::string> codes;
    for (const auto icon : customer.products) {
      if (icon->IsActive()) codes.push_back(icon->Get<ScaleSetterOrders>()->code);
    }
    return codes;
  }
  static std::string Mood(const CustomerController& customer) {
    return std::string(customer.object().Get<Animator>()->State());
  }
};

TEST_F(Customers, WaitForAsLongAsTheLevelAllows) {
  // The allowed times are divided by 1.2: 28 gives about 23.3 seconds, 25 gives 20.8 and 37 gives
  // 30.8.
  const struct {
    int restaurant, level;
    const char* goal;
    float seconds;
  } cases[] = {{kNuggetsRestaurant, 8, "coins", 28 / 1.2f},
               {kNuggetsRestaurant, 0, "likes", 25 / 1.2f},
               {kPizzaRestaurant, 4, "coins", 37 / 1.2f}};
  for (const auto& [restaurant, level, goal, seconds] : cases) {
    OpenLevel(restaurant, level, {.orders = {"D"}, .goal = goal});
    const CustomerController& customer = Seated();
    EXPECT_NEAR(Until([&] { return !customer.isOnSeat; }), seconds, 0.1f) << goal;
  }
  EXPECT_EQ(Int("AC_LossCust"), 3);
  EXPECT_EQ(Int("AC_likeCustomers"), 0);
}

TEST_F(Customers, ShowTheirPatienceInTheirFace) {
  // Two dishes, so that the customer stays seated with an open order after the first is served.
  OpenLevel(kNuggetsRestaurant, 0, {.orders = {"D,D"}});
  CustomerController& customer = Seated();
  Wait(10s);
  EXPECT_EQ(Mood(customer), "Idle");
  Serve(customer, "D");
  EXPECT_EQ(Mood(customer), "Collect");
  Wait(1.6s);
  EXPECT_EQ(Mood(customer), "Idle");
  Until([&] { return Mood(customer) == "Sad"; });
  EXPECT_NEAR(customer.PatienceShare(), 0.5f, 0.01f);
  // Drops the sounds recorded so far, so that a grumble counted below belongs to the turn to
  // Angry.
  Sounds();
  Until([&] { return Mood(customer) == "Angry"; });
  EXPECT_NEAR(customer.PatienceShare(), 0.2f, 0.01f);
  EXPECT_THAT(Sounds(), Contains(testing::StartsWith("angry_")).Times(1));
}

TEST_F(Customers, TakeOnlyWhatTheyStillWantAndPayForEachItem) {
  OpenLevel(kNuggetsRestaurant, 14, {.orders = {"CD3D4,S,CD1", "D"}, .customerDelay = 60});
  CustomerController& customer = Seated();
  EXPECT_THAT(Bubble(customer), ElementsAre("CD3D4", "S", "CD1"));

  std::vector<int> wrong{5, 2};
  customer.ReceiveOrder(wrong);
  customer.ReceiveDrinkOrder();
  // A refused plate keeps its contents, though sorted; an accepted one is emptied, and the order
  // in which it was filled does not matter.
  EXPECT_THAT(wrong, ElementsAre(2, 5));
  EXPECT_FALSE(customer.wasMainOrderCorrect || customer.wasDrinkOrderCorrect);

  const float patience = customer.currentCustomerPatience;
  std::vector<int> right{6, 2, 5};
  customer.ReceiveOrder(right);
  EXPECT_TRUE(right.empty() && customer.wasMainOrderCorrect);
  EXPECT_FLOAT_EQ(customer.currentCustomerPatience, patience + 5);
  EXPECT_THAT(Bubble(customer), ElementsAre("S", "CD1"));
  // This dish has been delivered already, so the total stays at its price of 8 and the tip of 2.
  Serve(customer, "CD3D4");
  EXPECT_EQ(MainGameController::totalMoneyMade, 8 + 2);

  Wait(16s);  // Too late for a tip.
  Serve(customer);
  EXPECT_FALSE(customer.isOnSeat);
  // The three items bring 8 + 5 + 7 = 20; the tip of 2 is counted apart and has not grown since.
  EXPECT_EQ(MainGameController::moneyMade, 8 + 5 + 7);
  EXPECT_EQ(MainGameController::tipEarned, 2);
  for (const auto& [key, count] : std::map<std::string, int>{{"SoldDishes", 3},
                                                             {"C_ToppingsServed", 2},
                                                             {"AC_ServdCust", 1},
                                                             {"AC_tipCollect", 0},
                                                             {"LikesFromCustomers", 1},
                                                             {"NoOfRemainingCustomers", 1}}) {
    EXPECT_EQ(Int(key), count) << key;
  }
}

TEST_F(Customers, PayTheSameForADishHoweverItIsDressed) {
  SetInt("r1MainP", 4);
  OpenLevel(kFishRestaurant, 20, {.orders = {"MD1D2,AD1,M"}});
  CustomerController& customer = Seated();
  // The totals run on: M brings 12, AD1 8 more and MD1D2 again 12, the same as a plain M.
  for (const auto& [code, total] : {std::pair("M", 12), {"AD1", 20}, {"MD1D2", 32}}) {
    Serve(customer, code);
    EXPECT_EQ(MainGameController::moneyMade, total) << code;
  }
}

TEST_F(Customers, LeaveCoinsThatHoldTheSeatUntilTappedOrCleared) {
  OpenLevel(kNuggetsRestaurant, 1, {.orders = {"D", "D", "D"}, .customerDelay = 15});
  const auto serveAndFindPile = [&](int number) {
    CustomerController& customer = Seated(number);
    Serve(customer);
    // Piles are named by seat in two digits, so seat 1 has Coins01.
    return std::pair(fmt::format("Coins{:02}", customer.mySeat), customer.mySeat);
  };
  const auto [tapped, seat] = serveAndFindPile(0);
  EXPECT_FALSE(Level().CreateCustomer(seat));
  Tap(tapped);
  EXPECT_FALSE(Sees(tapped));
  EXPECT_TRUE(Flag(SharedPreferences::isCoinsCollected[seat]));

  const auto [ignored, otherSeat] = serveAndFindPile(1);
  // Left alone, the pile goes by itself, after more than 1 second but within 5.7, and frees the
  // seat too.
  EXPECT_GT(UntilGone(ignored, 5.7s), 1);
  EXPECT_TRUE(Flag(SharedPreferences::isCoinsCollected[otherSeat]));
}

TEST_F(Customers, AreNeverTakenFromTheirSeatToComeInAgain) {
  constexpr int kCount = 40;
  OpenLevel(kNuggetsRestaurant, 1, {.orders = std::vector<std::string>(kCount, "D"), .customerDelay = 0});
  const std::array waiting{&Seated(0), &Seated(1)};
  // With their patience paused, these two keep their seats to the end while 38 others come and go.
  for (CustomerController* customer : waiting) customer->isPatiencePause = true;
  std::set<const CustomerController*> faces;
  for (int number = 2; number < kCount; ++number) {
    CustomerController& customer = Seated(number);
    faces.insert(&customer);
    Serve(customer);
    ASSERT_TRUE(waiting[0]->customerID == 0 && waiting[1]->customerID == 1) << number;
  }
  // The 38 share 8 objects, and the two waiting ones stay out of the reuse.
  EXPECT_EQ(faces.size(), 8u);
}

TEST_F(Customers, TheFirstToOrderANewItemHoldsUpTheLevelOnce) {
  SkipTutorials();
  // This one item counts as not yet served, so its first order can still hold up the level.
  SetFlag("isRes5D3TopingServed", false);
  withTutorials = true;
  OpenLevel(kNuggetsRestaurant, 2, {.orders = {"CD3", "D"}, .seconds = 60});
  CustomerController& first = Seated();
  Wait(20s);
  EXPECT_EQ(TextOf("Clock"), "Freezed");
  EXPECT_EQ(first.PatienceShare(), 1);
  EXPECT_EQ(CustomerController::Present().size(), 1u);

  Serve(first);
  Step(2);
  // The clock has not lost one of its 60 seconds in the 20 that went by.
  EXPECT_EQ(TextOf("Clock"), "60");
  EXPECT_TRUE(Flag("isRes5D3TopingServed"));
  Seated(1);
}

}  // namespace
}  // namespace zest
