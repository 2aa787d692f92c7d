// Builds the drink machine with its glasses, and the side-order machine with its spots.
#include <algorithm>

#include "data/shared_preferences.h"
#include "engine/io/prefs.h"
#include "level/level_controller.h"
#include "scenes/kitchens/builder/kitchen_builder.h"
#include "scenes/kitchens/builder/kitchen_effects.h"
#include "stations/drinks_sides/drink_glass.h"
#include "stations/drinks_sides/side_machine.h"
#include "stations/drinks_sides/side_order.h"
#include "stations/main/pizza/pizza_dishes.h"

namespace zest {
namespace {

constexpr int kTeaRestaurant = 5;
constexpr float kGlassDialScale = 0.72f;
constexpr int kHighestUpgrade = 3;
constexpr Color kInShade = Color::Hex(0x6c6a80, 0.9f);

Picture IfDrawn(Picture picture, Picture otherwise = {}) { return picture.Exists() ? picture : otherwise; }

int UpgradeLevel(std::string_view key) { return std::clamp(Prefs::GetInt(key, 1), 1, kHighestUpgrade); }

/// A frame that the sheet lacks repeats the one before.
std::vector<Picture> GlassFrames(const KitchenBuilder& kitchen) {
  std::vector<Picture> frames;
  Picture frame = kitchen.Art("glass_empty");
  for (int index = 0; index < DrinkGlass::FillFrames(kitchen.restaurant); ++index) {
    frame = IfDrawn(kitchen.Art(fmt::format("glass_{}", index)), frame);
    frames.push_back(frame);
  }
  frames.push_back(kitchen.Art("glass_full"));
  return frames;
}

void AddGlass(KitchenBuilder& kitchen, Vec2 place) {
  const std::string name = fmt::format("Glass{}", kitchen.glasses.size() + 1);
  Object& holder = kitchen.Place("Holder", IfDrawn(kitchen.Art("glass_holder")), place, KitchenLayer::kOil);
  ShowPicture(holder, false);
  if (kitchen.restaurant == kTeaRestaurant)
    holder.Add<Animator>().AddState("Brew", Shudder(0.8f)).SetEnabled(false);

  Object& object = holder.AddChild(name).OnLayer(KitchenLayer::kDish).Hidden();
  object.Add<Sprite>(kitchen.Art("glass_empty"));
  AddTapArea(object, kitchen.Art("glass_full"));
  DrinkGlass& glass = kitchen.Add<DrinkGlass>(object);
  glass.animationSprites = GlassFrames(kitchen);
  glass.drinkTimer = kitchen.AddDial(name + "Timer", place + kitchen.layout.drinks.dial);
  glass.drinkTimer.image->object().Scaled(kGlassDialScale);
  glass.drinkFlow = object.AddChild("Flow").Hidden();
  glass.drinkFlow->Add<Sprite>(IfDrawn(kitchen.Art("drink_flow")));
  kitchen.glasses.emplace_back(object);
}

Object& AddWorkingLook(KitchenBuilder& kitchen, Object& machine) {
  Object& working = machine.AddChild("Working").Hidden();
  working.Add<Sprite>(IfDrawn(kitchen.Art("side_machine_on")));
  working.Add<Animator>().AddState("Work", Shudder(0.7f));
  AddSteam(working, {0, 0.4f}).SetActive(true);
  if (kitchen.restaurant == Pizza::kRestaurant) AddFlames(working, {0, -0.4f}).SetActive(true);
  return working;
}

Template Portion(const KitchenBuilder& kitchen) {
  const int restaurant = kitchen.restaurant;
  const Picture look = kitchen.Art(SideNeedsGlaze(restaurant) ? "side_plain" : "side_ready");
  return {"Portion", [=](Object& portion) {
            portion.OnLayer(KitchenLayer::kDish).Add<Sprite>(look);
            AddTapArea(portion, look);
            AddStation<SidePortion>(portion, restaurant);
          }};
}

/// `dimmed` collects what looks locked for as long as the machine does.
SideMachine& AddPortionMachine(KitchenBuilder& kitchen, Object& object, std::vector<Ref<Object>>& dimmed) {
  PortionMachine& machine = kitchen.Add<PortionMachine>(object);
  machine.sideOrderPrefab = Portion(kitchen);
  for (const Vec2 place : kitchen.layout.side.spots) {
    Object& spot = kitchen.Place(fmt::format("Side{}", machine.sideOrderPlacements.size() + 1), {}, place);
    spot.Add<SideOrderPlacementHandler>();
    machine.sideOrderPlacements.emplace_back(spot);
    if (!kitchen.Art("side_cover").Exists()) continue;
    Object& lid = kitchen.Place("Cover", kitchen.Art("side_cover"), place, KitchenLayer::kFood);
    machine.Cover.emplace_back(lid);
    machine.lolly.emplace_back(
        kitchen.Place("Mould", kitchen.Art("side_mould"), place, KitchenLayer::kFood).Hidden());
    dimmed.emplace_back(lid);
  }
  return machine;
}

SideMachine& AddFixedSpotMachine(KitchenBuilder& kitchen, Object& object) {
  FixedSpotMachine& machine = kitchen.Add<FixedSpotMachine>(object);
  const Picture empty = HidesEmptySideSpots(kitchen.restaurant) ? Picture() : kitchen.Art("side_empty");
  for (const Vec2 place : kitchen.layout.side.spots) {
    const std::string name = fmt::format("Side{}", machine.sideOrderPlacements.size() + 1);
    Object& spot = kitchen.Place(name, empty, place, KitchenLayer::kDish);
    spot.Get<Sprite>()->color.a = kLockedAlpha;
    AddTapArea(spot, kitchen.Art("side_ready"));
    kitchen.Add<SideOrderSpot>(spot);
    machine.sideOrderPlacements.emplace_back(spot);
  }
  return machine;
}

/// Draws the empty spots where those have no picture of their own, and dims the ones that no upgrade has
/// opened.
void DressSpots(KitchenBuilder& kitchen, SideMachine& machine, std::vector<Ref<Object>>& dimmed) {
  const int usable = UpgradeLevel(SharedPreferences::NewSideOrderMaxCounts[kitchen.restaurant][0]);
  for (int index = 0; index < std::ssize(machine.sideOrderPlacements); ++index) {
    Ref<Object> look = machine.sideOrderPlacements[index];
    if (!look->Get<Sprite>()->picture) {
      const Vec2 offset = ToWorld(kitchen.layout.side.spots[index] - kitchen.layout.side.machine);
      look = machine.object().AddChild("EmptySpot").At(offset).OnLayer(KitchenLayer::kOil);
      look->Add<Sprite>(IfDrawn(kitchen.Art("side_empty")));
      dimmed.push_back(look);
    }
    if (index >= usable) look->opacity = kLockedAlpha;
  }
}

void AddGlaze(KitchenBuilder& kitchen, Vec2 place, const SideMachine& machine) {
  Object& pot = kitchen.Place("Glaze", kitchen.Art("side_glaze"), place);
  AddTapArea(pot, kitchen.Art("side_glaze"));
  MakeLocked(pot);
  auto& glaze = pot.Add<SideOrderToppingHandler_8>();
  glaze.placements = machine.sideOrderPlacements;
  glaze.SideWithTopping = kitchen.Art("side_ready");
}

}  // namespace

void BuildDrinks(KitchenBuilder& kitchen) {
  std::vector<Picture> looks = {kitchen.Art("drink_machine")};
  for (int level = 2; level <= kHighestUpgrade; ++level) {
    looks.push_back(IfDrawn(kitchen.Art(fmt::format("drink_machine_{}", level)), looks.back()));
  }
  const int level = UpgradeLevel(SharedPreferences::drinksMaxCounts[kitchen.restaurant][0]);
  kitchen.drinkMachine = kitchen.Place("DrinkMachine", looks[level - 1], kitchen.layout.drinks.machine);
  for (const Vec2 place : kitchen.layout.drinks.glasses) AddGlass(kitchen, place);
  kitchen.controller.drinksDispenser = kitchen.drinkMachine;
  kitchen.controller.drinksDispenserUpgrades = looks;
  kitchen.controller.drinksInfo = kitchen.glasses;
}

void BuildSideOrders(KitchenBuilder& kitchen) {
  const SideLayout& layout = kitchen.layout.side;
  Object& object = kitchen.Place("SideMachine", kitchen.Art("side_machine"), layout.machine);
  AddTapArea(object, kitchen.Art("side_machine"));
  std::vector<Ref<Object>> dimmed;
  SideMachine& machine = HasDishObjects(kitchen.restaurant) ? AddPortionMachine(kitchen, object, dimmed)
                                                            : AddFixedSpotMachine(kitchen, object);
  machine.CookingPartical = AddWorkingLook(kitchen, object);
  machine.TimerImage = kitchen.AddDial("SideTimer", layout.machine + layout.dial);
  DressSpots(kitchen, machine, dimmed);
  // It stands across the counter's edge, which must not show through it while it is locked.
  Object& backing =
      MakeLocked(object, dimmed).AddChild("Backing").At(0, 0, 0.01f).OnLayer(KitchenLayer::kFurniture);
  backing.Add<Sprite>(kitchen.Art("side_machine")).color = kInShade;
  if (layout.glaze) AddGlaze(kitchen, *layout.glaze, machine);
  kitchen.sideMachine = object;
}

}  // namespace zest
