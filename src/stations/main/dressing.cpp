/*
 * Adds a dressing or topping to a dish that is already on a plate. OnStart settles whether it is
 * unlocked; a press looks for the first plate of its course that fits and dresses it. DressedCode
 * drives both steps: it returns the dish's new code, or an empty string if the dressing cannot go
 * on. PictureDressing then changes the plate's picture, DishObjectDressing swaps the dish object,
 * and Topping brings its own rule for the codes.
 */
#include "stations/main/dressing.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/game_data.h"
#include "data/text.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "level/tutorial/level_tutorial.h"
#include "progression/levels/new_level_popup.h"
#include "stations/main/assembly.h"
#include "stations/main/serving_plate.h"

namespace zest {
namespace {

constexpr TutorialStep kToppingStep = 6;
constexpr std::string_view kBothDressings = "D1D2";

/// What sets apart the dressings of a restaurant whose plates change their picture.
struct DressingRules {
  std::array<std::string_view, 4> dressMat;  ///< By `dressingID` - 1: the dish with that dressing.
  MaterialNames duleMainMat{};               ///< The dish with both of its course, where their order is free.
  Bounce bounce = kSmallBounce;
};

// Looked up only when a PictureDressing is applied. Restaurants without a row, such as 3, 7 and 8,
// would make at() throw.
const DressingRules& RulesOf(int restaurant) {
  static const std::map<int, DressingRules> kRules = {
      {0, {{"BRWD1", "BRWD2", "SRWK"}, {"BRWD1D2"}}},
      {1, {{"TRWD1", "TRWD2", "NRWD3"}, {"TRWD1D2"}}},
      {2, {{"FWG", "FWL", "CRWS"}, {"FWGL"}}},
      {4, {{"CRWD1", "CRWD2", "NRWD3", "NRWD2"}, {"CRWD1D2", "NRWD12"}}},
      {5, {{"WPRWD1", "WPRWD2", "PBRWD3", "PBRWD2"}, {"WPRWD1D2", "PBRWD12"}, kMediumBounce}},
      {6, {{"HBROP", "HBWC", "HBWM", "HBWMS"}, {}, kMediumBounce}},
  };
  return kRules.at(restaurant);
}

}  // namespace

// `dressingID` runs from 1 to 4; anything else makes at() throw. The arrays are built on each call
// and so hold the current GameData levels. The first topping needs level 0, so it is there from
// the start.
int Dressing::UnlockLevel(int restaurant, int dressingID) {
  const std::array<int, 4> toppings = {0, GameData::hamMainTpngUnlkLvl, GameData::hamAptzrUnlkLvl,
                                       GameData::hamAptzrTpngUnlkLvl};
  const std::array<int, 4> dressings = {GameData::mainTpng1UnlkLvl, GameData::mainTpng2UnlkLvl,
                                        GameData::aptzrTpngUnlkLvl, GameData::aptzrTpng2UnlkLvl};
  return (restaurant == kOneDishRestaurant ? toppings : dressings).at(dressingID - 1);
}

void Dressing::OnStart() {
  if (NewLevelPopup::resLevel >= UnlockLevel(restaurant, dressingID)) ShowUnlocked(object());
  // Read after ShowUnlocked, since the sprite's opacity decides whether the dressing can be
  // tapped. One that the scene already made opaque counts as unlocked too.
  canTap = sprite().color.a >= 1;
}

void Dressing::OnPress() {
  if (!canTap || LevelTutorial::isTutorialActive) return;
  Log::Info("Here");
  checkCorrectDressingPlacement();
}

void Dressing::checkCorrectDressingPlacement() {
  Object* plate = GetActivePlateForDressing();
  if (!plate) return Log::Info("empty plate not found");
  PlaySfx(Sound::IngRawTap);
  Dress(*plate);
}

Object* Dressing::GetActivePlateForDressing() const {
  const auto plates = FindAllByTag(PlateTag(course()));
  const auto found = std::ranges::find_if(plates, [this](Ref<Object> plate) { return Fits(*plate); });
  if (found == plates.end()) return nullptr;
  Log::Info("this is the plate id: {}", found - plates.begin());
  return found->get();
}

// Odd ids stand for D1 and even ones for D2, so 3 and 4 work like 1 and 2. The result lists D1
// before D2 whatever the order of taps: for a dish code X, dressing 1 on "XD2" gives "XD1D2", and
// so does dressing 2 on "XD1". A dish of the other course, or one that already has this dressing,
// gives the empty string.
std::string Dressing::DressedCode(std::string_view code) const {
  const std::string dish(CodeOf(course()));
  const bool isFirst = dressingID % 2 == 1;
  if (!Contains(code, dish) || Contains(code, isFirst ? "D1" : "D2")) return "";
  return dish + (isFirst || Contains(code, "D1") ? "D1" : "") +
         (!isFirst || Contains(code, "D2") ? "D2" : "");
}

bool PictureDressing::Fits(const Object& place) const {
  const PicturePlate& plate = *place.Get<PicturePlate>();
  // The plate must be complete and at rest, so a dish that is on the move cannot be changed.
  return plate.readyToServe && plate.IsAtRest() && !DressedCode(plate.productCode).empty();
}

void PictureDressing::Dress(Object& place) {
  PicturePlate& plate = *place.Get<PicturePlate>();
  // The new code is stored first, because the choice of picture below depends on it.
  plate.productCode = DressedCode(plate.productCode);
  const DressingRules& rules = RulesOf(restaurant);
  const std::string_view both =
      plate.productCode.ends_with(kBothDressings) ? rules.duleMainMat[course()] : "";
  // A restaurant without a picture for both falls back to the dressing's own. In restaurant 6,
  // topping 2 makes "CD1D2", which ends like a double dressing, yet takes "HBWC", the second
  // entry.
  plate.AddPart(prodDressID(), Material(both.empty() ? rules.dressMat.at(dressingID - 1) : both));
  if (course() == Course::kStarter) plate.HideDecoration();
  rules.bounce.Play(place);
}

// Part ids follow the cooked food's, which is 2, so topping 3 is part 5.
int Topping::prodDressID() const { return kOneDishBasePart + dressingID; }

// Toppings form two chains from the plain dish: 1 then 2, or 3 then 4. Topping 4 turns "CD3" into
// "CD3D4", while on "C" or "CD1" it is refused. The exact match also keeps a topping from going on
// twice.
std::string Topping::DressedCode(std::string_view code) const {
  constexpr std::array<std::string_view, 4> kGoesOn = {"C", "CD1", "C", "CD3"};
  return code == kGoesOn.at(dressingID - 1) ? fmt::format("{}D{}", code, dressingID) : "";
}

// Unlike other dressings, a topping can be used during the tutorial, provided the tutorial accepts
// this step.
void Topping::OnPress() {
  // No test of `canTap`: a topping is hidden until it is unlocked.
  if (LevelTutorial::Advance({kToppingStep})) checkCorrectDressingPlacement();
}

void DishObjectDressing::OnStart() {
  // Must run before the base version, which uses dressingID to look up the unlock level.
  Init();
  Dressing::OnStart();
}

void DishObjectDressing::Init() {
  const std::string& name = object().name();
  // Everything from the first digit on is parsed as the id. A name without a digit makes substr
  // throw, so these objects must be named with their number.
  dressingID = ParseInt(name.substr(name.find_first_of("0123456789"))).value();
}

void DishObjectDressing::LogAdding(std::string_view code) const {
  Log::Info("Adding {} Dressing {}", course() == Course::kMain ? "Main" : "Entree",
            code.ends_with(kBothDressings) ? "D1 and D2" : code.substr(1));
}

bool DishObjectDressing::Fits(const Object& place) const {
  const ServingPlate& plate = *place.Get<ServingPlate>();
  // There is no readiness flag to test here; the code of the dish on the plate decides alone.
  return plate.IsAtRest() && !DressedCode(plate.Code()).empty();
}

void DishObjectDressing::Dress(Object& place) {
  ServingPlate& plate = *place.Get<ServingPlate>();
  // Worked out before the swap, which needs the new code to choose the dish that replaces the
  // present one.
  const std::string code = DressedCode(plate.Code());
  LogAdding(code);
  plate.deliveryItemsContent.push_back(prodDressID());
  Object& dish = SwapDish(place, restaurant, code);
  dish.localPosition = kOnPlate;
  kLargeBounce.Play(dish);
}

}  // namespace zest
