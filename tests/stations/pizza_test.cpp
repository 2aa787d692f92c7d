// The pizza restaurant, whose dishes go into the oven on their trays, and its lessons.
#include "level/tutorial/level_tutorial.h"
#include "stations/station_test.h"

namespace zest {
namespace {

class PizzaKitchenTest : public StationTest {
 protected:
  static std::string SlotOf(const std::string& code) { return code[0] == 'A' ? "Plate2_1" : "Plate1_1"; }

  /// Leaves the raw dish on the first free slot.
  void Assemble(const std::string& code) {
    // Part first, then the raw food, then the toppings. AD1 contains neither MD1 nor D2, so its
    // sauce is left out here and must be added after baking.
    Tap(code[0] == 'A' ? "Bin2" : "Bin1");
    Tap(code[0] == 'A' ? "Bin4" : "Bin3");
    if (Contains(code, "MD1")) Tap("Dressing1");
    if (Contains(code, "D2")) Tap("Dressing2");
  }

  /// Leaves it in its oven, baked.
  void Bake(const std::string& code) {
    // One tap on the slot sends the raw dish into the oven. A starter is awaited as cooked rather
    // than by its code, since AD1 still lacks its sauce at that point.
    Assemble(code);
    Tap(SlotOf(code));
    UntilShown(code[0] == 'A' ? "starter_cooked" : "dish_" + code);
  }

  static int InPreparation(int kind) {
    // Kinds count from 1, the array from 0.
    return MainGameController::mainIngredientsInfo[kind - 1].CurrentCount;
  }
};

TEST_P(PizzaKitchenTest, EveryCodeIsBakedServedAndCounted) {
  Open({"M,MD1,MD2", "MD1D2,A,AD1"});
  Patient(0);
  Patient(1);
  int sold = 0;
  for (const std::string code : {"M", "MD1", "MD2", "MD1D2", "A", "AD1"}) {
    Bake(code);
    // The first tap only brings the dish back from the oven. The burst below then serves it, and
    // the surplus taps must not land in the bin.
    Tap(SlotOf(code));
    if (code == "AD1") Tap("Dressing3");
    EXPECT_EQ(CountShown("dish_" + code), 1) << code;
    for (int tap = 0; tap < 4; ++tap) Tap(SlotOf(code));  // Also while it flies.
    Wait(0.6s);
    EXPECT_EQ(Int("SoldDishes"), ++sold) << code;
  }
  EXPECT_EQ(Int("TrashedDishes"), 0);
  EXPECT_EQ(Int("AC_PizzaMain"), 1);
  EXPECT_EQ(Int("AC_PizzaApptizer"), 2);
  // Each part and raw item has to be given back once its dish is sold, or the kitchen would slowly
  // run out of room.
  for (int kind = kMainPart; kind <= kRawStarter; ++kind) EXPECT_EQ(InPreparation(kind), 0) << kind;
}

// Every dressing here is tapped at a wrong moment: sauce on a raw dish, a topping during baking,
// sauce while the dish is still in the oven and a topping after it. Both dishes must come out
// plain.
TEST_P(PizzaKitchenTest, ToppingsGoOnBeforeBakingAndSauceAfter) {
  Open({"D"});
  Assemble("M");
  Assemble("A");
  Tap("Dressing3");
  Tap("Plate1_1");
  Tap("Plate2_1");
  Tap("Dressing1");
  Tap("Plate1_1");  // Still baking.
  UntilShown("starter_cooked");
  Tap("Dressing3");
  Tap("Plate1_1");
  Tap("Plate2_1");
  Tap("Dressing1");
  EXPECT_EQ(CountShown("dish_M"), 1);
  EXPECT_EQ(CountShown("dish_A"), 1);
}

TEST_P(PizzaKitchenTest, ADishWaitsForAFreeOvenAndComesBackToItsPlace) {
  SetInt("r3mainIng1", 2);
  Open({"D"});
  // The third dish finds no slot, so two raw ones remain.
  for (int tap = 0; tap < 3; ++tap) Assemble("M");
  EXPECT_EQ(CountShown("raw_M"), 2);
  Object &first = Shown("Plate1_1"), &second = Shown("Plate1_2");
  const Matrix firstHome = first.WorldMatrix(), secondHome = second.WorldMatrix();
  Tap("Plate1_1");
  Tap("Plate1_2");
  // The oven is taken, so the second dish must not move at all, not even slightly.
  EXPECT_EQ(second.WorldMatrix(), secondHome);
  UntilShown("dish_M");
  Tap("Plate1_1");
  Tap("Plate1_2");
  EXPECT_EQ(PointOf(second), PointOf(Shown("3_1")));
  EXPECT_LT(glm::distance(first.Position(), Vec3(firstHome[3])), 0.001f);
  // The first column holds the object's turn and size along its x axis, which must also be as
  // before the baking.
  EXPECT_EQ(first.WorldMatrix()[0], firstHome[0]);
}

TEST_P(PizzaKitchenTest, TwoQuickTapsTrashWhatNobodyWantsOnce) {
  Open({"D"});
  Bake("M");
  // Takes the dish out of the oven. It must not count as half of a pair with the next tap, which
  // is the first on the waiting dish.
  Tap("Plate1_1");
  Tap("Plate1_1");
  Wait(0.6s);
  Tap("Plate1_1");
  Wait(0.4s);
  EXPECT_EQ(Int("TrashedDishes"), 0);
  for (int tap = 0; tap < 4; ++tap) Tap("Plate1_1");
  Wait(1s);
  EXPECT_EQ(Int("TrashedDishes"), 1);
  EXPECT_EQ(CountShown("dish_M"), 0);
  EXPECT_EQ(InPreparation(kMainPart), 0);
  EXPECT_EQ(InPreparation(kRawMain), 0);
}

// Burning comes about 5 s after baking: not yet at 4.8 s, done at 5.2 s. Even a customer who wants
// the dish does not get it burnt, and unlike a good dish it goes with two taps 2 s apart.
TEST_P(PizzaKitchenTest, ABurntDishIsTrashedByTwoTapsHoweverSlow) {
  Open({"A"});
  Patient(0);
  Bake("A");
  Wait(4.8s);
  EXPECT_EQ(Int("BurnedDishes"), 0);
  Wait(0.4s);
  EXPECT_EQ(Int("BurnedDishes"), 1);
  Tap("Plate2_1");
  Wait(2s);
  Tap("Plate2_1");
  Wait(0.4s);
  EXPECT_EQ(Int("TrashedDishes"), 1);
  // Selling a second dish from the same slot shows that nothing of the burnt one is left.
  Bake("A");  // The slot and its oven are as good as new.
  Tap("Plate2_1");
  Tap("Plate2_1");
  EXPECT_EQ(Int("SoldDishes"), 1);
}

TEST_P(PizzaKitchenTest, TheBinDarkensAsAnUnwantedOrABurntDishGoesIn) {
  const auto isDark = [] { return Shown("TrashBin").Get<Sprite>()->color != kWhite; };
  Open({"D"});
  Bake("M");
  // Out of the oven the pizza no longer burns, so only the starter does in the six seconds below.
  // That gives one unwanted and one burnt dish for the loop.
  Tap("Plate1_1");
  Bake("A");
  Wait(6s);
  ASSERT_EQ(Int("BurnedDishes"), 1);
  for (const char* slot : {"Plate1_1", "Plate2_1"}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(isDark());
    Tap(slot);
    Tap(slot);
    Step();
    EXPECT_FALSE(isDark());  // The dish is still on its way.
    Until(isDark, 1s);
    Until([&] { return !isDark(); }, 1s);
  }
  EXPECT_EQ(Int("TrashedDishes"), 2);
}

TEST_P(PizzaKitchenTest, BurningWhereForbiddenHighlightsTheOven) {
  Open({"D"});
  TargetHandler::burn = 0;
  Bake("M");
  Until("SaveMessage", 6s);
  // The ring belongs on the oven where the dish lies, not on the slot that was tapped.
  EXPECT_LT(glm::distance(PointOf(Shown("Ring")), PointOf(Shown("3_1"))), 1);
}

TEST_P(PizzaKitchenTest, BoostersBakeAtOnceAndKeepFromBurning) {
  Open({"D"});
  SetFlag("isFastCookingSelected");
  SetFlag("isBurnResistSelected");
  Assemble("M");
  Tap("Plate1_1");
  Wait(1.1s);
  EXPECT_EQ(CountShown("dish_M"), 1);
  Wait(12s);
  EXPECT_EQ(Int("BurnedDishes"), 0);
}

class PizzaLessons : public PizzaKitchenTest {
 protected:
  // Lessons are switched on before the level opens, and two steps let the first one appear.
  void OpenLesson(int level) {
    withTutorials = true;
    OpenLevel(restaurant(), level);
    Step(2);
  }
};

TEST_P(PizzaLessons, ThePizzaIsTaughtStepByStep) {
  OpenLesson(0);
  // A tap out of turn must leave the lesson at its first step.
  Tap("Bin3");
  EXPECT_TRUE(LevelTutorial::IsAt(1));
  Bake("M");
  // Far longer than the 5 s that burn a dish otherwise, since a lesson has to wait for a slow
  // player.
  Wait(12s);
  EXPECT_EQ(Int("BurnedDishes"), 0);
  Tap("Plate1_1");
  EXPECT_TRUE(LevelTutorial::IsAt(6));
  Patient(0);
  Tap("Plate1_1");
  EXPECT_FALSE(LevelTutorial::isTutorialActive);
  EXPECT_TRUE(Flag("isResTutorialCompleted3"));
}

TEST_P(PizzaLessons, TheLasagneCannotBeLedOnByThePizzaBins) {
  OpenLesson(GameData::aptzrUnlkLvl);
  ASSERT_TRUE(LevelTutorial::IsAt(7));
  Tap("TutorialOk");
  // Assembling a pizza during the starter's lesson must not move it on from step 8.
  Assemble("M");
  EXPECT_TRUE(LevelTutorial::IsAt(8));
  Bake("A");
  Tap("Plate2_1");
  Patient(0);
  Tap("Plate2_1");
  EXPECT_FALSE(LevelTutorial::isTutorialActive);
  EXPECT_TRUE(Flag("TutRes03_5"));
}

TEST_P(PizzaLessons, AToppingWaitsForItsMessageWhichThenStaysAway) {
  OpenLesson(GameData::mainTpng1UnlkLvl);
  // Until the message appears, both the topping and the oven refuse, so a bare raw pizza stays on
  // its slot.
  Assemble("MD1");
  Tap("Plate1_1");
  EXPECT_EQ(CountShown("raw_M"), 1);
  Until([] { return LevelTutorial::isTutorialActive.value(); });
  Tap("Dressing1");
  // Long enough for the message to come back if using the topping had not settled it for good.
  Wait(1s);
  EXPECT_FALSE(LevelTutorial::isTutorialActive);
  EXPECT_TRUE(Flag("TutRes03_1"));
  Tap("Plate1_1");
  UntilShown("dish_MD1");
}

INSTANTIATE_TEST_SUITE_P(Restaurant, PizzaKitchenTest, testing::Values(3));
// A derived fixture does not inherit the instantiation above and runs only its own tests, so it
// needs this line.
INSTANTIATE_TEST_SUITE_P(Restaurant, PizzaLessons, testing::Values(3));

}  // namespace
}  // namespace zest
