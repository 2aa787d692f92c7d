// Builds the bins, cookware, plates and dressings with which dishes are made.
#include "engine/scene/templates.h"
#include "level/level_controller.h"
#include "scenes/kitchens/builder/kitchen_builder.h"
#include "scenes/kitchens/builder/kitchen_effects.h"
#include "stations/main/assembly.h"
#include "stations/main/cooked_item.h"
#include "stations/main/cooking_station.h"
#include "stations/main/cookware.h"
#include "stations/main/dressing.h"
#include "stations/main/ingredient_bin.h"
#include "stations/main/locked_places.h"
#include "stations/main/serving_plate.h"

namespace zest {
namespace {

constexpr int kSeafoodRestaurant = 1;
// AddCookware splits the rows by this number and AddHeaters steps by it, so the one dish's
// cookware must come in pairs.
constexpr std::size_t kOvensInAPair = 2;

/// What lies under a plate: shown with it, but it neither travels nor hides when the plate is empty.
class PlaceMat : public Component {
 public:
  Ref<Object> plate;

 private:
  // Follows the plate in every frame, because the plate can be switched on and off without the mat
  // being told.
  void OnFrame() override { ShowPicture(object(), plate->IsActive()); }
};

void BuildPlates(KitchenBuilder& kitchen, Course course) {
  const Picture empty = kitchen.Art("plate", course);
  const bool liesOnMat = HidesEmptyPlates(kitchen.restaurant);
  for (const Vec2 place : kitchen.layout.Of(course).plates) {
    // Where there are mats, the mat gets the picture of the empty plate and the plate itself
    // starts without one.
    Object& plate = kitchen.AddPlate(course, liesOnMat ? Picture() : empty, place);
    // The cast gives both branches one type. Which class the plate gets depends on whether this
    // restaurant's dishes are objects or pictures.
    ServingPlate& behaviour = HasDishObjects(kitchen.restaurant)
                                  ? static_cast<ServingPlate&>(kitchen.Add<DishObjectPlate>(plate))
                                  : kitchen.Add<PicturePlate>(plate);
    behaviour.factoryID = PartOf(course);
    if (HasPlateDecoration(kitchen.restaurant, course)) AddGleam(plate);
    if (liesOnMat) kitchen.Place("Mat", empty, place).Add<PlaceMat>().plate = plate;
  }
}

/// Its picture, dials and cover. It is switched off until the controller has read the upgrades.
Object& AddCookware(KitchenBuilder& kitchen, Course course, Vec2 place) {
  std::vector<Ref<Object>>& built = kitchen.Of(course).cookware;
  // The one dish's second pair of ovens stands in for a starter's cookware.
  const bool isSecondPair = kitchen.restaurant == kOneDishRestaurant && built.size() >= kOvensInAPair;
  // With four ovens, the first two go to the main row and the last two to the starter row.
  const Course row = isSecondPair ? Course::kStarter : course;
  auto& unlockable = row == Course::kMain ? kitchen.controller.kitchenMainDishCookingWare
                                          : kitchen.controller.kitchenEntreeDishCookingWare;
  // Numbered within the row's own list, before this one joins it. The one dish's third oven
  // therefore ends in _1 again, but with the starter's raw ID in front.
  const std::string name = fmt::format("{}_{}", RawOf(row), unlockable.size() + 1);
  const Picture picture = kitchen.Art("cookware", course);
  Object& cookware = kitchen.Place(name, picture, place).Hidden();
  kitchen.AddCookingDials(name, place + kitchen.layout.Of(course).dial);

  Object& cover = kitchen.AddCover("LockedStove", picture, place);
  LockedStove& lock = kitchen.restaurant == kSeafoodRestaurant ? cover.Add<LockedStoveForSeafoodRestaurant>()
                                                               : cover.Add<LockedStove>();
  // The cover stands in the same place with the same picture, and holds the cookware it covers
  // for.
  lock.OriginalStove = cookware;
  unlockable.emplace_back(cookware);
  built.emplace_back(cookware);
  return cookware;
}

/// Steam and smoke at `offset` from the food, and the sheet's oil at `oilOffset` from `oilParent`.
void AddCookingEffects(CookingStation& station, Vec2 offset, Picture oil, Object& oilParent, Vec2 oilOffset) {
  station.cookingPartical = AddSteam(station.object(), offset);
  station.burningPartical = AddSmoke(station.object(), offset);
  // Without an oil picture `station.oil` stays unset.
  if (!oil.Exists()) return;
  station.oil = oilParent.AddChild("Oil").At(oilOffset).OnLayer(KitchenLayer::kOil).Hidden();
  station.oil->Add<Sprite>(oil);
}

// Puts the food on its cookware with all it needs for cooking. Sprite, CookedFood and
// CookingStation start disabled, so an empty pan neither shows nor cooks anything.
Object& AddFood(KitchenBuilder& kitchen, Course course, Object& cookware) {
  const Vec2 offset = ToWorld(kitchen.layout.Of(course).food);
  std::string name = "Food" + cookware.name();
  // There the burn warning knows the food by its course's part.
  if (kitchen.restaurant == kSeafoodRestaurant)
    name = fmt::format("Food{}_{}", PartOf(course), kitchen.Of(course).cookware.size());
  Object& food = cookware.AddChild(std::move(name)).At(offset).OnLayer(KitchenLayer::kFood);
  // In the one-dish restaurant it goes on the food, where AddHeaters looks for it.
  kitchen.Add<Cookware>(kitchen.restaurant == kOneDishRestaurant ? food : cookware);
  food.Add<Sprite>().SetEnabled(false);
  // The offset is taken back, so the tap area has the shape and place of the cookware although it
  // belongs to the food.
  AddTapArea(food, kitchen.Art("cookware", course), -offset);
  kitchen.Add<CookedFood>(food).SetEnabled(false);
  CookingStation& station = kitchen.Add<CookingStation>(food);
  station.SetEnabled(false);
  AddCookingEffects(station, Vec2(0), kitchen.Art("oil", course), cookware, Vec2(0));
  return food;
}

// Gives each two neighbouring ovens one heater: four make the pairs 0-1 and 2-3. The `ovens` are
// the food objects, which must already have their stations and oil. An odd one at the end makes
// `at` throw.
void AddHeaters(KitchenBuilder& kitchen, const std::vector<Ref<Object>>& ovens) {
  for (std::size_t first = 0; first < ovens.size(); first += kOvensInAPair) {
    const Object& one = *ovens[first];
    const Object& other = *ovens.at(first + 1);
    Object& heater = kitchen.root.AddChild("Heater");
    heater.Add<Animator>().AddState("Bake",
                                    Glow({one.Get<CookingStation>()->oil, other.Get<CookingStation>()->oil}));
    auto& control = heater.Add<OvenHeaterControl_6>();
    control.oven1 = one.Get<Cookware>();
    control.oven2 = other.Get<Cookware>();
  }
}

// For dishes drawn as pictures. The food objects are made once, one for each cookware, and are the
// slots that the raw bin fills; the part bin fills the plates, which BuildPlates must have made
// before.
void BuildPictureCourse(KitchenBuilder& kitchen, Course course) {
  const CourseLayout& layout = kitchen.layout.Of(course);
  std::vector<Ref<Object>> food;
  food.reserve(layout.cookware.size());
  for (const Vec2 place : layout.cookware)
    food.emplace_back(AddFood(kitchen, course, AddCookware(kitchen, course, place)));
  if (kitchen.restaurant == kOneDishRestaurant) AddHeaters(kitchen, food);

  const auto addBin = [&](int factoryID, Vec2 place, const std::vector<Ref<Object>>& slots) {
    IngredientBin& bin = kitchen.Add<IngredientBin>(kitchen.AddBin(factoryID, place));
    bin.factoryID = factoryID;
    bin.ingPlcmnt = slots;
  };
  if (layout.partBin) addBin(PartOf(course), *layout.partBin, kitchen.Of(course).plates);
  // BuildCourses skips a course that has no raw bin, so there is a value here.
  addBin(RawOf(course), layout.rawBin.value(), food);
}

void BuildDish(Object& dish, Picture picture) { dish.OnLayer(KitchenLayer::kDish).Add<Sprite>(picture); }

/// Named by its kind, which the item reads back from its name.
Template RawItem(const KitchenBuilder& kitchen, Course course) {
  const int restaurant = kitchen.restaurant;
  // The item stands at an offset from its cookware, and the reverse of it leads back. If the item
  // is 1 above and the food belongs 0.5 above the cookware, `toCookware` is -1 and `toFood` -0.5.
  const Vec2 toCookware = -Vec2(RawItemOffset(restaurant, course));
  const Vec2 toFood = toCookware + ToWorld(kitchen.layout.Of(course).food);
  const Picture cookware = kitchen.Art("cookware", course);
  const Picture oil = kitchen.Art("oil", course);
  const Picture raw = kitchen.Art(fmt::format("{}_raw", NameOf(course)));
  // Captures by value, so that the function holds nothing of the builder, which is only passed in
  // by reference.
  const auto build = [=](Object& item) {
    item.Tagged(std::string(IngredientTag(course))).OnLayer(KitchenLayer::kFood);
    // A sprite's offset is in pixels, while the two vectors are in world units.
    item.Add<Sprite>(raw).offset = toFood * kPixelsPerUnit;
    if (IsAppliance(restaurant, course)) item.Add<Animator>().AddState("Work", Shudder(1));
    AddTapArea(item, cookware, toCookware);
    // Only this part starts disabled; the CookingItem added next is left on.
    AddStation<CookedObject>(item, restaurant).SetEnabled(false);
    AddCookingEffects(AddStation<CookingItem>(item, restaurant), toFood, oil, item, toCookware);
  };
  return {std::to_string(RawOf(course)), build};
}

// For dishes that are objects of their own. No food is prepared on the cookware: the raw bin holds
// a template, and its slots are the cookware itself.
void BuildObjectCourse(KitchenBuilder& kitchen, Course course) {
  const CourseLayout& layout = kitchen.layout.Of(course);
  for (const Vec2 place : layout.cookware) kitchen.Add<Cookware>(AddCookware(kitchen, course, place));

  const auto addBin = [&](int factoryID, Vec2 place, Template item, const std::vector<Ref<Object>>& slots) {
    TemplateBin& bin = kitchen.Add<TemplateBin>(kitchen.AddBin(factoryID, place));
    bin.factoryID = factoryID;
    // The template must stand at index ID - 1: for ID 5 the array gets five entries, and the last
    // is filled while the first four stay empty. The ID must be at least 1, or `back` has nothing
    // to refer to.
    bin.ingredientsArray.resize(factoryID);
    bin.ingredientsArray.back() = std::move(item);
    bin.ingredientsPlacement = slots;
  };
  if (layout.partBin) {
    const Picture look = kitchen.Art(fmt::format("dish_{}_part", NameOf(course)));
    const Template part{std::to_string(PartOf(course)), [look](Object& dish) { BuildDish(dish, look); }};
    addBin(PartOf(course), *layout.partBin, part, kitchen.Of(course).plates);
  }
  addBin(RawOf(course), layout.rawBin.value(), RawItem(kitchen, course), kitchen.Of(course).cookware);
}

void BuildDressings(KitchenBuilder& kitchen) {
  int dressingID = 0;
  for (const Vec2 place : kitchen.layout.dressings) {
    // IDs start at 1 and follow the order of the layout. The two picture variants below also store
    // theirs in the component; a DishObjectDressing is not given one here.
    Object& dressing = kitchen.AddDressing(++dressingID, place);
    if (HasDishObjects(kitchen.restaurant)) {
      kitchen.Add<DishObjectDressing>(dressing);
    } else if (kitchen.restaurant == kOneDishRestaurant) {
      kitchen.Add<Topping>(dressing).dressingID = dressingID;
    } else {
      kitchen.Add<PictureDressing>(dressing).dressingID = dressingID;
    }
  }
}

}  // namespace

void BuildCourses(KitchenBuilder& kitchen) {
  for (const Course course : {Course::kMain, Course::kStarter}) {
    if (!kitchen.layout.Of(course).rawBin) continue;
    // Plates come first, because the part bin copies their list as its slots when the course is
    // built.
    BuildPlates(kitchen, course);
    if (HasDishObjects(kitchen.restaurant)) {
      BuildObjectCourse(kitchen, course);
    } else {
      BuildPictureCourse(kitchen, course);
    }
  }
  BuildDressings(kitchen);
}

void RegisterDishTemplates(int restaurant) {
  // Elsewhere dishes are pictures on the plate, and no template is needed.
  if (!HasDishObjects(restaurant)) return;
  for (const std::string_view code : {"M", "MD1", "MD2", "MD1D2", "A", "AD1", "AD2", "AD1D2"}) {
    // The function keeps `code` as a view after the loop has ended. That holds because the codes
    // are string literals, which last as long as the program; a view of a temporary string would
    // not do.
    Resources::Register(DishTemplatePath(restaurant, code), [=](Object& dish) {
      BuildDish(dish, KitchenPicture(restaurant, fmt::format("dish_{}", code)));
    });
  }
}

}  // namespace zest
