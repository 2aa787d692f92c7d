// The automatic player goes from an empty data folder into the second restaurant, by taps alone.
#include "driver/player/campaign.h"

#include "data/shared_preferences.h"
#include "level/tutorial/level_tutorial.h"
#include "progression/keys/level_keys.h"
#include "progression/map/tutorial_level_screen.h"
#include "progression/upgrades/upgrade_items.h"
#include "support/kitchen.h"

namespace zest {
namespace {

using namespace SharedPreferences;

// Holds the launch and the final checks that both playthroughs share; they differ in whether the
// game is restarted on the way.
class NewPlayer : public GameTest {
 protected:
  // One key more than the first restaurant has, so exactly one level of the second must be won.
  static constexpr int kKeys = FirstLevelAt(1) + 1;

  void SetUp() override {
    // The popup comes and goes while the campaign plays on, so it is looked for after each frame,
    // and once seen it stays noted. Testing the flag first spares the search on other frames.
    driver.afterFrame = [this] {
      if (Prefs::Flag(NewResUnlocked) && !sawNewRestaurant) sawNewRestaurant = Sees("New Restaurant!");
    };
    Launch();
  }

  void ExpectToBeInTheSecondRestaurant() {
    EXPECT_EQ(KeysHeldIn(kNuggetsRestaurant), LevelCountOf(kNuggetsRestaurant));
    EXPECT_EQ(KeysHeldIn(kFishRestaurant), 1);
    EXPECT_TRUE(sawNewRestaurant);
    EXPECT_FALSE(Flag(NewResUnlocked));
    for (const int restaurant : {kNuggetsRestaurant, kFishRestaurant})
      EXPECT_TRUE(Flag(LevelTutorial::CompletedKey(restaurant))) << restaurant;
    EXPECT_TRUE(Flag(isUpgradeTutCompleted));
    EXPECT_GT(Upgrade(kNuggetsRestaurant, kMainPlates).Level(), 1);
    EXPECT_GT(Upgrade(kNuggetsRestaurant, kMainCookware).Level(), 1) << "bought with winnings";
  }

  bool sawNewRestaurant = false;
};

TEST_F(NewPlayer, ReachesTheSecondRestaurantInOneSitting) {
  Campaign campaign(driver);
  campaign.PlayUntil(kKeys);
  // A key takes at least one attempt, and lost levels add more.
  EXPECT_GE(campaign.attempts(), kKeys);
  ExpectToBeInTheSecondRestaurant();
  using enum TutorialLevelScreen::Step;
  for (const int step : {kWelcome, kSecondLevel, kCoinTarget, kLikesTarget, kNoBurnTarget})
    EXPECT_TRUE(TutorialLevelScreen::HasSeen(step)) << step;
}

TEST_F(NewPlayer, ReachesTheSecondRestaurantWithARestartAfterEveryLevel) {
  for (int keys = 1; keys <= kKeys; ++keys) {
    // A new Campaign each time carries nothing over, so progress has to come from what the game
    // saved.
    Campaign(driver).PlayUntil(keys);
    Restart();
  }
  ExpectToBeInTheSecondRestaurant();
}

}  // namespace
}  // namespace zest
