// The level designer's screen, worked by taps and typing.
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "support/game_test.h"
#include "workshop/test_data_generator.h"
#include "workshop/workshop.h"

namespace zest {
namespace {

using testing::ElementsAre;

class LevelDataScreen : public GameTest {
 protected:
  void SetUp() override { Launch(BuildLevelDataScreen); }

  // The options are tapped by their label, so the dropdown has to be opened first.
  void Choose(std::string_view dropdown, const std::string& option) {
    Tap(dropdown);
    Tap("Option " + option);
  }

  // One Backspace must empty the field however long its text is, because the refusal test goes
  // from "99999999999" straight to "1". An empty text presses no letters and leaves the field
  // blank.
  void Type(std::string_view field, std::string_view text) {
    Tap(field);
    PressKey("Backspace");
    for (const char letter : text) PressKey({letter});
    PressKey("Return");
  }

  void Fill(const std::string& restaurant, std::string_view level) {
    Choose("RestaurantChoice", restaurant);
    Choose("ModeChoice", "Hard");
    Type("LevelField", level);
    Type("CoinsField", "300");
  }

  static float Figure(std::string_view name) { return ParseFloat(TextOf(name)).value(); }

  static std::vector<bool> Lamps() {
    std::vector<bool> lit;
    for (const Toggle* lamp : Shown("Unlocks").GetAllBelow<Toggle>()) lit.push_back(lamp->onLook->IsActive());
    return lit;
  }
};

// The orders differ from what a fixed table could hold, so beyond prices and cooking times the
// test mostly checks that the figures agree with one another.
TEST_F(LevelDataScreen, ShowsEveryFigureOfTheLevelThatItGenerates) {
  Fill("3-Pizza-Restaurant", "20");
  Choose("TargetChoice", "Likes");
  Type("PriceMain", "2");
  Type("PriceDrink", "1");
  Type("KitchenMain", "2");
  Type("KitchenDrink", "1");
  Tap("Generate");

  // The order main, starter, drink, side is also the order of the kind index in the loop below.
  const auto row = [](const std::string& name) {
    return std::array{Figure(name + " Main"), Figure(name + " Starter"), Figure(name + " Drink"),
                      Figure(name + " Side")};
  };
  EXPECT_THAT(row("Price"), ElementsAre(19, 9, 9, 7));
  EXPECT_THAT(row("Seconds each"), ElementsAre(3, 5, 4, 5));
  EXPECT_EQ(Int("r3mainIng3"), 3);
  EXPECT_EQ(Int("r3mainIng4"), 1);
  EXPECT_EQ(Int("r3drink"), 2);
  EXPECT_EQ(String("DirectedGamePlay"), "false");

  float dishes = 0, coins = 0, seconds = 0;
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    // The screen shows no count for each kind, so it is worked back from the times: 12 seconds in
    // all at 3 seconds each are 4 main dishes, which at 19 coins add 76 to the sum.
    const float count = row("Seconds in all")[kind] / row("Seconds each")[kind];
    dishes += count;
    coins += count * row("Price")[kind];
    seconds += row("Seconds in all")[kind];
  }
  EXPECT_EQ(Figure("Dish count"), dishes);
  EXPECT_EQ(Figure("Without tips"), coins);
  // Each dish brings a tip of 2 coins, so 20 dishes add 40.
  EXPECT_EQ(Figure("Tips"), 2 * dishes);
  EXPECT_EQ(Figure("With tips"), coins + 2 * dishes);
  // The generator cannot hit the 300 coins typed by Fill exactly with whole dishes, hence the
  // margin of 40 either way.
  EXPECT_NEAR(Figure("With tips"), 300, 40);

  const auto& orders = GameData::customersOrder.value();
  const int customers = static_cast<int>(orders.size());
  EXPECT_EQ(Figure("Customers"), customers);
  EXPECT_EQ(Figure("Like count"), customers);
  EXPECT_FLOAT_EQ(Figure("Cooking seconds"), seconds / 4);
  EXPECT_FLOAT_EQ(Figure("Arrival seconds"), Figure("Customer delay") * Figure("Customers") / 4);
  EXPECT_FLOAT_EQ(Figure("Total seconds"), Figure("Cooking seconds") + Figure("Arrival seconds"));
  // Whole-number division rounds the star limits down: 12 customers give 1080 / 100 = 10, then 11
  // and 11.
  EXPECT_THAT((std::array{Figure("Stars 1"), Figure("Stars 2"), Figure("Stars 3")}),
              ElementsAre(customers * 90 / 100, customers * 93 / 100, customers * 96 / 100));
  EXPECT_EQ(TextOf("Stars for the key"), "Null");

  // The two texts join the same orders differently. For orders a and b, Items keeps a comma after
  // the last one, "{a,b,}", while Orders wraps each on its own, "{a},{b}".
  std::string items, groups;
  for (const std::string& order : orders) {
    items += order + ',';
    groups += (groups.empty() ? "{" : ",{") + order + '}';
  }
  EXPECT_EQ(TextOf("Items"), '{' + items + '}');
  EXPECT_EQ(TextOf("Orders"), groups);
}

TEST_F(LevelDataScreen, TheFirstRestaurantHasItsOwnUnlocksAndNoStarterCookware) {
  Fill("1-Fish-Restaurant", "16");
  EXPECT_THAT(Lamps(), ElementsAre(true, false, true, true, true));
  // Only the restaurant changes here, so the lamps must follow it while level 16 stays typed.
  Choose("RestaurantChoice", "6-Nuggets-Restaurant");
  EXPECT_THAT(Lamps(), ElementsAre(true, true, true, false, true));

  Type("KitchenStarter", "2");
  Tap("Generate");
  // The default of -1 tells a zero that was saved from a key that was never written. The starter
  // level of 2 typed above must come out as 0 in both places.
  EXPECT_EQ(Prefs::GetInt("r6mainIng4", -1), 0);
  EXPECT_EQ(Prefs::GetFloat(SharedPreferences::CookingTimeUpgrade[6][kStarter], -1), 0);
}

TEST_F(LevelDataScreen, RefusesWhatIsMissingOrOutOfRangeAndSaysWhy) {
  Tap("Generate");
  EXPECT_TRUE(Shows("Choose a restaurant."));

  Fill("6-Nuggets-Restaurant", "1");
  const std::array<std::array<const char*, 3>, 7> cases{{
      {"LevelField", "0", "from 1 to 20"},
      {"LevelField", "21", "from 1 to 20"},
      {"LevelField", "", "Type a level."},
      {"CoinsField", "9x", "from 1 to 2000"},
      {"CoinsField", "99999999999", "from 1 to 2000"},
      {"KitchenSide", "3", "from 0 to 2"},
      {"PriceMain", "-1", "from 0 to 2"},
  }};
  // One field is spoilt at a time and then set to "1", which lies within the limits of all of
  // them, so each message can only come from its own case. Orders must still show "-", since no
  // attempt has succeeded yet.
  for (const auto& [field, text, message] : cases) {
    Type(field, text);
    Tap("Generate");
    EXPECT_TRUE(Shows(message)) << field << ' ' << text;
    EXPECT_EQ(TextOf("Orders"), "-") << field << ' ' << text;
    Type(field, "1");
  }
  Tap("Generate");
  EXPECT_FALSE(Shows("must be"));
  EXPECT_NE(TextOf("Orders"), "-");
}

}  // namespace
}  // namespace zest
