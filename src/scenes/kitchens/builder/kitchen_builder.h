// A kitchen while it is being built, and the pieces that its stations are made of.
//
// Objects have the same names in every kitchen. With k counting from 1, and a kind being 1 for the main
// dish's part, 2 for the starter's, 3 for the raw main and 4 for the raw starter:
//
//   Bin<kind>  Plate<kind>_<k>  Dressing<k>  Glass<k>  SideMachine  Side<k>  Glaze  TrashBin
//   <kind>_<k> is a piece of cookware. Its food is Food<kind>_<k> or, where a bin creates it, its only child.
//   The fish kitchen alone numbers its food 1 and 2 in place of 3 and 4.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/scene/scenes.h"
#include "scenes/kitchens/kitchen_layout.h"
#include "stations/common/timer_bar.h"

namespace zest {

class MainGameController;

/// From the back to the front.
namespace KitchenLayer {
inline constexpr int kFurniture = 0, kOil = 1, kFood = 2, kDish = 3, kEffects = 4, kDials = 5;
}  // namespace KitchenLayer

/// What has been built for one course, in the order of the layout.
struct CourseStations {
  Ref<Object> partBin;
  Ref<Object> rawBin;
  std::vector<Ref<Object>> plates;
  std::vector<Ref<Object>> plateCovers;
  std::vector<Ref<Object>> cookware;
};

class KitchenBuilder {
 public:
  KitchenBuilder(Scene& scene, MainGameController& controller, const KitchenLayout& layout);

  Scene& scene;
  MainGameController& controller;
  const KitchenLayout& layout;
  const int restaurant;
  Object& root;  ///< The parent of the stations.

  // Filled in as they are built; a tutorial's pointer finds its targets here.
  CourseStations main;
  CourseStations starter;
  std::vector<Ref<Object>> dressings;
  Ref<Object> drinkMachine;
  std::vector<Ref<Object>> glasses;
  Ref<Object> sideMachine;

  CourseStations& Of(Course course) { return course == Course::kMain ? main : starter; }

  /// A picture of the kitchen's sheet.
  Picture Art(std::string_view name) const { return KitchenPicture(restaurant, name); }
  /// The one named `<thing>_main` or `<thing>_starter`.
  Picture Art(std::string_view thing, Course course) const;

  /// A picture at a place of the layout.
  Object& Place(std::string name, Picture picture, Vec2 place, int layer = KitchenLayer::kFurniture);
  /// "Bin<kind>" with its collider, locked if it is a starter's; it has no behaviour yet.
  Object& AddBin(int factoryID, Vec2 place);
  /// "Dressing<id>" with its collider, locked; it has no behaviour yet.
  Object& AddDressing(int dressingID, Vec2 place);
  /// "Plate<kind>_<k>", tagged and switched off, with its collider and its cover; it has no behaviour yet.
  Object& AddPlate(Course course, Picture look, Vec2 place);
  /// The ghost of what an upgrade will put there, under a padlock.
  Object& AddCover(std::string name, Picture ghost, Vec2 place);
  TimerBar AddDial(std::string name, Vec2 place, Picture fill = "stations/dial_green");
  /// The green and the red dial of the cookware named "<kind>_<k>".
  void AddCookingDials(const std::string& cookware, Vec2 place);

  /// This restaurant's member of a family of stations.
  template <class Family>
  Family& Add(Object& object) const;

 private:
  Object& timers;
};

/// Gives an object restaurant `restaurant`'s member of a family, such as `DrinkTapHandler_6` of `DrinkGlass`.
template <class Family>
Family& AddStation(Object& object, int restaurant) {
  constexpr auto kAdders = []<int... kRestaurant>(std::integer_sequence<int, kRestaurant...>) {
    return std::array{+[](Object& to) -> Family& { return to.Add<OfRestaurant<Family, kRestaurant>>(); }...};
  }
  (std::make_integer_sequence<int, 9>());
  return kAdders.at(restaurant)(object);
}

template <class Family>
Family& KitchenBuilder::Add(Object& object) const {
  return AddStation<Family>(object, restaurant);
}

/// From a place or an offset of a layout to world units.
inline Vec2 ToWorld(Vec2 place) { return Vec2(place.x, -place.y) / kPixelsPerUnit; }

/// Whether the restaurant's dishes and side orders are objects made from templates.
constexpr bool HasDishObjects(int restaurant) {
  return restaurant == 3 || restaurant == 7 || restaurant == 8;
}

/// Takes taps over most of a picture. `offset` is in world units.
void AddTapArea(Object& object, Picture picture, Vec2 offset = Vec2(0));

// The steps of BuildKitchen.
void BuildCourses(KitchenBuilder& kitchen);
void BuildDrinks(KitchenBuilder& kitchen);
void BuildSideOrders(KitchenBuilder& kitchen);
void BuildTutorial(KitchenBuilder& kitchen);

/// The whole scene of a restaurant.
void BuildKitchen(Scene& scene, const KitchenLayout& layout);
/// The looks that a restaurant's stations ask for by name.
void RegisterMaterials(int restaurant);
/// For a restaurant whose plates hold dish objects: one template for each order code.
void RegisterDishTemplates(int restaurant);

}  // namespace zest
