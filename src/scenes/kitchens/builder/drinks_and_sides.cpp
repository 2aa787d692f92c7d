// Builds the drink machine with its glasses, and the side-order machine with its spots.
#include <algorithm>

#include "data/shared_preferences.h"
#include "engine/io/prefs.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "level/level_controller.h"
#include "scenes/kitchens/builder/kitchen_builder.h"
#include "scenes/kitchens/builder/kitchen_effects.h"
#include "stations/drinks_sides/drink_glass.h"
#include "stations/drinks_sides/side_machine.h"
#include "stations/drinks_sides/side_order.h"

namespace zest {
namespace {

// In this restaurant alone AddGlass gives the holder its "Brew" animator.
constexpr int kTeaRestaurant = 5;
constexpr float kGlassDialScale = 0.72f;
// Bounds UpgradeLevel as well as the list of machine pictures in BuildDrinks. The two must agree,
// because the level is used as an index into that list.
constexpr int kHighestUpgrade = 3;
constexpr Color kInShade = Color::Hex(0x6c6a80, 0.9f);
constexpr float kPartFramesPerSecond = 8, kOwnFramesPerSecond = 8;
// For each of the two events in AddOwnAnimator, so one pass through "Work" throws 2 × 3 = 6
// kernels.
constexpr int kKernelsAPop = 3;
constexpr float kGrillWidth = 1.5f;  // World units.
constexpr float kGrillFlamesASecond = 26;

// With one argument, a picture that does not exist becomes an empty Picture, so the sprite is
// still there but has nothing to draw.
Picture IfDrawn(Picture picture, Picture otherwise = {}) { return picture.Exists() ? picture : otherwise; }

// A key that was never saved counts as level 1, and saved values are forced into 1 to 3: 0 gives 1
// and 7 gives 3. BuildDrinks relies on this, as it subtracts 1 and indexes without a check.
int UpgradeLevel(std::string_view key) { return std::clamp(Prefs::GetInt(key, 1), 1, kHighestUpgrade); }

/// A frame that the sheet lacks repeats the one before.
std::vector<Picture> GlassFrames(const KitchenBuilder& kitchen) {
  std::vector<Picture> frames;
  // The empty glass stands in if even "glass_0" is missing.
  Picture frame = kitchen.Art("glass_empty");
  for (int index = 0; index < DrinkGlass::FillFrames(kitchen.restaurant); ++index) {
    // With four fill frames and no "glass_2", the list becomes 0, 1, 1, 3, full. Its length stays
    // at FillFrames + 1 whatever the sheet lacks.
    frame = IfDrawn(kitchen.Art(fmt::format("glass_{}", index)), frame);
    frames.push_back(frame);
  }
  frames.push_back(kitchen.Art("glass_full"));
  return frames;
}

// Builds a holder with the glass as its child and the flow as the glass's child, so a shudder of
// the holder carries both along. The dial stands apart, under the kitchen's timers, and is
// therefore placed by the layout's coordinates and not relative to the glass.
void AddGlass(KitchenBuilder& kitchen, Vec2 place) {
  // Numbers follow the order of the calls, from "Glass1". The glass must be appended to `glasses`
  // at the end, or the next one would get the same name.
  const std::string name = fmt::format("Glass{}", kitchen.glasses.size() + 1);
  Object& holder = kitchen.Place("Holder", IfDrawn(kitchen.Art("glass_holder")), place, KitchenLayer::kOil);
  ShowPicture(holder, false);
  if (kitchen.restaurant == kTeaRestaurant)
    holder.Add<Animator>().AddState("Brew", Shudder(0.8f)).SetEnabled(false);

  Object& object = holder.AddChild(name).OnLayer(KitchenLayer::kDish).Hidden();
  object.Add<Sprite>(kitchen.Art("glass_empty"));
  // Sized by the full glass, though the sprite starts with the empty one, so the area to tap stays
  // the same while it fills.
  AddTapArea(object, kitchen.Art("glass_full"));
  DrinkGlass& glass = kitchen.Add<DrinkGlass>(object);
  glass.animationSprites = GlassFrames(kitchen);
  glass.drinkTimer = kitchen.AddDial(name + "Timer", place + kitchen.layout.drinks.dial);
  glass.drinkTimer.image->object().Scaled(kGlassDialScale);
  glass.drinkFlow = object.AddChild("Flow").Hidden();
  glass.drinkFlow->Add<Sprite>(IfDrawn(kitchen.Art("drink_flow")));
  kitchen.glasses.emplace_back(object);
}

/// A picture and the frames that follow it, "<name>_2", "<name>_3"…, as far as the sheet draws them.
std::vector<Picture> Frames(const KitchenBuilder& kitchen, std::string_view name) {
  // The first entry is there even if the sheet has no such picture, so the list is never empty and
  // AddPart can test frames[0].
  std::vector<Picture> frames = {kitchen.Art(name)};
  // The first gap ends the search: with "_2", "_3" and "_5" drawn, the result has three pictures
  // and "_5" is left out.
  for (int frame = 2; kitchen.Art(fmt::format("{}_{}", name, frame)).Exists(); ++frame)
    frames.push_back(kitchen.Art(fmt::format("{}_{}", name, frame)));
  return frames;
}

/// The machine's part, its first child, where its kitchen draws one over it. One that is there only while
/// the machine works lets off steam; any other is dimmed with the machine while that is locked.
void AddPart(KitchenBuilder& kitchen, Object& machine, std::vector<Ref<Object>>& dimmed) {
  const std::vector<Picture> frames = Frames(kitchen, "side_machine_on");
  if (!frames[0].Exists()) return;
  const MachineLooks& looks = SideMachineLooks(kitchen.restaurant);
  Object& part = machine.AddChild("Part");
  part.Add<Sprite>(frames[0]);
  if (frames.size() > 1) {
    // Runs from the start unless the looks name kRunPart, in which case it waits to be switched
    // on.
    part.Add<Animator>()
        .AddState("Work", FrameAnimation(frames, kPartFramesPerSecond))
        .SetEnabled(!looks.Uses(LookChange::kRunPart));
  }
  if (!looks.Uses(LookChange::kShowPart)) {
    // The caller passes this list to MakeLocked, which dims its members now and restores them on
    // unlocking.
    dimmed.emplace_back(part);
    return;
  }
  part.Hidden();
  // The steam is switched on here but hangs under the hidden part, so it appears and goes with it.
  if (looks.whileCounting & LookChange::kShowPart)
    AddSteam(part, ToWorld(kitchen.layout.side.work)).SetActive(true);
}

/// Popped corn, which the machine's own animator throws out of its kettle.
Object& AddPopcorn(KitchenBuilder& kitchen, Object& machine) {
  // The style has no rate. Kernels come from the Emit calls that AddOwnAnimator ties to the
  // animation.
  Object& popcorn = AddEmitter(machine, "Popcorn", ToWorld(kitchen.layout.side.work),
                               {.pictures = {kitchen.Art("side_particle")},
                                .life = {0.7f, 0.9f},
                                .area = {0.3f, 0.05f},
                                .direction = {65, 115},
                                .speed = {1, 1.5f},
                                .gravity = {0, -6},
                                .scale = {0.7f, 1},
                                .spin = {-200, 200},
                                .endColor = kWhite,
                                .fadeIn = 0.05f});
  popcorn.SetActive(true);  // It waits for the animator's events, not for being switched on.
  return popcorn;
}

/// The animator that moves the machine's own picture, where its looks run one.
void AddOwnAnimator(KitchenBuilder& kitchen, SideMachine& machine) {
  Animation work = FrameAnimation(Frames(kitchen, "side_machine_work"), kOwnFramesPerSecond);
  // "side_particle" means popcorn here, while AddCookingParticles uses the same name for what
  // drifts up from the machine. Drawing it for a kitchen whose looks include kRun is enough to
  // give its machine popcorn.
  if (kitchen.Art("side_particle").Exists()) {
    Ref<Particles> popcorn = AddPopcorn(kitchen, machine.object()).Get<Particles>();
    popcorn->playsOnEnable = false;
    // The events are added before `work` is moved into the animator. They hold their own copy of
    // the Ref, since the local one is gone by the time they fire.
    for (const float at : {0.0f, 0.5f})
      work.events.push_back({at, [popcorn] { popcorn->Emit(kKernelsAPop); }});
  }
  machine.anim = machine.object().Add<Animator>().AddState("Work", std::move(work));
  machine.anim->SetEnabled(false);
}

/// Flames under the grill, which burn while it works.
void AddFire(KitchenBuilder& kitchen, SideMachine& machine) {
  Object& fire = AddFlames(machine.object(), ToWorld(kitchen.layout.side.work));
  Particles& flames = *fire.Get<Particles>();
  // Must come before SetActive(true) below. The emitter then stands ready without burning until it
  // is played through fireOnPartical.
  flames.playsOnEnable = false;
  // AddFlames gives 14 flames a second over a width of 1. Here it is 26 over 1.5, about 17 for
  // each unit, so the wider fire does not look thinner.
  flames.style.area.x = kGrillWidth;
  flames.style.rate = kGrillFlamesASecond;
  fire.SetActive(true);
  machine.fireOnPartical = flames;
}

/// What rises from the machine while it works: frost, or the steam of hot oil.
Object& AddCookingParticles(KitchenBuilder& kitchen, Object& machine) {
  // Stays hidden as AddEmitter leaves it, unlike the popcorn and the fire, and is shown through
  // CookingPartical.
  return AddEmitter(machine, "Cooking", ToWorld(kitchen.layout.side.work),
                    {.pictures = {kitchen.Art("side_particle")},
                     .rate = 9,
                     .life = {0.8f, 1.2f},
                     .area = {1.6f, 0.15f},
                     .speed = {0.2f, 0.45f},
                     .scale = {0.6f, 1},
                     .endScale = 1.4f,
                     .spin = {-40, 40},
                     .fadeIn = 0.25f});
}

/// Builds what the restaurant's machine shows its work with, as its looks ask.
void AddWorkingLooks(KitchenBuilder& kitchen, SideMachine& machine) {
  // The looks are independent flags, so one machine may get several of these.
  const MachineLooks& looks = SideMachineLooks(kitchen.restaurant);
  if (looks.Uses(LookChange::kRun)) AddOwnAnimator(kitchen, machine);
  if (looks.Uses(LookChange::kLightFire)) AddFire(kitchen, machine);
  if (looks.Uses(LookChange::kShowParticles))
    machine.CookingPartical = AddCookingParticles(kitchen, machine.object());
  if (looks.Uses(LookChange::kCookingSprite)) machine.cookingSprite = kitchen.Art("side_machine_cooking");
}

// The template is run during play, when the KitchenBuilder, a local of BuildKitchen, no longer
// exists. The lambda therefore copies the picture and the restaurant's number and calls AddStation
// directly instead of going through `kitchen`.
Template Portion(const KitchenBuilder& kitchen) {
  const int restaurant = kitchen.restaurant;
  // A side that needs glaze starts plain; the pot from AddGlaze holds the "side_ready" look.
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
    // Placed with an empty picture, which makes DressSpots draw an "EmptySpot" for it.
    Object& spot = kitchen.Place(fmt::format("Side{}", machine.sideOrderPlacements.size() + 1), {}, place);
    spot.Add<SideOrderPlacementHandler>();
    machine.sideOrderPlacements.emplace_back(spot);
    // Without a cover in the sheet, Cover and lolly stay empty. With one, they run parallel to
    // sideOrderPlacements, index for index.
    if (!kitchen.Art("side_cover").Exists()) continue;
    Object& lid = kitchen.Place("Cover", kitchen.Art("side_cover"), place, KitchenLayer::kFood);
    machine.Cover.emplace_back(lid);
    machine.lolly.emplace_back(
        kitchen.Place("Mould", kitchen.Art("side_mould"), place, KitchenLayer::kFood).Hidden());
    // The mould is left out of the list, as it starts hidden.
    dimmed.emplace_back(lid);
  }
  return machine;
}

SideMachine& AddFixedSpotMachine(KitchenBuilder& kitchen, Object& object) {
  FixedSpotMachine& machine = kitchen.Add<FixedSpotMachine>(object);
  // An empty Picture here tells DressSpots to draw the spot separately.
  const Picture empty = HidesEmptySideSpots(kitchen.restaurant) ? Picture() : kitchen.Art("side_empty");
  for (const Vec2 place : kitchen.layout.side.spots) {
    const std::string name = fmt::format("Side{}", machine.sideOrderPlacements.size() + 1);
    Object& spot = kitchen.Place(name, empty, place, KitchenLayer::kDish);
    spot.Get<Sprite>()->color.a = kLockedAlpha;
    // Measured by the finished side, because the spot's own picture may be empty and have no size.
    AddTapArea(spot, kitchen.Art("side_ready"));
    kitchen.Add<SideOrderSpot>(spot);
    machine.sideOrderPlacements.emplace_back(spot);
  }
  return machine;
}

/// Draws the empty spots where those have no picture of their own, and dims the ones that no upgrade has
/// opened.
void DressSpots(KitchenBuilder& kitchen, SideMachine& machine, std::vector<Ref<Object>>& dimmed) {
  // Between 1 and 3. With 2 usable and three spots, index 2 is the one dimmed below.
  const int usable = UpgradeLevel(SharedPreferences::NewSideOrderMaxCounts[kitchen.restaurant][0]);
  for (int index = 0; index < std::ssize(machine.sideOrderPlacements); ++index) {
    Ref<Object> look = machine.sideOrderPlacements[index];
    if (!look->Get<Sprite>()->picture) {
      // The look becomes a child of the machine, so it needs the distance from it. A machine at
      // (400, 300) and a spot at (460, 340) give (60, -40) pixels before scaling, as ToWorld turns
      // y over.
      const Vec2 offset = ToWorld(kitchen.layout.side.spots[index] - kitchen.layout.side.machine);
      look = machine.object().AddChild("EmptySpot").At(offset).OnLayer(KitchenLayer::kOil);
      look->Add<Sprite>(IfDrawn(kitchen.Art("side_empty")));
      dimmed.push_back(look);
    }
    // Has to happen before MakeLocked multiplies the opacity of `dimmed`. A look in that list then
    // carries kLockedAlpha twice, and unlocking the machine takes off one of them, leaving the
    // spot dim. In the other order this assignment would swallow the first factor, and the
    // division would make an unopened spot look open.
    if (index >= usable) look->opacity = kLockedAlpha;
  }
}

void AddGlaze(KitchenBuilder& kitchen, Vec2 place, const SideMachine& machine) {
  Object& pot = kitchen.Place("Glaze", kitchen.Art("side_glaze"), place);
  AddTapArea(pot, kitchen.Art("side_glaze"));
  // The pot has a lock of its own and opens independently of the machine.
  MakeLocked(pot);
  auto& glaze = pot.Add<SideOrderToppingHandler_8>();
  // Taken from the finished machine, so the spots must have been built before.
  glaze.placements = machine.sideOrderPlacements;
  glaze.SideWithTopping = kitchen.Art("side_ready");
}

}  // namespace

void BuildDrinks(KitchenBuilder& kitchen) {
  std::vector<Picture> looks = {kitchen.Art("drink_machine")};
  for (int level = 2; level <= kHighestUpgrade; ++level) {
    // Falls back to the level below: with "drink_machine_2" missing and "_3" drawn, level 2 looks
    // like level 1.
    looks.push_back(IfDrawn(kitchen.Art(fmt::format("drink_machine_{}", level)), looks.back()));
  }
  const int level = UpgradeLevel(SharedPreferences::drinksMaxCounts[kitchen.restaurant][0]);
  kitchen.drinkMachine = kitchen.Place("DrinkMachine", looks[level - 1], kitchen.layout.drinks.machine);
  for (const Vec2 place : kitchen.layout.drinks.glasses) AddGlass(kitchen, place);
  kitchen.controller.drinksDispenser = kitchen.drinkMachine;
  kitchen.controller.drinksDispenserUpgrades = looks;
  // Handed over after the loop above has added the last glass.
  kitchen.controller.drinksInfo = kitchen.glasses;
}

// The order of the steps matters. Spots and part fill `dimmed` before MakeLocked reads it, and the
// part is added before the empty spots, the padlock and the working looks so that it can be the
// machine's first child.
void BuildSideOrders(KitchenBuilder& kitchen) {
  const SideLayout& layout = kitchen.layout.side;
  Object& object = kitchen.Place("SideMachine", kitchen.Art("side_machine"), layout.machine);
  AddTapArea(object, kitchen.Art("side_machine"));
  std::vector<Ref<Object>> dimmed;
  SideMachine& machine = HasDishObjects(kitchen.restaurant) ? AddPortionMachine(kitchen, object, dimmed)
                                                            : AddFixedSpotMachine(kitchen, object);
  AddPart(kitchen, object, dimmed);
  machine.TimerImage = kitchen.AddDial("SideTimer", layout.machine + layout.dial);
  DressSpots(kitchen, machine, dimmed);
  // It stands across the counter's edge, which must not show through it while it is locked.
  Object& backing =
      MakeLocked(object, dimmed).AddChild("Backing").At(0, 0, 0.01f).OnLayer(KitchenLayer::kFurniture);
  // MakeLocked returns the padlock, not the machine, so the backing is the padlock's child and
  // disappears with it on unlocking.
  backing.Add<Sprite>(kitchen.Art("side_machine")).color = kInShade;
  // After the padlock's hop, which stays the machine's first animator.
  AddWorkingLooks(kitchen, machine);
  if (layout.glaze) AddGlaze(kitchen, *layout.glaze, machine);
  kitchen.sideMachine = object;
}

}  // namespace zest
