/*
 * Reads a kitchen from the names, colours, places and motion of its pictures and sorts them into a
 * KitchenSight. One pass over the active objects fills in the stations and notes the plates and
 * cookware. The plates are read only afterwards, because telling a dish in an oven from one on the
 * counter needs all the cookware's places. Customers come last, and their orders are sorted by
 * patience before being dealt out to the courses. In the courses array, index 0 is the main dish
 * and 1 the starter.
 */
#include "driver/player/kitchen_sight.h"

#include <algorithm>
#include <map>

#include <glm/geometric.hpp>

#include "engine/core/find.h"
#include "engine/draw/sprite.h"
#include "engine/motion/tween.h"
#include "engine/scene/inspect.h"

namespace zest {
namespace {

using Stage = SeenDish::Stage;

/// The object's own picture, if it shows one.
const Sprite* ShownOn(const Object& object) {
  const Sprite* sprite = object.Get<Sprite>();
  return sprite && sprite->IsLive() && sprite->picture ? sprite : nullptr;
}

/// "dish_M" of "kitchen_fish/dish_M".
std::string_view LookOf(const Sprite* sprite) {
  const std::string_view name = sprite ? std::string_view(sprite->picture.name()) : "";
  return name.substr(name.find('/') + 1);
}

/// What is locked is drawn faint.
Ref<Object> IfUnlocked(Object& object) {
  const Sprite* sprite = ShownOn(object);
  return sprite && sprite->color.a >= 1 ? &object : nullptr;
}

// The name must be longer than the place, which callers check or know from a prefix. A character
// that is no digit gives a number outside 0 to 9.
int DigitAt(std::string_view name, std::size_t place) { return name[place] - '0'; }

/// The dish lying on a plate hides the plate's own picture.
const Sprite* TopOf(const Object& plate) {
  // Only pictures from a kitchen's sheet count as a dish, so other children, such as effects, do
  // not hide the plate. The last matching child wins.
  const Sprite* top = ShownOn(plate);
  for (const Object* child : plate.children()) {
    if (const Sprite* dish = ShownOn(*child); dish && dish->picture.name().starts_with("kitchen_"))
      top = dish;
  }
  return top;
}

SeenDish SeeDish(Object& plate, const std::vector<Vec3>& cookwarePlaces) {
  constexpr float kInsideAnOven = 0.2f;
  const Sprite* top = TopOf(plate);
  const std::string_view look = LookOf(top);
  // Motion is checked first: a dish in flight still shows its picture, but tapping it or planning
  // with it would be premature.
  if (IsMoving(plate) || (top && IsMoving(top->object()))) return {plate, Stage::kOnItsWay, ""};
  if (look.empty() || look.starts_with("plate_")) return {plate, Stage::kEmpty, ""};
  if (look.ends_with("_part")) return {plate, Stage::kHalfMade, ""};

  // "dish_MD1" gives "MD1", while any look that begins with "starter_" gives the bare "A",
  // whatever follows.
  const std::string code(look.starts_with("starter_") ? "A" : look.substr(look.find('_') + 1));
  const bool isRaw = look.find("raw") != look.npos;
  // Compares places on the screen plane only, so a difference in depth does not matter.
  const bool inOven = std::ranges::any_of(cookwarePlaces, [&](Vec3 place) {
    return glm::distance(Vec2(place), Vec2(plate.Position())) < kInsideAnOven;
  });
  if (!inOven) return {plate, isRaw ? Stage::kUnbaked : Stage::kReady, code};
  // A burnt dish keeps its picture and is merely darkened, so the colour has to be tested before
  // the name. The picture exists here, as an empty look has returned above.
  return {plate, top->color.r < 1 ? Stage::kBurnt : isRaw ? Stage::kBaking : Stage::kBaked, code};
}

struct SeenCustomer {
  float patience = 0;
  std::vector<std::string> order;
};

/// Those who show a bubble and a patience bar.
std::vector<SeenCustomer> SeenCustomers() {
  std::vector<SeenCustomer> customers;
  for (const Ref<Object> figure : FindAllByTag("customer")) {
    SeenCustomer customer;
    figure->ForEach([&](const Object& part) {
      const std::string_view look = LookOf(ShownOn(part));
      // The bar's horizontal scale is the patience itself, which shrinks towards 0. A customer
      // without a bar stays at 0 and is left out below, along with any order.
      if (look == "patience_fill") customer.patience = part.localScale.x;
      if (look.starts_with("order_")) customer.order.emplace_back(look.substr(look.find('_') + 1));
    });
    if (customer.patience > 0) customers.push_back(std::move(customer));
  }
  return customers;
}

void SeeOrders(KitchenSight& sight) {
  std::vector<SeenCustomer> customers = SeenCustomers();
  // Sorting the customers before handing out their codes is what puts the least patient one's
  // dishes first in each course.
  std::ranges::stable_sort(customers, {}, &SeenCustomer::patience);
  for (const SeenCustomer& customer : customers) {
    for (const std::string& code : customer.order) {
      if (code == "D") {
        ++sight.drinksOrdered;
      } else if (code == "S") {
        ++sight.sidesOrdered;
      } else {
        // The test serves as the index: "A1" goes to course 1, "M1" to course 0.
        sight.courses[code.starts_with('A')].orders.push_back(code);
      }
    }
  }
}

void SeeFood(KitchenSight& sight, Object& object, std::string_view look) {
  static const std::map<std::string_view, SeenFood::Stage> kStages{{"raw", SeenFood::Stage::kRaw},
                                                                   {"cooked", SeenFood::Stage::kCooked},
                                                                   {"burnt", SeenFood::Stage::kBurnt}};
  const auto stage = kStages.find(look.substr(look.find('_') + 1));
  // Food lying on a plate belongs to SeeDish, and counting it here as well would make the cookware
  // seem occupied. Looks with another ending than the three stages are ignored.
  if (stage == kStages.end() || object.parent()->name().starts_with("Plate")) return;
  sight.courses[look.starts_with("starter_")].food.push_back({object, stage->second});
}

void SeePicture(KitchenSight& sight, Object& object, const Sprite& sprite) {
  const std::string& name = sprite.picture.name();
  const std::string_view look = LookOf(&sprite);
  if (look == "counter") {
    sight.sheet = name.substr(0, name.find('/'));
  } else if (look.starts_with("bin_")) {
    // Odd numbers are the main dish's and even ones the starter's; 1 and 2 hold parts, 3 and 4 raw
    // food. So "bin_3" is the main dish's raw food and "bin_2" the starter's part.
    const int kind = DigitAt(look, 4);
    SeenCourse& course = sight.courses[kind % 2 == 0];
    (kind <= 2 ? course.partBin : course.rawBin) = IfUnlocked(object);
  } else if (look.starts_with("dressing_")) {
    // The digit is the slot, and a number above 4 would throw.
    sight.dressings.at(DigitAt(look, 9)) = IfUnlocked(object);
  } else if (look.starts_with("main_") || look.starts_with("starter_")) {
    SeeFood(sight, object, look);
  } else if (look == "glass_full" && !IsMoving(object)) {
    sight.fullGlasses.emplace_back(object);
  } else if (look == "side_machine" || look.starts_with("side_machine_work") ||
             look == "side_machine_cooking") {
    // Set even for a machine at work, since its dial may come earlier or later in the pass.
    // LookAtKitchen settles it once everything has been seen.
    sight.idleSideMachine = IfUnlocked(object);
  } else if (look == "dial" && object.parent()->name() == "SideTimer") {
    // Each kitchen's machine shows its work in a way of its own, but every one has this dial.
    sight.sideMachineBusy = true;
  } else if (look == "side_ready" && !IsMoving(object)) {
    sight.readySides.emplace_back(object);
  } else if (look == "side_glaze") {
    sight.glaze = object;
  } else if (look == "coin_pile") {
    sight.coinPiles.emplace_back(object);
  }
  // Adds 1 for each such picture, as a true comparison counts as 1.
  sight.unglazedSides += look == "side_plain";
  sight.forbidsTrash |= look == "no-trash";
}

}  // namespace

KitchenSight LookAtKitchen() {
  KitchenSight sight;
  std::vector<Ref<Object>> plates;
  std::vector<Vec3> cookwarePlaces;
  for (const Ref<Object> object : ActiveObjects()) {
    const std::string& name = object->name();
    if (object->tag().starts_with("servingPlate-")) plates.push_back(object);
    // Cookware is named by what it cooks and its number: "3_1" for the main dish, "4_1" for the starter.
    if (name.size() == 3 && name[1] == '_' && DigitAt(name, 0) >= 3) {
      // "4_1" adds to the starter's count and "3_1" to the main dish's. The place is kept for
      // either, because an oven is recognized by its position alone.
      ++sight.courses[DigitAt(name, 0) == 4].cookware;
      cookwarePlaces.push_back(object->Position());
    }
    if (const Sprite* sprite = ShownOn(*object)) SeePicture(sight, *object, *sprite);
  }
  for (const Ref<Object> plate : plates) {
    // A tag that does not end in "main" puts the plate with the starter.
    sight.courses[!plate->tag().ends_with("main")].plates.push_back(SeeDish(*plate, cookwarePlaces));
  }
  // With only one dish on the menu, all the cookware is its own.
  if (sight.courses[1].plates.empty())
    sight.courses[0].cookware += std::exchange(sight.courses[1].cookware, 0);
  // Must follow the whole pass, as the dial and the machine are met in no fixed order.
  if (sight.sideMachineBusy) sight.idleSideMachine = nullptr;
  SeeOrders(sight);
  return sight;
}

}  // namespace zest
