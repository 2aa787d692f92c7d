// The diner, fitted out with the stations that are played by dragging. The bins stand around the plate, so
// that no way to it leads across another of them.
#include "engine/draw/mesh.h"
#include "engine/io/input.h"
#include "engine/io/tap_target.h"
#include "engine/motion/animator.h"
#include "scenes/restaurant/restaurant_shell.h"
#include "stations/drag/drag_bins.h"
#include "stations/drag/drag_cooking.h"
#include "stations/drag/drag_drink.h"
#include "stations/drag/drag_side_order.h"
#include "stations/drag/dragging.h"
#include "stations/drag/product_mover.h"
#include "stations/drinks_sides/side_order.h"
#include "workshop/workshop.h"

namespace zest {
namespace {

constexpr float kInFront = -0.2f;
// Cheese takes this part number and salad the next, 5 and 6. The mustard bottle is given none.
constexpr int kFirstDressingPart = 5;

/// Customers measure no distances: this tells each whether the finger is near with something that they want.
class DeliveryReach : public Component {
  static constexpr Vec3 kChest{0, 0.8f, 0};
  static constexpr float kReach = 1.8f;

  // Both flags are written anew in every frame, so they drop as soon as the finger leaves or the
  // customer is no longer seated. Reach is measured from the chest, 0.8 above the customer's
  // position: a finger 2 above that position, at the same depth, is 1.2 away and counts as near.
  void OnFrame() override {
    for (const Ref<CustomerController> customer : CustomerController::Present()) {
      const float distance = glm::distance(customer->object().Position() + kChest, Input::PointerPosition());
      const bool isNear = customer->isOnSeat && distance < kReach;
      customer->isCloseEnoughToDrinkDelivery = isNear && customer->Wants("D");
      customer->isCloseEnoughToSideOrderDelivery = isNear && customer->Wants("S");
    }
  }
};

Picture Diner(std::string_view name) { return KitchenPicture(kDragRestaurant, name); }

Vec2 WorldSize(Picture picture) { return picture.Size() / kPixelsPerUnit; }

Object& AddProp(Object& parent, std::string name, Picture picture, Vec2 at, float depth = 0) {
  Object& prop = parent.AddChild(std::move(name)).At(at.x, at.y, depth);
  prop.Add<Sprite>(picture);
  return prop;
}

// The prop must already have its Sprite, because the collider takes its size from that picture.
Object& Touchable(Object& prop, std::string tag = "") {
  prop.Add<Collider>(WorldSize(prop.Get<Sprite>()->picture));
  return prop.Tagged(std::move(tag));
}

/// A flat mesh that has its picture's size once its station has turned it and given it `scale`.
Object& MakeFlat(Object& item, Picture picture, Vec3 scale) {
  // The mesh lies in the XZ plane, so the picture's height is divided by scale.z, not scale.y. A
  // picture 2 units wide with a scale.x of 0.5 gets a mesh 4 wide, which the scale brings back to
  // 2. Neither of the two may be zero.
  const Vec2 size = WorldSize(picture) / Vec2(scale.x, scale.z);
  item.Add<MeshRenderer>(Mesh::Quad(size, Plane::kXZ), picture);
  item.Add<Collider>(size).plane = Plane::kXZ;
  return item;
}

/// A tap lays a patty on it, if it is free.
class Griddle : public CookingWareHandler {
  void OnPress() override {
    // The exchange tests the griddle and takes it in one step. A tap on a busy one finds false,
    // leaves it false and adds no patty.
    if (!std::exchange(isCookingWareEmpty, false)) return;
    // Dish numbers count from 1 and this list from 0. The count goes up together with the patty
    // that is built below, so the two must stay paired.
    ++MainGameController::mainIngredientsInfo.at(kRawMain - 1).CurrentCount;
    object().BuildChild(fmt::format("Dish{}(copy)", kRawMain), [](Object& patty) {
      patty.At(0, 0.1f, kInFront).Add<Sprite>(Diner("main_raw"));
      Touchable(patty).Add<IngredientsCookHandler>();
    });
  }
};

void AddIngredientBins(Object& kitchen) {
  const struct {
    const char* item;
    Picture bin;
    Vec2 at;
  } bins[] = {{"heel", "workshop/heel_bin", {-1.9f, -4.2f}},
              {"crown", Diner("bin_1"), {2.5f, -4.2f}},
              {"patty", "workshop/patty_bin", {0.3f, -4.2f}}};
  // The list of items is finished before the first bin is made, because each controller is given
  // the whole list along with its own number.
  std::vector<Template> items;
  for (const auto& bin : bins) {
    // The picture is captured by value: the template is kept by the controllers and outlives the
    // local table of bins.
    items.push_back({bin.item, [picture = Picture(fmt::format("workshop/{}", bin.item))](Object& item) {
                       MakeFlat(item, picture, IngredientsController::kItemScale).Add<ProductMover>();
                     }});
  }
  for (int factoryID = 1; const auto& bin : bins) {
    Object& prop = AddProp(kitchen, fmt::format("Bin{}", factoryID), bin.bin, bin.at);
    prop.Add<SoundSource>();
    auto& controller = Touchable(prop, DragTag::kIngredient).Add<IngredientsController>();
    controller.ingredientsArray = items;
    // Bins are numbered from 1 in the order of the table: heel 1, crown 2, patty 3.
    // BuildDragKitchen names the burger's parts by these numbers, so reordering the table changes
    // the recipe.
    controller.factoryID = factoryID++;
    controller.itemPick = "ing_raw_tap";
  }
}

/// A portion's collider lies over its bowl, so that a moving finger takes only one.
Template Portion(const char* name, int part) {
  // The lambda copies the pointer, not the text, so `name` must be a string literal or something
  // else that lives as long as the template.
  return {name, [=](Object& portion) {
            MakeFlat(portion, fmt::format("workshop/{}", name), DressingIngredientsHandler::kPortionScale);
            portion.Tagged(DragTag::kIngredient).Add<ProductMover>().factoryID = part;
          }};
}

void AddDressings(Object& kitchen) {
  // Unlike the portions, the bottle gets neither a ProductMover nor a tag or part number here.
  const Template bottle{"mustard", [](Object& copy) {
                          MakeFlat(copy, Diner("dressing_3"), DressingIngredientsHandler::kBottleScale);
                        }};
  const std::vector portions{Portion("cheese", kFirstDressingPart), Portion("salad", kFirstDressingPart + 1),
                             bottle};
  // Positions follow the order of `portions`: cheese, salad, bottle. The number also picks the
  // bowl's picture, dressing_1 to dressing_3, so it may only be raised after its last use in the
  // round.
  for (int factoryID = 1; const Vec2 at : {Vec2(-3.2f, -1.3f), Vec2(-3.4f, -2.7f), Vec2(-4.6f, -4.1f)}) {
    Object& bowl = AddProp(kitchen, fmt::format("Dressing{}", factoryID),
                           Diner(fmt::format("dressing_{}", factoryID)), at);
    auto& handler = Touchable(bowl, DragTag::kIngredient).Add<DressingIngredientsHandler>();
    handler.ingredientsArray = portions;
    handler.factoryID = factoryID++;
  }
}

void AddDrinks(Object& kitchen) {
  Object& machine = AddProp(kitchen, "DrinkMachine", Diner("drink_machine"), {-7.4f, -1.15f});
  Object& glass = AddProp(machine, "Glass", Diner("glass_empty"), {-0.89f, -0.65f}, kInFront);
  // Only the glass gets a collider and a tag, so the machine behind it is no drag target. The
  // pictures run in order from the first filling step to the full glass.
  Touchable(glass, DragTag::kDrink).Add<DrinksPrepHandler>().animationSprites = {
      Diner("glass_0"), Diner("glass_1"), Diner("glass_2"),
      Diner("glass_3"), Diner("glass_4"), Diner("glass_full")};
}

void AddSideOrders(Object& kitchen) {
  constexpr float kFramesPerSecond = 4;
  Object& machine = AddProp(kitchen, "SideMachine", Diner("side_machine"), {7.4f, -3.5f});
  auto& handler = Touchable(machine, DragTag::kSideMachine).Add<SideOrderHandler>();
  // Two pictures at four a second make the fryer's loop last half a second.
  machine.Add<Animator>().AddState(
      "Frying", FrameAnimation({"workshop/fryer_0", "workshop/fryer_1"}, kFramesPerSecond));
  handler.sideOrder = {"Fries", [](Object& fries) {
                         MakeFlat(fries, Diner("side_ready"), SideOrderHandler::kPortionScale);
                         fries.Add<SideOrderCookHandler>();
                       }};
  for (const float x : {6.85f, 7.95f}) {
    // The name takes the number of spots placed so far, so it must be made before the spot is
    // added to the list: Spot0, then Spot1.
    Object& spot = AddProp(kitchen, fmt::format("Spot{}", handler.sideOrderPlacements.size()),
                           Diner("side_empty"), {x, -1.4f});
    spot.Add<SideOrderPlacementHandler>();
    handler.sideOrderPlacements.emplace_back(spot);
  }
}

}  // namespace

void BuildDragKitchen(Scene& scene) {
  BuildRestaurantShell(scene, kDragRestaurant, KitchenSheet(kDragRestaurant));
  scene.root.AddChild("DeliveryReach").Add<DeliveryReach>();

  Object& kitchen = scene.root.AddChild("Kitchen");
  Object& plate = AddProp(kitchen, "Plate", Diner("plate_main"), {0.3f, -2}).Tagged(DragTag::kServerPlate);
  auto& burger = plate.Add<ProductManager>();
  // With the bins numbered as in AddIngredientBins, this is heel, patty, crown. The total below is
  // taken from the list, so the two cannot drift apart when a part is added.
  burger.ingredientsIDs = {1, 3, 2};
  burger.totalIngredients = static_cast<int>(burger.ingredientsIDs.size());

  // The griddle carries no drag tag, since it is worked by a tap.
  Touchable(AddProp(kitchen, "Griddle", Diner("cookware_main"), {3.8f, -1.9f})).Add<Griddle>();
  AddProp(kitchen, "Trash", Diner("trash"), {-7.5f, -4.05f}).Add<TrashBinController>(kDragRestaurant);
  AddIngredientBins(kitchen);
  AddDressings(kitchen);
  AddDrinks(kitchen);
  AddSideOrders(kitchen);
}

}  // namespace zest
