/*
 * Moves cooked food from its cookware to a plate, or throws it away once burnt. CookedItem holds
 * the shared path: a press must pass the tutorial, the first fitting plate is found, PutOn fills
 * it and LeaveCookware frees the cookware. The subclasses decide which plates fit and how they
 * change: CookedFood gives the plate a new picture and product code, while CookedObject puts a
 * dish object on it. Both ask AssemblyOf whether the plate must be empty or already prepared.
 */
#include "stations/main/cooked_item.h"

#include <algorithm>
#include <map>

#include "data/sound/audio_controller.h"
#include "data/text.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "level/tutorial/level_tutorial.h"
#include "stations/main/assembly.h"
#include "stations/main/cooking_station.h"
#include "stations/main/cookware.h"
#include "stations/main/serving_plate.h"

namespace zest {

/// What sets one restaurant's cooked food apart.
struct CookedItemRules {
  MaterialNames readyMat{};  ///< What the plate looks like once it is on it.
  ByCourse<TutorialStep> step{4, 9};
  Bounce bounce = kSmallBounce;
  ByCourse<Vec3> dishOffset{kOnPlate, kOnPlate};  ///< For dishes that are objects.
  std::string_view noPlateLog;
};

namespace {

// Restaurant 3 has no entry and at() throws for it, as it does for any unlisted number. The map is
// static, so the reference that each item keeps stays valid.
const CookedItemRules& RulesOf(int restaurant) {
  static const std::map<int, CookedItemRules> kRules = {
      {0, {.readyMat = {"BROP", "SROP"}}},
      {1, {.readyMat = {"TROP", "NROP"}}},
      {2, {.readyMat = {"FROP", "CROP"}, .noPlateLog = "xD"}},
      {4, {.readyMat = {"CROP", "NROB"}, .step = {3, 8}}},
      {5, {.readyMat = {"WPROP", "PBROP"}}},
      {6, {.readyMat = {"HBOP", "HBOP"}, .step = {5, kNoStep}}},
      {7, {.bounce = {0.1f, 0.8f}, .dishOffset = {{0, 0.05f, 0.01f}, kOnPlate}}},
      {8, {.step = {4, kNoStep}, .bounce = kLargeBounce}},
  };
  return kRules.at(restaurant);
}

}  // namespace

CookedItem::CookedItem(int restaurant) : Station(restaurant), rules(RulesOf(restaurant)) {}

// Burnt food passes this test too, since isDishCooked stays true after burning.
void CookedItem::OnPress() {
  if (LevelTutorial::Advance({rules.step[course()]}) && object().Get<CookingStation>()->isDishCooked)
    PlaceCorrectOrder();
}

void CookedItem::PlaceCorrectOrder() {
  // The sounds play on the cookware: the food's own voice ends as it leaves.
  Object& cookware = *object().parent();
  // Must be tested before looking for a plate, because burnt food also counts as cooked. The first
  // tap only arms the double tap and returns.
  if (object().Get<CookingStation>()->isDishBurned) {
    if (!taps.Tap(*this)) return;
    CountTrashedDish();
    LeaveCookware();
    PlaySound(Sound::Trash, cookware);
  } else if (Object* plate = GetEmptyPlate()) {
    mealReady = true;
    Log::Info("isMealReady = True");
    // The plate is filled before LeaveCookware, whose TurnOff destroys the object when the food is
    // a CookingItem.
    PutOn(*plate);
    LeaveCookware();
    PlaySound(Sound::IngCookedTap, cookware);
  } else {
    Trace(rules.noPlateLog);
  }
}

Object* CookedItem::GetEmptyPlate() const {
  const auto plates = FindAllByTag(PlateTag(course()));
  Log::Info("Plates.Length: {}", plates.size());
  const auto found = std::ranges::find_if(plates, [this](Ref<Object> plate) { return Fits(*plate); });
  Log::Info("plater is {}", found == plates.end() ? -1 : found - plates.begin());
  return found == plates.end() ? nullptr : found->get();
}

// Gives back the item's production limit and opens the cookware for the next one. This component
// is disabled until BecomeCooked enables it again, so the next food cannot be tapped onto a plate
// while raw.
void CookedItem::LeaveCookware() {
  GiveBackLimit(factoryID);
  object().GetAbove<Cookware>()->isCookingWareEmpty = true;
  SetEnabled(false);
  object().Get<CookingStation>()->TurnOff();
}

bool CookedFood::Fits(const Object& place) const {
  const PicturePlate& plate = *place.Get<PicturePlate>();
  // Without a bin part to wait for, the plate must be empty. Otherwise the part must be there
  // already and the cooked item not yet added.
  if (AssemblyOf(restaurant, course()) != Assembly::kPartFirst) return plate.isEmpty;
  return plate.haveIng1 && !plate.readyToServe;
}

void CookedFood::PutOn(Object& place) {
  PicturePlate& plate = *place.Get<PicturePlate>();
  const Assembly assembly = AssemblyOf(restaurant, course());
  const bool isOnlyDish = restaurant == kOneDishRestaurant;
  plate.productCode = isOnlyDish ? kOneDishCode : CodeOf(course());
  plate.haveIng1 = false;
  // With kCookedFirst the dish still lacks the bin's part, so it cannot be served yet.
  plate.readyToServe = assembly != Assembly::kCookedFirst;
  // No bin adds its part to a dish that is cooked alone, so that part is recorded here. The
  // one-dish restaurant numbers its parts differently and is left out.
  if (assembly == Assembly::kCookedAlone && !isOnlyDish)
    plate.deliveryItemsContent.push_back(PartOf(course()));
  plate.AddPart(isOnlyDish ? kOneDishBasePart : factoryID, Material(rules.readyMat[course()]));
  rules.bounce.Play(place);
}

void CookedObject::OnEnable() {
  CookedItem::OnEnable();
  // The kind is read from the object's name, because a created item would otherwise keep the
  // default kRawMain.
  factoryID = KindOfItem(object());
  Log::Info("DishTag: {}", object().tag());
}

bool CookedObject::Fits(const Object& plate) const {
  if (AssemblyOf(restaurant, course()) == Assembly::kCookedAlone) return plate.ChildCount() == 0;
  // The plate must hold something from the bin, but not a dish that already includes this course's
  // cooked item.
  return plate.ChildCount() > 0 && !Contains(plate.Child(0).name(), CodeOf(course()));
}

void CookedObject::PutOn(Object& plate) {
  Log::Info(course() == Course::kMain ? "Adding Main Ingredient" : "Adding Entree Ingredient");
  std::vector<int>& parts = plate.Get<ServingPlate>()->deliveryItemsContent;
  parts.push_back(factoryID);
  if (AssemblyOf(restaurant, course()) == Assembly::kCookedAlone) {
    parts.push_back(PartOf(course()));
    ShowPicture(plate, false);
  }
  Object& dish = SwapDish(plate, restaurant, CodeOf(course()));
  dish.localPosition = rules.dishOffset[course()];
  rules.bounce.Play(dish);
}

}  // namespace zest
