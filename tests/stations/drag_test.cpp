// The stations that are played by dragging, in the workshop's kitchen.
#include "engine/draw/mesh.h"
#include "stations/drag/drag_cooking.h"
#include "stations/drag/drag_drink.h"
#include "stations/drag/drag_side_order.h"
#include "stations/drag/dragging.h"
#include "support/kitchen.h"
#include "workshop/workshop.h"

namespace zest {
namespace {

using testing::ElementsAre;

class DragKitchen : public Kitchen {
 protected:
  // The tests rely on this point being clear of the plate, the spots and the customer, so a drop
  // here is a miss.
  static constexpr Vec2 kNowhere{900, 420};
  static constexpr Color kDarkened{0.5f, 0.5f, 0.5f, 1};

  void Open(const std::string& order = "D,S,M", int sideOrders = 2) {
    // Stored before the level and the scene open, so that the limit is in place when the kitchen
    // starts.
    SetInt("r2sideOrder_new", sideOrders);
    OpenLevel(kDragRestaurant, 20, {.orders = {order}});
    OpenScene(kDragKitchenScene);
    Seated();
  }

  static Vec2 At(std::string_view name) { return PointOf(Shown(name)); }
  Vec2 AtCustomer() { return PointOf(Seated().object()); }
  static Sprite& SpriteOf(std::string_view name) { return *Shown(name).Get<Sprite>(); }
  static int ItemCount() { return static_cast<int>(FindAllByTag(DragTag::kQueueItem).size()); }

  /// Drags without letting go.
  void Carry(Vec2 from, Vec2 to) {
    // The press and the move are sent without a release, and two steps let the kitchen react. That
    // leaves the drag in progress, so that darkening or a carried item can be checked. LetGo ends
    // it.
    driver.Send({Event::Kind::kPointerDown, from});
    driver.Send({Event::Kind::kPointerMove, to});
    Step(2);
  }
  void LetGo(Vec2 at) { driver.Send({Event::Kind::kPointerUp, at}); }
};

TEST_F(DragKitchen, IngredientsAndDressingsStackOnThePlate) {
  Open();
  Sounds();
  Carry(At("Bin1"), At("Plate"));
  EXPECT_EQ(SpriteOf("Plate").color, kDarkened);
  EXPECT_THAT(Sounds(), testing::Contains("ing_raw_tap"));
  LetGo(At("Plate"));
  EXPECT_EQ(SpriteOf("Plate").color, kWhite);

  for (const char* source : {"Bin3", "Dressing2", "Bin2"}) Drag(At(source), At("Plate"));
  // The numbers follow the drags: bins 1 and 3, then the second dressing, recorded as 6, then bin
  // 2.
  EXPECT_THAT(MainGameController::deliveryQueueItemsContent.value(), ElementsAre(1, 3, 6, 2));
  // Measured from the plate, so the expected height and depth do not depend on where the scene
  // puts it.
  const Vec3 top = Shown("crown").Position() - Shown("Plate").Position();
  EXPECT_NEAR(top.y, 0.45f, 1e-4f);
  EXPECT_NEAR(top.z, -0.7f, 1e-4f);

  // Bin3 gave an item moments ago and gives just one a second. Without this pause the bin could be
  // what refuses, and the full plate would go untested.
  Wait(1s);
  Drag(At("Bin3"), At("Plate"));
  EXPECT_EQ(MainGameController::deliveryQueueItems, 4) << "the plate is full";
}

// A missed drop destroys the item but still uses up the bin's second, so the drag right after it
// comes up empty.
TEST_F(DragKitchen, ABinGivesOneItemASecondToAnEmptyHand) {
  Open();
  Drag(At("Bin1"), kNowhere);
  EXPECT_EQ(ItemCount(), 0) << "dropped beside the plate";
  Carry(At("Bin1"), kNowhere);
  EXPECT_EQ(ItemCount(), 0) << "too soon";
  LetGo(kNowhere);

  Wait(1s);
  // The carried item passes onto another bin, which must not add a second one to a hand that is
  // already full.
  Carry(At("Bin1"), At("Bin2"));
  EXPECT_EQ(ItemCount(), 1);
}

TEST_F(DragKitchen, TheTrashDarkensUnderADressingAndTheBottleIsPickedUp) {
  Open();
  // Beside the trash rather than on it, as the dressing counts as over the trash from some
  // distance away.
  const Vec2 nearby = At("Trash") + Vec2(110, 0);
  Carry(At("Dressing1"), nearby);
  EXPECT_EQ(SpriteOf("Trash").color, kDarkened);
  LetGo(nearby);
  Step();
  EXPECT_EQ(SpriteOf("Trash").color, kWhite);

  // Picking up hides the station's own picture and puts a separate bottle in the same place, as
  // its first child.
  Tap("Dressing3");
  EXPECT_FALSE(SpriteOf("Dressing3").IsEnabled());
  EXPECT_EQ(Shown("Dressing3").Child(0).name(), "3");
  EXPECT_EQ(At("Dressing3/3"), At("Dressing3"));
}

TEST_F(DragKitchen, FoodCooksBurnsAndIsClearedAway) {
  Open();
  Tap("Griddle");
  const Ref<IngredientsCookHandler> food = Shown("Griddle").GetBelow<IngredientsCookHandler>();
  EXPECT_NEAR(Until([&] { return food->isDishCooked; }), 10, 0.1);
  // The plate has nothing to put this food on, so the tap must neither remove it nor stop the
  // burning: it is burnt 5 s later.
  TapOn(food->object());
  EXPECT_NEAR(Until([&] { return food->isDishBurned; }), 5, 0.1);
  EXPECT_EQ(MainGameController::mainIngredientsInfo[2].CurrentCount, 1);

  TapOn(food->object());
  // The reference turns false when its object is destroyed. The count and the griddle must be
  // freed along with it, or no new food could be laid on.
  EXPECT_FALSE(food);
  EXPECT_EQ(MainGameController::mainIngredientsInfo[2].CurrentCount, 0);
  EXPECT_TRUE(Shown("Griddle").Get<CookingWareHandler>()->isCookingWareEmpty);
}

// The portion occupies its spot from the first tap but stays invisible until it is cooked.
// Dragging it too early serves nothing, and a missed drop brings it back to its spot.
TEST_F(DragKitchen, ASideOrderCooksUnseenAndIsDraggedToItsCustomer) {
  Open("S,M", 1);
  Tap("SideMachine");
  Tap("SideMachine");
  EXPECT_EQ(Shown("Spot1").ChildCount(), 0) << "beyond the limit";
  const Ref<Object> fries = Shown("Spot0").Child(0);
  Drag(At("Spot0"), AtCustomer());
  EXPECT_TRUE(Seated().Wants("S"));
  EXPECT_NEAR(Until([&] { return fries->Get<MeshRenderer>()->IsEnabled(); }), 7.7, 0.2);
  Step(3);
  EXPECT_EQ(SpriteOf("SideMachine").picture, "kitchen_fastfood/side_machine");

  Drag(At("Spot0"), kNowhere);
  EXPECT_EQ(PointOf(*fries), At("Spot0"));
  Drag(At("Spot0"), AtCustomer());
  EXPECT_FALSE(Seated().Wants("S"));
  EXPECT_FALSE(fries);
  // With a limit of 1, a new portion can appear only if serving freed both the spot and the count.
  Tap("SideMachine");
  EXPECT_EQ(Shown("Spot0").ChildCount(), 1);
}

// The limit is 3 but there are only two spots. The third tap must leave the count at 2 and
// creation allowed, because the limit itself has not been reached.
TEST_F(DragKitchen, WithNoFreeSpotNothingIsPlacedOrCounted) {
  Open("S", 3);
  for (int tap = 0; tap < 3; ++tap) Tap("SideMachine");
  EXPECT_EQ(FindAllByTag(DragTag::kSideOrder).size(), 2u);
  EXPECT_EQ(MainGameController::sideOrderInfo[0].CurrentCount, 2);
  EXPECT_TRUE(MainGameController::sideOrderInfo[0].CanCreate);
}

TEST_F(DragKitchen, AFullGlassIsDraggedToItsCustomerAndFillsAgain) {
  Open("D,M");
  const auto& glass = *Shown("Glass").Get<DrinksPrepHandler>();
  const Vec2 home = At("Glass");
  Until([&] { return glass.isDrinkReady; });
  Carry(home, kNowhere);
  EXPECT_NEAR(glm::distance(At("Glass"), kNowhere), 0, 0.1);
  LetGo(kNowhere);
  EXPECT_NEAR(glm::distance(At("Glass"), home), 0, 0.1);
  EXPECT_TRUE(glass.isDrinkReady);

  Drag(home, AtCustomer());
  EXPECT_FALSE(Seated().Wants("D"));
  EXPECT_NEAR(glm::distance(At("Glass"), home), 0, 0.1);
  // Pictures are sampled 0.15 s, 0.40 s and so on up to 1.90 s after the serving. Each of the five
  // shows once, then the last two alternate while the glass fills.
  Wait(0.15s);
  std::string frames;
  for (int tick = 0; tick < 8; ++tick, Wait(0.25s)) frames += SpriteOf("Glass").picture.name().back();
  EXPECT_EQ(frames, "01234343");
  Carry(home, kNowhere);
  EXPECT_FALSE(glass.isDrinkDragged);
  // The loop waits after its last sample too, so about 2.15 s have gone by already. With these 2.8
  // s, a refill takes about 5 s.
  EXPECT_NEAR(Until([&] { return glass.isDrinkReady; }), 2.8, 0.1);
}

TEST_F(DragKitchen, AGlassThatIsNotTakenWaitsWhereItWasDroppedUntilItIsRefused) {
  Open("M");
  const auto& glass = *Shown("Glass").Get<DrinksPrepHandler>();
  const Vec2 home = At("Glass");
  Until([&] { return glass.isDrinkReady; });
  // With the reach object hidden, the customer's flag is set by hand, so a drop far away still
  // counts as close enough. The glass then stays put until the customer's refusal sends it home,
  // still full.
  Shown("DeliveryReach").Hidden();
  Seated().isCloseEnoughToDrinkDelivery = true;
  Drag(home, kNowhere);
  EXPECT_NEAR(glm::distance(At("Glass"), kNowhere), 0, 0.1);

  Seated().wasDrinkOrderInCorrect = true;
  Step();
  EXPECT_NEAR(glm::distance(At("Glass"), home), 0, 0.1);
  EXPECT_TRUE(glass.isDrinkReady);
}

}  // namespace
}  // namespace zest
