// The terrace in the hills: pizzas and lasagnes that go into ovens on their trays, grape juice and garlic
// bread.
#include "level/level_controller.h"
#include "scenes/kitchens/builder/kitchen_builder.h"
#include "scenes/kitchens/builder/kitchen_effects.h"
#include "scenes/kitchens/kitchens.h"
#include "stations/main/pizza/bake_timer.h"
#include "stations/main/pizza/pizza_bin.h"
#include "stations/main/pizza/pizza_dressing.h"
#include "stations/main/pizza/pizza_oven.h"

namespace zest {
namespace {

/// The stations bounce a dish by a hundredth of a unit of scale, which shows on one that is built this small.
constexpr float kDishScale = 0.1f;
/// How large a pizza's board looks in an oven.
constexpr Vec3 kBoardInOven{0.94f, 0.84f, 1};
/// Half a second apart, as the oven asks for them, the frames then alternate.
constexpr float kLightFramesPerSecond = 2;

Template Dish(std::string name, std::string_view look) {
  const Picture picture = KitchenPicture(Pizza::kRestaurant, look);
  return {std::move(name), [picture](Object& dish) {
            dish.OnLayer(KitchenLayer::kDish)
                .Scaled(kDishScale)
                .Sized(picture.Size() / kDishScale)
                .Add<Image>(picture);
            AddSmoke(dish);
          }};
}

void RegisterDishes() {
  const auto add = [](std::string_view name, std::string_view look) {
    Resources::Register(DishTemplatePath(Pizza::kRestaurant, name), Dish("", look).build);
  };
  for (const std::string code : {"MD1", "MD2", "MD1D2"}) {
    add(code + std::string(Pizza::kRawSuffix), "raw_" + code);
    add(code, "dish_" + code);
  }
  add(Pizza::kPlainBaked, "dish_M");
  add(Pizza::kLasagneInOven, "starter_raw");
  add(Pizza::kLasagneBakedInOven, "starter_cooked");
  add(Pizza::kLasagneBaked, "dish_A");
  add("AD1", "dish_AD1");
}

/// Every oven stands there from the start, shut by a door until an upgrade opens it.
void AddOven(KitchenBuilder& kitchen, Course course, Vec2 place) {
  const auto art = [&](std::string_view look) {
    return kitchen.Art(fmt::format("oven_{}_{}", NameOf(course), look));
  };
  const std::string name = fmt::format("{}_{}", RawOf(course), kitchen.Of(course).cookware.size() + 1);
  kitchen.Place("Oven", kitchen.Art("cookware", course), place);
  kitchen.AddCookingDials(name, place + kitchen.layout.Of(course).dial);
  Object& door = kitchen.Place("OvenDoor", art("door"), place, KitchenLayer::kOil);
  AddPadlock(door, OpenedBy::kUpgrade);

  const Vec2 shelf = kitchen.layout.Of(course).food;
  Object& oven = kitchen.Place(name, {}, place + shelf).Tagged(std::string(Pizza::OvenTag(course))).Hidden();
  oven.AddChild("Light").At(-ToWorld(shelf)).OnLayer(KitchenLayer::kOil).Add<Sprite>(art("0"));
  auto& behaviour = oven.Add<CookingWareHandler_3>();
  behaviour.lightAnimSprites = {art("1"), art("2")};
  behaviour.framesPerSecond = kLightFramesPerSecond;

  MainGameController& level = kitchen.controller;
  const bool isMain = course == Course::kMain;
  kitchen.Of(course).cookware.emplace_back(oven);
  (isMain ? level.kitchenMainDishCookingWare : level.kitchenEntreeDishCookingWare).emplace_back(oven);
  (isMain ? level.kitchenMainDishCookingWareWindow : level.kitchenEntreeDishCookingWareWindow)
      .emplace_back(door);
}

void AddSlots(KitchenBuilder& kitchen, Course course) {
  // A pizza's slot gets a fixed scale in the oven. Its parent undoes all of that but the look that we want.
  const Vec3 slotScale = course == Course::kMain ? Pizza::kScaleInOven / kBoardInOven : Vec3(1);
  Object& trays = kitchen.root.AddChild("Trays");
  trays.localScale = 1.0f / slotScale;
  for (const Vec2 place : kitchen.layout.Of(course).plates) {
    Object& slot = kitchen.AddPlate(course, kitchen.Art("plate", course), place);
    slot.SetParent(trays);
    slot.localScale = slotScale;
    slot.SetPosition(Vec3(ToWorld(place), 0));
    slot.Add<IngredientsCookHandler_3>().SetEnabled(false);
    slot.Add<IngredientTapHandler_3>().CakeId = PartOf(course);
  }
}

void AddBin(KitchenBuilder& kitchen, int factoryID, Vec2 place) {
  auto& bin = kitchen.AddBin(factoryID, place).Add<MainIngredientsHandler_3>();
  bin.factoryID = factoryID;
  bin.ingredientsArray = {Dish("1", "dish_main_part"), Dish("2", "dish_starter_part"), Dish("3", "raw_M"),
                          Dish("4", "raw_A")};
  bin.ingredientsPlacement = kitchen.Of(CourseOf(factoryID)).plates;
}

void BuildPizzaCourses(KitchenBuilder& kitchen) {
  RegisterDishes();
  for (const Course course : {Course::kMain, Course::kStarter}) {
    const CourseLayout& layout = kitchen.layout.Of(course);
    for (const Vec2 place : layout.cookware) AddOven(kitchen, course, place);
    AddSlots(kitchen, course);
    AddBin(kitchen, PartOf(course), layout.partBin.value());
    AddBin(kitchen, RawOf(course), layout.rawBin.value());
  }
  int dressingID = 0;
  for (const Vec2 place : kitchen.layout.dressings)
    kitchen.AddDressing(++dressingID, place).Add<DressingTapHandler_3>();
}

}  // namespace

KitchenLayout PizzaKitchen() {
  return {
      .restaurant = Pizza::kRestaurant,
      .main = {.partBin = Vec2(115, 327),
               .rawBin = Vec2(250, 324),
               .plates = {{25, 78}, {32, 160}, {39, 242}},
               .cookware = {{560, 82}, {560, 198}, {560, 314}},
               .food = {0, 6},
               .dial = {-78, -32}},
      .starter = {.partBin = Vec2(-150, 327),
                  .rawBin = Vec2(-22, 329),
                  .plates = {{-150, 78}, {-145, 160}, {-140, 242}},
                  .cookware = {{-576, 86}, {-576, 186}, {-576, 286}},
                  .dial = {70, -36}},
      .dressings = {{165, 108}, {170, 205}, {-270, 322}},
      .drinks = {.machine = {-358, 122}, .glasses = {{-424, 170}, {-358, 170}, {-292, 170}}},
      .side = {.machine = {338, 100},
               .spots = {{266, 205}, {338, 205}, {410, 205}},
               .dial = {72, -40},
               .work = {0, -2}},
      .trash = {-400, 314},
      .buildOwnCourses = BuildPizzaCourses,
  };
}

}  // namespace zest
