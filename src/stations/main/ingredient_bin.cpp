/*
 * Handles a tap on a bin: it checks the starter's lock, the tutorial and the production limit,
 * then puts one item into the first free slot. `CountedBin` runs that sequence and leaves two
 * steps to its subclasses, `FindFreeSlot` and then `Fill`. `IngredientBin` changes pictures and
 * flags on permanent objects, while `TemplateBin` creates a child object for each item. What
 * differs between restaurants comes from one table of `BinRules`. The limits are shared through
 * `MainGameController::mainIngredientsInfo`, and the chosen slot goes into preferences before the
 * slot is filled.
 */
#include "stations/main/ingredient_bin.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "level/level_controller.h"
#include "level/tutorial/level_tutorial.h"
#include "progression/levels/new_level_popup.h"
#include "stations/main/assembly.h"
#include "stations/main/cooked_item.h"
#include "stations/main/cooking_station.h"
#include "stations/main/cookware.h"
#include "stations/main/serving_plate.h"

namespace zest {

/// What sets one restaurant's bins apart.
struct BinRules {
  /// By `factoryID` - 1. A part without one shows the plate's own picture.
  std::array<std::string_view, 4> matname{};
  // The main dish's step, then the starter's: by default its part is step 1 and its raw item step
  // 2, against 6 and 7 for the starter.
  ByCourse<TutorialStep> partStep{1, 6};
  ByCourse<TutorialStep> rawStep{2, 7};
  Bounce partBounce = kSmallBounce;
  Bounce rawBounce = kSmallBounce;
  bool asksTutorialFirst = false;  ///< Before the limit and the sound.
  std::string_view rawCounter;     ///< The statistic that every raw item raises.
  // For items that are objects:
  ByCourse<Vec3> rawOffset{};
  ByCourse<bool> hidesCookware{};  ///< The item's picture shows the appliance at work.
  bool namesTheDish = false;       ///< The new item learns its kind from a preference.
};

namespace {

constexpr ByCourse<TutorialStep> kNoSteps{kNoStep, kNoStep};
constexpr Vec3 kInAppliance{-0.035f, 0.064f, 0.01f};

// The table is built on the first call and never changes, so a bin can keep a reference to its
// entry. `at` throws for a restaurant without an entry, such as 3.
const BinRules& RulesOf(int restaurant) {
  static const std::map<int, BinRules> kRules = {
      {0, {.matname = {"BOP", "SBOP", "BPR", "SR"}, .partBounce = {}}},
      {1, {.matname = {"TEOP", "NEP", "TMR", "NR"}}},
      {2, {.matname = {"", "", "FOB", "COB"}}},
      {4,
       {.matname = {"CP1", "NB1", "CR", "NR"},
        .partStep = {4, 9},
        .rawStep = {1, 6},
        .rawBounce = {},
        .rawCounter = SharedPreferences::AC_ChineesApptizer}},
      {5, {.matname = {"WPBOP", "PBBOT", "WPPR", "PBKR"}}},
      {6,
       {.matname = {"HBR", "HBR", "HBR", "HBR"},
        .partStep = kNoSteps,
        .rawStep = {3, kNoStep},
        .asksTutorialFirst = true}},
      {7,
       {.partStep = kNoSteps,
        .rawBounce = {0.1f, 0.8f},
        .rawOffset = {kInAppliance, kInAppliance},
        .hidesCookware = {true, false},
        .namesTheDish = true}},
      {8,
       {.partStep = {1, kNoStep},
        .rawStep = {2, kNoStep},
        .partBounce = kLargeBounce,
        .rawBounce = kLargeBounce,
        .rawOffset = {{0.136f, -0.074f, 0.01f}, kOnPlate},
        .hidesCookware = {false, true},
        .namesTheDish = true}},
  };
  return kRules.at(restaurant);
}

// The order of `slots` decides which one is used first; an empty list gives -1, like a list where
// nothing fits. The lambda holds `fits` by reference, so a predicate with a counter of its own
// keeps counting from slot to slot.
template <class Predicate>
int FirstIndex(const std::vector<Ref<Object>>& slots, Predicate fits) {
  const auto found = std::ranges::find_if(slots, [&](Ref<Object> slot) { return fits(*slot); });
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace

Vec3 RawItemOffset(int restaurant, Course course) { return RulesOf(restaurant).rawOffset[course]; }

bool IsAppliance(int restaurant, Course course) { return RulesOf(restaurant).hidesCookware[course]; }

// The main dish's bins are never locked. The threshold itself is open: if `aptzrUnlkLvl` is 3, the
// starter's bins are locked at level 2 and usable at 3.
bool Bin::IsLocked() const {
  return CourseOf(factoryID) == Course::kStarter && NewLevelPopup::resLevel < GameData::aptzrUnlkLvl;
}

void Bin::OnStart() {
  if (!IsLocked()) ShowUnlocked(object());
}

CountedBin::CountedBin(int restaurant) : Bin(restaurant), rules(RulesOf(restaurant)) {}

void CountedBin::OnPress() {
  if (IsLocked()) return;
  // Each course has its own steps: a lesson led on by the other course's bin could never be finished.
  const TutorialStep step = (IsPart(factoryID) ? rules.partStep : rules.rawStep)[CourseOf(factoryID)];
  // Where the tutorial is asked first, a tap that it refuses ends here without a sound; elsewhere
  // the sound comes before the question.
  if (rules.asksTutorialFirst && !LevelTutorial::Advance({step})) return;
  // `PlaceIngredient` clears `CanCreate` once the limit is reached; from then on a tap does
  // nothing, not even play the sound.
  if (!MainGameController::mainIngredientsInfo.at(ingredientID()).CanCreate) return;
  PlaySfx(Sound::IngRawTap);
  Log::Info("Place Main Ingredient Part1");
  // This must precede `PlaceIngredient`, because the new item reads its kind from here.
  if (rules.namesTheDish) Prefs::SetInt(SharedPreferences::ActiveDishID, factoryID);
  // The first operand keeps `Advance` from being called twice for one tap.
  if (rules.asksTutorialFirst || LevelTutorial::Advance({step})) PlaceIngredient();
}

void CountedBin::PlaceIngredient() {
  const int slot = FindFreeSlot();
  Log::Info("{}the placement id is : {}", IsPart(factoryID) ? "" : "2nd ", slot);
  // Leaving before the count is touched means that a tap without a free slot uses up none of the
  // limit.
  if (slot < 0) return Log::Info("the -1 placement id: {}", slot);
  Prefs::SetInt(SharedPreferences::ActiveStoveID, slot);
  // With a `MaxCount` of 2 and a count from 0, the placements compare 0, 1 and 2 with it, so the
  // third one closes the bin.
  auto& limit = MainGameController::mainIngredientsInfo.at(ingredientID());
  // Compared before the count is raised, so a bin places one item more than its limit where there is room.
  if (limit.CurrentCount++ >= limit.MaxCount) limit.CanCreate = false;
  Log::Info("PLACEMENT ID: {} Max count is : {}", slot, limit.MaxCount);
  Fill(slot);
}

// `factoryID` must be set by now and lie between 1 and 4, since it selects the picture and is
// copied to every slot.
void IngredientBin::OnCreate() {
  const Picture material = Material(rules.matname.at(ingredientID()));
  if (IsPart(factoryID)) {
    plateIng = material;
    for (const Ref<Object> slot : ingPlcmnt) slot->Get<ServingPlate>()->factoryID = factoryID;
    return;
  }
  rawIng = material;
  for (const Ref<Object> slot : ingPlcmnt) {
    slot->Get<CookingStation>()->dishID = factoryID;
    slot->Get<CookedItem>()->factoryID = factoryID;
  }
}

int IngredientBin::FindFreeSlot() const {
  if (!IsPart(factoryID)) {
    // These slots are the food inside the cookware, so it is the parent that must be switched on,
    // and the cookware above that must be empty.
    return FirstIndex(ingPlcmnt, [i = 0](const Object& food) mutable {
      Log::Info("i is {} {}", i++, food.parent()->name());
      return food.parent()->IsActive() && food.GetAbove<Cookware>()->isCookingWareEmpty;
    });
  }
  // Where the cooked item goes on the plate first, the part needs a plate that holds something but
  // no part yet; otherwise it needs an empty plate.
  const bool goesOnTop = AssemblyOf(restaurant, CourseOf(factoryID)) == Assembly::kCookedFirst;
  return FirstIndex(ingPlcmnt, [&](const Object& slot) {
    const PicturePlate& plate = *slot.Get<PicturePlate>();
    return slot.IsActive() && (goesOnTop ? !plate.isEmpty && !plate.haveIng1 : plate.isEmpty);
  });
}

void IngredientBin::Fill(int slot) {
  if (IsPart(factoryID)) {
    LayPart(*ingPlcmnt[slot]);
  } else {
    StartCooking(*ingPlcmnt[slot]);
  }
}

void IngredientBin::LayPart(Object& slot) const {
  PicturePlate& plate = *slot.Get<PicturePlate>();
  // A plate that already held something is completed by this part; on an empty one the dish still
  // lacks its cooked item.
  plate.readyToServe = !plate.isEmpty;
  plate.haveIng1 = true;
  plate.AddPart(factoryID, plateIng);
  rules.partBounce.Play(slot);
}

void IngredientBin::StartCooking(Object& slot) const {
  // Marks the cookware as taken, so that the next tap looks for another piece.
  slot.GetAbove<Cookware>()->isCookingWareEmpty = false;
  slot.Get<CookingStation>()->TurnOn(rawIng);
  rules.rawBounce.Play(slot);
  if (!rules.rawCounter.empty()) Prefs::Add(rules.rawCounter);
}

int TemplateBin::FindFreeSlot() const {
  // A dish that is cooked alone has no part to lay, so its part bin never finds a slot.
  if (IsPart(factoryID) && AssemblyOf(restaurant, CourseOf(factoryID)) == Assembly::kCookedAlone) return -1;
  return FirstIndex(ingredientsPlacement, [&](const Object& placement) {
    // A part's placement is a plate, so `Cookware` is looked up only for raw items.
    return placement.IsActive() && placement.ChildCount() == 0 &&
           (IsPart(factoryID) || placement.Get<Cookware>()->isCookingWareEmpty);
  });
}

void TemplateBin::Fill(int slot) {
  Object& placement = *ingredientsPlacement[slot];
  // The item becomes the placement's child, which is what makes `FindFreeSlot` pass over this
  // placement next time.
  Object& item = Instantiate(ingredientsArray.at(ingredientID()), placement);
  item.SetName(placement.name() + "-" + item.name());
  if (IsPart(factoryID)) {
    item.localPosition = kOnPlate;
    ShowPicture(placement, true);
    rules.partBounce.Play(placement);
    placement.Get<ServingPlate>()->deliveryItemsContent.push_back(factoryID);
    return;
  }
  item.localPosition = rules.rawOffset[CourseOf(factoryID)];
  // The item's picture already includes the appliance, so the placement's own is hidden to avoid
  // showing both.
  if (rules.hidesCookware[CourseOf(factoryID)]) {
    if (factoryID == kRawStarter) Log::Info("Placing the waffle machine");
    ShowPicture(placement, false);
  }
  rules.rawBounce.Play(item);
  placement.Get<Cookware>()->isCookingWareEmpty = false;
}

}  // namespace zest
