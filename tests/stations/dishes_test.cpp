// Cooking, dressing, serving and throwing away, in every kitchen with bins, cookware and plates.
#include <map>
#include <optional>

#include "level/tutorial/level_tutorial.h"
#include "stations/main/burn_warning.h"
#include "stations/station_test.h"

namespace zest {
namespace {

/// What a kitchen's cookware sounds like; no ready sound where cooked food falls silent.
struct CookingSounds {
  std::string cooking;
  std::string ready;
  std::string burnt;
};

class Dishes : public StationTest {
 protected:
  // The time that cooked food may stay on the heat before it burns, in seconds. The burning tests
  // measure against it.
  static float BurnSeconds() { return HasOneDish() ? 15 : 7; }

  // The table is built on the first call and lives until the program ends, so callers may keep the
  // reference. A restaurant without an entry makes at() throw std::out_of_range.
  static const CookingSounds& SoundsOfCookware() {
    static const std::map<int, CookingSounds> kSounds = {
        {0, {"cooking_fryer", "", "burn_fryer"}},   {1, {"cooking_fryer", "", "burn_fryer"}},
        {2, {"cooking_burner", "", "burn_burner"}}, {4, {"cooking_boiler", "", "burn_oven"}},
        {5, {"cooking_fryer", "", "burn_fryer"}},   {6, {"oven_timer", "oven_ready", "burn_oven"}},
        {7, {"cooking_burner", "", "burn_burner"}}, {8, {"cooking_fryer", "", "burn_fryer"}}};
    return kSounds.at(restaurant());
  }

  std::vector<std::string> Audible() { return driver.sound().Audible(); }
};

// Both customers are seated before any cooking, because the loop works through the first order and
// then the second. Each code must be sold before the next is made, so a wrong plate shows up under
// its own code, while the counters are compared once at the end, when the whole menu has gone out.
TEST_P(Dishes, EveryCodeIsMadeServedAndCounted) {
  // The statistics that the whole menu, served once, raises.
  const std::map<int, std::map<std::string, int>> counters = {
      {0, {{"AC_FastFoodMain", 1}, {"AC_FastFoodApptizer", 2}}},
      {1, {{"AC_TacoMain", 1}, {"AC_bakeryAptizer", 1}}},
      {2, {{"AC_FishApptizer", 1}}},
      {4, {{"AC_ChineesApptizer", 6}}},
      {5, {{"AC_IndianApptizer", 2}}},
      {6, {{"AC_hamburger", 4}}},
      {7, {{"AC_ChickenMain", 1}, {"AC_ChickenAptizer", 2}}},
      {8, {{"AC_desertMain", 1}, {"AC_desertAptizer", 1}}}};
  const std::vector<std::string> orders = HasOneDish() ? std::vector<std::string>{"CD1,CD1D2", "CD3,CD3D4"}
                                                       : std::vector<std::string>{"M,MD1,MD2", "MD1D2,A,AD1"};
  Open(orders);
  Patient(0);
  Patient(1);
  int sold = 0;
  // Joining the orders gives one flat list, such as M, MD1, MD2, MD1D2, A, AD1, in the sequence in
  // which the customers want them.
  for (const std::string& code : Split(orders[0] + "," + orders[1], ',')) {
    Make(code);
    TapOn(UntilShown("dish_" + code));
    Wait(0.8s);
    EXPECT_EQ(Int("SoldDishes"), ++sold) << code;
    EXPECT_EQ(CountShown("dish_" + code), 0) << code;
  }
  EXPECT_EQ(Int("AC_ServdCust"), 2);
  for (const auto& [key, count] : counters.at(restaurant())) EXPECT_EQ(Int(key), count) << key;
}

TEST_P(Dishes, GoToTheFirstComerAndOnlyOnce) {
  Open({PlainDish(), PlainDish()});
  const auto first = Patient(0), second = Patient(1);
  Make(PlainDish());
  // The plate object outlives the dish that it carries, so the same reference serves for the taps
  // in flight and for the check that it came back to its exact starting place.
  Object& plate = Shown("Plate1_1");
  const Vec3 home = plate.Position();
  for (int tap = 0; tap < 4; ++tap) TapOn(plate);  // Also while it flies.
  Wait(1s);
  EXPECT_FALSE(first->Wants(PlainDish()));
  EXPECT_TRUE(second->Wants(PlainDish()));
  EXPECT_EQ(plate.Position(), home);

  // Nobody else wants this one, so taps on it in the air would count towards the bin.
  Make(PlainDish());
  // Read after the dish is made, so the number includes it. Serving must give back exactly one,
  // however many taps follow. Going down by two would let the kitchen hold more than its limit.
  const int taken = MainGameController::mainIngredientsInfo[0].CurrentCount;
  for (int tap = 0; tap < 4; ++tap) TapOn(UntilShown("dish_" + PlainDish()));
  Wait(1s);
  EXPECT_EQ(Int("TrashedDishes"), 0);
  EXPECT_EQ(MainGameController::mainIngredientsInfo[0].CurrentCount, taken - 1);
}

// The customer wants just a drink, so the plate has no taker. Taps 0.6 s apart stay single taps
// and throw nothing away, whereas four in a row must count as one throw and give back one main.
TEST_P(Dishes, NobodyWantsAreTrashedByTwoQuickTaps) {
  Open({"D"});
  Patient(0);
  Make(PlainDish());
  Object& plate = Shown("Plate1_1");
  const int taken = MainGameController::mainIngredientsInfo[0].CurrentCount;
  TapOn(plate);
  Wait(0.6s);
  TapOn(plate);
  // The pause also lets the second tap lapse. Otherwise it would pair up with the first tap of the
  // burst below.
  Wait(0.6s);
  EXPECT_EQ(Int("TrashedDishes"), 0);

  for (int tap = 0; tap < 4; ++tap) TapOn(plate);
  // Tapped with no wait after the throw, to catch a dressing landing on a plate that is being
  // emptied. The dish made next must still show the plain code.
  Tap("Dressing2");
  Wait(0.6s);
  EXPECT_EQ(Int("TrashedDishes"), 1);
  EXPECT_EQ(MainGameController::mainIngredientsInfo[0].CurrentCount, taken - 1);
  Make(PlainDish());
  EXPECT_EQ(CountShown("dish_" + PlainDish()), 1);
}

TEST_P(Dishes, LeftCookingBurnAndAreThrownAway) {
  Open({"D"});
  Tap("Bin3");
  TapOn(UntilShown("main_raw"));
  EXPECT_NEAR(Until([] { return CountShown("main_cooked") > 0; }), GameData::MainPreprTime, 0.2f);
  Wait(1s);
  EXPECT_FALSE(Sees("Green3_1"));
  // One of the burning seconds has passed, so the red dial stands at 1/7 (about 0.14) or 1/15
  // (about 0.07).
  EXPECT_NEAR(Shown("Red3_1").Get<Sprite>()->FillAmount(), 1 / BurnSeconds(), 0.01f);
  // The second spent above is taken off, which leaves 6 s or 14 s until the food burns.
  EXPECT_NEAR(Until([] { return CountShown("main_burnt") > 0; }), BurnSeconds() - 1, 0.1f);
  for (const char* key : {"BurnedDishes", "AC_DishsBurn", "C_BurnDishes"}) EXPECT_EQ(Int(key), 1) << key;
  EXPECT_FALSE(Sees("SaveMessage"));

  // The place is kept as a point because the burnt food is gone after the throw, while the
  // cookware there must take new food. Of the three taps, the first lapses during the pause, and
  // the second and third make the pair.
  const Vec2 food = PointOf(UntilShown("main_burnt"));
  Tap(food);
  Wait(0.6s);
  Tap(food);
  EXPECT_EQ(Int("TrashedDishes"), 0);
  Tap(food);
  EXPECT_EQ(Int("TrashedDishes"), 1);
  EXPECT_EQ(CountShown("main_burnt"), 0);
  EXPECT_FALSE(Sees("Smoke"));
  Tap("Bin3");
  EXPECT_EQ(CountShown("main_raw"), 1);
}

// With a burn limit of 0, the first burnt item must freeze the game and put the ring on that very
// item. Kitchens with a starter burn the starter here, since the test above already burns a main.
TEST_P(Dishes, BurningWhereForbiddenStopsTheGameAndIsHighlighted) {
  UpgradeEverything();
  Open({"D"});
  TargetHandler::burn = 0;
  Tap(HasOneDish() ? "Bin3" : "Bin4");
  const Object& food = UntilShown(HasOneDish() ? "main_burnt" : "starter_burnt");
  EXPECT_TRUE(Sees("SaveMessage"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_NEAR(Shown("Ring").Position().x, food.Position().x, 0.01f);
  EXPECT_NEAR(Shown("Ring").Position().y, food.Position().y, 0.01f);
  EXPECT_FALSE(CanTap("Give Up"));
  // The time scale is 0 at this point, so the button can only become tappable if its delay runs on
  // while game time stands still.
  Wait(1.1s);
  EXPECT_TRUE(CanTap("Give Up"));
  EXPECT_EQ(Shown("SaveMessage").opacity, 1);

  Shown("Targets").Get<ShowBurnMsg>()->HideBurnMessage();
  EXPECT_FALSE(Sees("SaveMessage") || Sees("Ring"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(Dishes, BoostersCookAtOnceAndKeepFromBurning) {
  Open({"D"});
  Tap("Bin3");
  Wait(1.5s);
  // Set when the food has already been cooking for 1.5 s, so the boosters must also reach items on
  // the heat and not just new ones.
  SetFlag(SharedPreferences::isFastCookingSelected);
  SetFlag(SharedPreferences::isBurnResistSelected);
  Step(3);
  EXPECT_EQ(CountShown("main_cooked"), 1);
  // Longer than both burning times, 7 s and 15 s, so food without the protection would have burnt
  // in any kitchen.
  Wait(17s);
  EXPECT_EQ(Int("BurnedDishes"), 0);
  EXPECT_FALSE(Sees("Red3_1"));
}

// Two items go through the same pan one after the other, because a sound that plays for the first
// may fail to start again for the second. Each is followed from raw through cooked to burnt, then
// thrown away to free the pan.
TEST_P(Dishes, EveryItemOnAPanIsHeardAsItCooksAndBurns) {
  using testing::Contains;
  const CookingSounds& sounds = SoundsOfCookware();
  Open({"D"});
  int trashed = 0;
  for (const Course course : {Course::kMain, Course::kStarter}) {
    if (HasOneDish() && course == Course::kStarter) break;
    std::optional<Vec2> pan;
    for (const int item : {1, 2}) {
      SCOPED_TRACE(fmt::format("{} {}", NameOf(course), item));
      Tap(fmt::format("Bin{}", RawOf(course)));
      const Vec2 food = PointOf(UntilShown(fmt::format("{}_raw", NameOf(course))));
      // The first item is compared with itself, as no pan is known yet. The second must lie
      // exactly where the first did.
      EXPECT_EQ(food, pan.value_or(food));
      pan = food;
      Wait(1s);
      EXPECT_THAT(Audible(), Contains(sounds.cooking));

      UntilShown(fmt::format("{}_cooked", NameOf(course)));
      EXPECT_THAT(Audible(), testing::Not(Contains(sounds.cooking)));
      if (!sounds.ready.empty()) {
        EXPECT_THAT(Audible(), Contains(sounds.ready));
      }
      UntilShown(fmt::format("{}_burnt", NameOf(course)));
      EXPECT_THAT(Audible(), Contains(sounds.burnt));
      Tap(food);
      Tap(food);
      Wait(1s);
      EXPECT_EQ(Int("TrashedDishes"), ++trashed);
    }
  }
}

TEST_P(Dishes, StandStillAndFallSilentOnceTheLevelIsOver) {
  const std::string& sound = SoundsOfCookware().cooking;
  Open({"D"});
  Tap("Bin3");
  Wait(2s);
  EXPECT_THAT(Audible(), testing::Contains(sound));
  // Set directly, in the middle of cooking, so that nothing else about the level's end plays a
  // part. Six seconds later the food must still be raw.
  MainGameController::gameIsFinished = true;
  Wait(6s);
  EXPECT_EQ(CountShown("main_raw"), 1);
  EXPECT_THAT(Audible(), testing::Not(testing::Contains(sound)));
}

// Each code is tried one level too early and then on its level. For MD1, level 5 must give no such
// dish and level 6 exactly one. A locked dressing is skipped, which leaves the plate with another
// code.
TEST_P(Dishes, ADressingIsLockedUntilItsLevel) {
  // By dressing: its level, and the dish that it makes.
  using Unlocks = std::vector<std::pair<int, std::string>>;
  Unlocks unlocks{{6, "MD1"}, {15, "MD2"}, {11, "AD1"}};
  if (restaurant() == 4 || restaurant() == 5 || restaurant() == 7) unlocks.emplace_back(17, "AD2");
  if (HasOneDish()) unlocks = {{6, "CD1D2"}, {2, "CD3"}, {9, "CD3D4"}};
  for (const auto& [level, code] : unlocks) {
    for (const int played : {level - 1, level}) {
      Open({"D"}, played);
      SetFlag(SharedPreferences::isFastCookingSelected);
      Make(code);
      EXPECT_EQ(CountShown("dish_" + code), played == level) << code << " at level " << played;
    }
  }
}

// Four taps on the bin are more than the first level has places for, so the raw items show the
// real limit. The lock sign must stand on the first place beyond it, and not on the last open one.
TEST_P(Dishes, TheFirstLevelLocksWhatComesLater) {
  Open({"D"}, 0);
  // A plate that held only such a part could be neither finished nor thrown away.
  EXPECT_EQ(Sees("Bin1"), AssemblyOf(restaurant(), Course::kMain) != Assembly::kCookedAlone);
  const int places = HasOneDish() ? 2 : 1;
  for (int tap = 0; tap < 4; ++tap) Tap("Bin3");
  EXPECT_EQ(CountShown("main_raw"), places);
  EXPECT_TRUE(Sees(fmt::format("Plate1_{}", places)));
  EXPECT_FALSE(Sees(fmt::format("Plate1_{}", places + 1)));
  EXPECT_FALSE(Sees(fmt::format("LockedP{}", places)));
  EXPECT_TRUE(Sees(fmt::format("LockedP{}", places + 1)));
  if (HasOneDish()) {
    for (const char* name : {"Dressing2", "Dressing3", "Dressing4", "SideMachine"})
      EXPECT_FALSE(Sees(name)) << name;
    return;
  }
  Tap("Bin4");
  EXPECT_EQ(CountShown("starter_raw"), 0);
  // The dressing is still locked, so asking for MD1 must end in a plain M.
  Make("MD1");
  EXPECT_EQ(CountShown("dish_M"), 1);
}

TEST_P(Dishes, TheBestKitchenUsesEveryPlaceAndEachDressingOnce) {
  UpgradeEverything();
  Open({"D"});
  SetFlag(SharedPreferences::isFastCookingSelected);
  const int places = HasOneDish() ? 4 : 3;
  for (int dish = 0; dish < places; ++dish) Make(HasOneDish() ? "C" : "M");
  // One tap more than there are plates. With three plates, the fourth tap must neither dress a
  // plate twice nor change its code, so three MD1 remain.
  for (int tap = 0; tap <= places; ++tap) Tap("Dressing1");
  EXPECT_EQ(CountShown(HasOneDish() ? "dish_CD1" : "dish_MD1"), places);
  for (int tap = 0; tap <= places; ++tap) Tap("Bin3");
  Wait(1.2s);
  TapOn(UntilShown("main_cooked"));  // No plate is free.
  EXPECT_EQ(CountShown("main_cooked"), places);
  EXPECT_FALSE(Sees("LockedStove"));
}

TEST_P(Dishes, NewItemsAreShownOffOnce) {
  Open({"D"}, 2);
  Until("RevealBurst(copy)", 3s);
  Open({"D"}, 2);
  Wait(2.8s);
  EXPECT_FALSE(Sees("RevealBurst(copy)"));
}

// Steps 6, 7 and 9 must stay where they are when the main dish's bins are tapped. Afterwards two
// quick taps, which would otherwise throw away a dish that nobody wants, must leave it on its
// plate during the lesson.
TEST_P(Dishes, ALessonCannotBeLedAstray) {
  Open({"D"});
  Patient(0);
  SetFlag(LevelTutorial::CompletedKey(restaurant()), false);
  if (!HasOneDish()) {
    for (const int starterStep : {6, 7, 9}) {
      LevelTutorial::Show(starterStep);
      Tap("Bin3");
      if (Sees("Bin1")) Tap("Bin1");
      EXPECT_TRUE(LevelTutorial::IsAt(starterStep));
    }
    LevelTutorial::Hide();
  }
  Make(PlainDish());
  LevelTutorial::Show(HasOneDish() ? 7 : 5);
  Tap("Plate1_1");
  Tap("Plate1_1");
  Wait(0.6s);
  EXPECT_EQ(CountShown("dish_" + PlainDish()), 1);
}

// The restaurants given here must be among those in the tables above, 0 to 2 and 4 to 8, because
// both are read with at().
INSTANTIATE_TEST_SUITE_P(Restaurant, Dishes, testing::ValuesIn(StationTest::Restaurants(false)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zest
