/*
 * Holds what the stations share: names of art and dishes, small changes to an object's look, and
 * the counters for limits, trash and burnt food. Dish names carry data: SwapDish creates a dish by
 * its code, and CodeOfDish and KindOfItem read code and kind back from the object's name. Renaming
 * such objects therefore breaks these readers.
 */
#include "stations/common/station.h"

#include <array>

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "data/text.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/templates.h"
#include "level/level_controller.h"
#include "stations/common/materials.h"
#include "stations/main/burn_warning.h"

namespace zest {

void Bounce::Play(Object& object) const {
  // A default Bounce has amount 0 and leaves the object still.
  if (amount > 0) PunchScale(object, {amount, amount, 0}, seconds);
}

std::string_view KitchenSheet(int restaurant) {
  static constexpr std::array<std::string_view, 9> kSheets = {
      "kitchen_dumplings", "kitchen_fish",    "kitchen_fastfood", "kitchen_pizza", "kitchen_bistro",
      "kitchen_indian",    "kitchen_nuggets", "kitchen_icecream", "kitchen_donut"};
  // The restaurant number is the index, from 0 to 8, so the order of the names matters; a number
  // outside that range throws.
  return kSheets.at(restaurant);
}

Picture KitchenPicture(int restaurant, std::string_view name) {
  return fmt::format("{}/{}", KitchenSheet(restaurant), name);
}

std::string DishTemplatePath(int restaurant, std::string_view code) {
  return ResourcePath(restaurant, fmt::format("Ingredients/{}", code));
}

Object& SwapDish(Object& plate, int restaurant, std::string_view code) {
  // The old dish is removed at once, so that it does not lie beside the new one. Just the first
  // child goes.
  if (plate.ChildCount() > 0) plate.Child(0).DestroyNow();
  return Instantiate(DishTemplatePath(restaurant, code), plate);
}

// A name without "(" is returned whole, since find then gives npos and substr runs to the end.
std::string CodeOfDish(const Object& dish) { return dish.name().substr(0, dish.name().find('(')); }

int KindOfItem(const Object& item) {
  constexpr std::size_t kPrefixLength = std::string_view("3_1-").size();
  // "3_1-3(copy)" becomes "3_1-3", then "3", then 3. "Dish3(copy)" works too, as "Dish" is also
  // four characters long. Fewer than four before the "(" would make substr throw; an unreadable
  // rest gives 0, which is no kind.
  return ParseInt(CodeOfDish(item).substr(kPrefixLength)).value_or(0);
}

void ShowUnlocked(Object& object) {
  // Just the opacity changes; the tint stays.
  if (Sprite* look = object.Get<Sprite>()) look->color.a = 1;
}

void ShowPicture(Object& object, bool shown) {
  if (Sprite* look = object.Get<Sprite>()) look->SetEnabled(shown);
}

void Animate(Object& object, bool running) {
  if (Animator* animator = object.Get<Animator>()) animator->SetEnabled(running);
}

void Trace(std::string_view line) {
  if (!line.empty()) Log::Info(line);
}

// Kinds count from 1 and the limits from 0: kind 3 frees a place in entry 2.
void GiveBackLimit(int factoryID) { MainGameController::mainIngredientsInfo.at(factoryID - 1).GiveBack(); }

void CountTrashedDish() {
  Prefs::Add(SharedPreferences::TrashedDishes);
  Prefs::Add(SharedPreferences::AC_trashDishes);
}

void ReportBurntDish(const std::string& stationName) {
  Prefs::Add(SharedPreferences::BurnedDishes);
  Prefs::Add(SharedPreferences::AC_DishsBurn);
  Prefs::Add(SharedPreferences::C_BurnDishes);
  // The counters have gone up by now, so a scene without "Targets" loses the warning but not the
  // count.
  const Object* targets = FindByName("Targets");
  if (ShowBurnMsg* warning = targets ? targets->Get<ShowBurnMsg>() : nullptr)
    warning->ShowMessage(stationName);
}

Picture Station::Material(std::string_view name) const { return LoadMaterial(restaurant, name); }

void Station::PlaySfx(Sound name) const { PlaySound(name, object()); }

void Station::StopSfx() const { StopSound(object()); }

}  // namespace zest
