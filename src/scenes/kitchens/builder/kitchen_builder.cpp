/*
 * Assembles a restaurant's scene from its KitchenLayout. BuildKitchen makes one KitchenBuilder and
 * passes it through the build steps, which record what they make in its public fields for later
 * steps to read. Plate locks, the reveal and the controller's links therefore come after drinks,
 * side orders and courses. The builder's own methods supply pictures, tap areas, covers and locks
 * under fixed names, and behaviour is added separately through Add<Family>, which picks the
 * restaurant's own class.
 */
#include "scenes/kitchens/builder/kitchen_builder.h"

#include <glm/common.hpp>

#include "engine/io/tap_target.h"
#include "engine/motion/tween.h"
#include "level/level_controller.h"
#include "scenes/kitchens/builder/kitchen_effects.h"
#include "scenes/restaurant/restaurant_shell.h"
#include "stations/main/assembly.h"
#include "stations/main/burn_warning.h"
#include "stations/main/locked_places.h"
#include "stations/main/new_item_reveal.h"
#include "stations/main/trash_bin.h"

namespace zest {
namespace {

/// Pictures have a margin for their outline and shadow, and may stand close.
constexpr float kTappedShare = 0.92f;
constexpr float kSmallestTapPixels = 60;
constexpr Color kGhost = Color::Hex(0x3a2a22, 0.17f);

/// Whatever is tapped gives under the finger, also when it has nothing to do just now.
class TapSquash : public Component {
  void OnPress() override { PunchScale(object(), {0.14f, -0.18f, 0}, 0.7f); }
};

// Takes `first` by value, so the builder's own list stays as it was. The main course comes first
// in the result.
std::vector<Ref<Object>> Joined(std::vector<Ref<Object>> first, const std::vector<Ref<Object>>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

void BuildTrashBin(KitchenBuilder& kitchen) {
  Object& bin = kitchen.Place("TrashBin", kitchen.Art("trash"), kitchen.layout.trash).Tagged("trashbin");
  // This restaurant's bin keeps its picture and tag but gets no behaviour.
  if (kitchen.restaurant == kOneDishRestaurant) return;
  TrashBin& behaviour =
      HasDishObjects(kitchen.restaurant) ? kitchen.Add<TintingTrashBin>(bin) : kitchen.Add<TrashBin>(bin);
  behaviour.deleteSfx = bin.Add<SoundSource>();
}

void BuildPlateLocks(KitchenBuilder& kitchen) {
  // Both lists are joined main first. AddPlate appends a plate and its cover together, so for
  // plates made by it the same index in both means the same place.
  const auto plates = Joined(kitchen.main.plates, kitchen.starter.plates);
  const auto covers = Joined(kitchen.main.plateCovers, kitchen.starter.plateCovers);
  // Restaurants 3, 7 and 8, unless they build their own courses, get a component on each cover
  // that knows all the plates. The others get a single object that holds both lists.
  if (HasDishObjects(kitchen.restaurant) && !kitchen.layout.buildOwnCourses) {
    for (const Ref<Object> cover : covers) kitchen.Add<PlateCover>(*cover).readyP = plates;
    return;
  }
  LockedPlates& locks = kitchen.Add<LockedPlates>(kitchen.root.AddChild("PlateLocks"));
  locks.readyP = plates;
  locks.LockedP = covers;
}

void BuildReveal(KitchenBuilder& kitchen) {
  auto& reveal = kitchen.root.AddChild("Reveal").Add<EnableDressingIngredient>();
  // The four slots have a fixed order, and one stays an empty Ref where the kitchen has no such
  // bin.
  reveal.ingridents = {kitchen.main.partBin, kitchen.starter.partBin, kitchen.main.rawBin,
                       kitchen.starter.rawBin};
  reveal.dressings = kitchen.dressings;
  reveal.sideOrder = kitchen.sideMachine;
  reveal.mParticles = RevealBurst();
}

void BuildBurnWarning(KitchenBuilder& kitchen) {
  Object& highlight = kitchen.scene.root.AddChild("burnBlack").OnLayer(KitchenLayer::kDials).Hidden();
  highlight.AddChild("Ring").Add<Sprite>("stations/burn_highlight");
  kitchen.scene.root.AddChild("Targets").Add<ShowBurnMsg>().burnBlack = highlight;
}

/// Hands the controller what it switches on by level.
void ConnectController(KitchenBuilder& kitchen) {
  MainGameController& controller = kitchen.controller;
  // at() throws if there are fewer than three dressings, so the courses must have added at least
  // three before this runs.
  controller.Dressings01 = kitchen.dressings.at(0);
  controller.Dressings02 = kitchen.dressings.at(1);
  controller.Dressings03 = kitchen.dressings.at(2);
  // A starter without a part bin puts its raw bin in both slots.
  controller.AppetizerPart01 = kitchen.starter.partBin ? kitchen.starter.partBin : kitchen.starter.rawBin;
  controller.AppetizerPart02 = kitchen.starter.rawBin;
  controller.SideOrderDish = kitchen.sideMachine;
}

}  // namespace

// Keeps references to the scene, controller and layout, which must outlive the builder. Dials get
// a parent outside `root`, on the frontmost layer.
KitchenBuilder::KitchenBuilder(Scene& scene, MainGameController& controller, const KitchenLayout& layout)
    : scene(scene),
      controller(controller),
      layout(layout),
      restaurant(layout.restaurant),
      root(scene.root.AddChild("Kitchen").OnLayer(KitchenLayer::kFurniture)),
      timers(scene.root.AddChild("TimerHolderCanvas").OnLayer(KitchenLayer::kDials).AddChild("Timers")) {}

Picture KitchenBuilder::Art(std::string_view thing, Course course) const {
  return Art(fmt::format("{}_{}", thing, NameOf(course)));
}

// Adds the sprite even for an empty picture, so callers can rely on Get<Sprite>() afterwards.
Object& KitchenBuilder::Place(std::string name, Picture picture, Vec2 place, int layer) {
  Object& object = root.AddChild(std::move(name)).At(ToWorld(place)).OnLayer(layer);
  object.Add<Sprite>(picture);
  return object;
}

Object& KitchenBuilder::AddBin(int factoryID, Vec2 place) {
  const Picture picture = Art(fmt::format("bin_{}", factoryID));
  Object& bin = Place(fmt::format("Bin{}", factoryID), picture, place);
  AddTapArea(bin, picture);
  if (CourseOf(factoryID) == Course::kStarter) MakeLocked(bin);
  // A course has one slot for a part bin and one for a raw bin; a second bin of the same sort
  // would replace the first.
  CourseStations& stations = Of(CourseOf(factoryID));
  (IsPart(factoryID) ? stations.partBin : stations.rawBin) = bin;
  return bin;
}

Object& KitchenBuilder::AddDressing(int dressingID, Vec2 place) {
  const Picture picture = Art(fmt::format("dressing_{}", dressingID));
  Object& dressing = Place(fmt::format("Dressing{}", dressingID), picture, place);
  AddTapArea(dressing, picture);
  MakeLocked(dressing);
  // The order of the calls counts: ConnectController hands over the first three.
  dressings.emplace_back(dressing);
  return dressing;
}

Object& KitchenBuilder::AddPlate(Course course, Picture look, Vec2 place) {
  // Covers are numbered across both courses, plates within their own. With three main plates and
  // one starter plate built, the next starter gets "LockedP5" but is plate 2 of its course. Both
  // numbers are read before the lists grow.
  const std::string cover = fmt::format("LockedP{}", main.plates.size() + starter.plates.size() + 1);
  CourseStations& stations = Of(course);
  stations.plateCovers.emplace_back(AddCover(cover, Art("plate", course), place));
  Object& plate = Place(fmt::format("Plate{}_{}", PartOf(course), stations.plates.size() + 1), look, place,
                        KitchenLayer::kFood);
  // Measured by the course's plain plate, whatever `look` is.
  AddTapArea(plate, Art("plate", course));
  stations.plates.emplace_back(plate);
  return plate.Tagged(std::string(PlateTag(course))).Hidden();
}

Object& KitchenBuilder::AddCover(std::string name, Picture ghost, Vec2 place) {
  Object& cover = Place(std::move(name), ghost, place);
  cover.Get<Sprite>()->color = kGhost;
  // Unlike MakeLocked, this adds no LockedLook, so the cover does not remove its own padlock.
  AddPadlock(cover, OpenedBy::kUpgrade);
  return cover;
}

TimerBar KitchenBuilder::AddDial(std::string name, Vec2 place, Picture fill) {
  Object& dial = timers.AddChild(std::move(name)).At(ToWorld(place)).Hidden();
  dial.Add<Sprite>(fill).fill = Fill::kClockwise;
  // Hidden separately from the dial, so showing the dial does not yet show its outline.
  dial.AddChild("Outline").At(0, 0, 0.01f).Hidden().Add<Sprite>("stations/dial");
  return TimerBar(dial);
}

void KitchenBuilder::AddCookingDials(const std::string& cookware, Vec2 place) {
  // The returned bars are dropped, so these dials have to be found by name: cookware "1_2" gets
  // "Green1_2" and "Red1_2", both at the same place.
  AddDial("Green" + cookware, place);
  AddDial("Red" + cookware, place, "stations/dial_red");
}

void AddTapArea(Object& object, Picture picture, Vec2 offset) {
  // The minimum applies to width and height separately: a picture of 200 by 40 pixels takes taps
  // over 184 by 60.
  object.Add<Collider>(glm::max(picture.Size() * kTappedShare, kSmallestTapPixels) / kPixelsPerUnit, offset);
  object.Add<TapSquash>();
}

void BuildKitchen(Scene& scene, const KitchenLayout& layout) {
  // The shell is built as an argument, so the controller exists before the builder adds its first
  // object to the scene.
  KitchenBuilder kitchen(
      scene, BuildRestaurantShell(scene, layout.restaurant, KitchenSheet(layout.restaurant)), layout);
  BuildTrashBin(kitchen);
  BuildDrinks(kitchen);
  BuildSideOrders(kitchen);
  if (layout.buildOwnCourses) {
    layout.buildOwnCourses(kitchen);
  } else {
    BuildCourses(kitchen);
  }
  BuildPlateLocks(kitchen);
  BuildReveal(kitchen);
  BuildBurnWarning(kitchen);
  ConnectController(kitchen);
  // Comes last because the tutorial's pointer looks for its targets in the builder's fields.
  BuildTutorial(kitchen);
}

}  // namespace zest
