/*
 * Reveals newly unlocked items a short while after the scene starts, each with an animation and a
 * burst of particles. `OnStart` picks one of two routines, because the restaurant with a single
 * dish numbers its dressings differently and hides the locked ones first. Each routine claims an
 * item through `ClaimReveal`, which records it in preferences, and passes the answer to `Reveal`.
 */
#include "stations/main/new_item_reveal.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/scene/scenes.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "stations/drinks_sides/side_machine.h"
#include "stations/main/assembly.h"
#include "stations/main/dressing.h"

namespace zest {
namespace {

constexpr float kRevealDelay = 2;
constexpr int kRevealedDressings = 3;
constexpr float kBurstDepth = -3;
constexpr Vec3 kBurstAngles{270, 180, 0};

}  // namespace

void EnableDressingIngredient::OnCreate() {
  restaurant = ResSceneControler::resID;
  level = NewLevelPopup::resLevel;
}

void EnableDressingIngredient::OnStart() {
  if (restaurant == kOneDishRestaurant) {
    Log::Info("res 6");
    HideLockedItems();
    Start(CheckItems());
  } else {
    Log::Info("other res");
    Start(CheckItemsForOtherRes());
  }
}

void EnableDressingIngredient::HideLockedItems() {
  for (int index = 1; index <= kRevealedDressings; ++index) {
    // The list counts from 0 and dressing ids from 1, so index 1 is dressing 2.
    if (level < Dressing::UnlockLevel(restaurant, index + 1)) SetActive(dressings.at(index), false);
  }
  if (level < SideOrderUnlockLevel(restaurant)) SetActive(sideOrder, false);
}

Routine EnableDressingIngredient::CheckItems() {
  co_await Seconds(kRevealDelay);
  // The first topping is there from the start, so the flags count from the second.
  for (int flag = 0; flag < kRevealedDressings; ++flag) {
    // The second topping has list index 1 but flag 0, and it alone gets the three bursts.
    Reveal(dressings.at(flag + 1), ClaimDressing(flag + 1, flag), flag == 0);
  }
  Reveal(sideOrder, ClaimSideOrder());
}

Routine EnableDressingIngredient::CheckItemsForOtherRes() {
  co_await Seconds(kRevealDelay);
  for (int index = 0; index < kRevealedDressings; ++index) {
    const bool isNew = ClaimDressing(index, index);
    if (!isNew) Log::Info("its disabled her");
    Reveal(dressings.at(index), isNew);
  }
  // Claimed once for both bins: a second claim would find the flag set and leave the second bin
  // unrevealed.
  const bool isStarterNew =
      ClaimReveal(GameData::aptzrUnlkLvl, SharedPreferences::EnabledIngrediantsOnRestaurant[restaurant]);
  for (const int factoryID : {kStarterPart, kRawStarter}) Reveal(ingridents.at(factoryID - 1), isStarterNew);
  Reveal(sideOrder, ClaimSideOrder());
}

// Asking has a side effect: a true answer sets the flag, so the same key gives false from then on.
// A level beyond the unlock level still counts if the item was never shown.
bool EnableDressingIngredient::ClaimReveal(int unlockLevel, std::string_view doneKey) const {
  if (level < unlockLevel || Prefs::Flag(doneKey)) return false;
  Prefs::SetFlag(doneKey, true);
  return true;
}

bool EnableDressingIngredient::ClaimDressing(int index, int flag) const {
  return ClaimReveal(Dressing::UnlockLevel(restaurant, index + 1),
                     SharedPreferences::EnabledItemsOnRestaurant[restaurant][flag]);
}

bool EnableDressingIngredient::ClaimSideOrder() const {
  // The machine is tested first, so a missing one does not use up its flag.
  return sideOrder && ClaimReveal(SideOrderUnlockLevel(restaurant),
                                  SharedPreferences::EnabledSideOrdersOnRestaurant[restaurant]);
}

void EnableDressingIngredient::Reveal(Ref<Object> item, bool isNew, bool triple) {
  if (!item) return;
  // Items that are not new are animated too, with `isNew` false; only the rest is skipped.
  Animate(*item, isNew);
  if (!isNew) return;
  item->SetActive(true);
  Start(ShowParticles(item->Position(), triple));
}

// The position is passed by value because the routine outlives the call. The pauses add up: bursts
// come after 0.5, 1.2 and 1.4 seconds, or only the first if not `triple`.
Routine EnableDressingIngredient::ShowParticles(Vec3 position, bool triple) {
  static constexpr float kPauses[] = {0.5f, 0.7f, 0.2f};
  for (const float pause : kPauses) {
    co_await Seconds(pause);
    Object& burst = Instantiate(mParticles, Scenes::Root());
    burst.At(position.x, position.y, kBurstDepth).localAngles = kBurstAngles;
    if (!triple) break;
  }
}

}  // namespace zest
