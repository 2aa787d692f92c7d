/*
 * Builds the scrollable map of ground tiles, moving scenery and one building per plot, and enters
 * the buildings in the map's controller and the smoke and sparkles in the effects handler. Places
 * are written in the coordinates of the ground drawing and go through OnIsland before use. The
 * order in which AddIsland adds things matters, since later ones appear in front. Movement comes
 * from looping animator states, whose poses are worked out from a t that runs from 0 to 1.
 */
#include "scenes/map/island.h"

#include <cmath>
#include <numbers>

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/select_world_control.h"
#include "progression/map/world_partical_handler.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

// The size of the drawing and of the scrolled content alike, so places need shifting and flipping
// but no scaling.
constexpr Vec2 kIslandSize{2400, 1500};
constexpr int kTileColumns = 3, kTileRows = 2;
constexpr Vec2 kBuildingSize{290, 262};
constexpr float kBuildingFoot = 105;  // From the centre of its picture down to the ground.
// Just below the nameboard, whose lower edge is at -105 - 38 - 24 = -167.
constexpr float kUnderName = -194;

/// Where each restaurant stands, in unlock order. All places here are those of assets/art/map_ground.svg.
constexpr Vec2 kPlots[] = {{1000, 1180}, {490, 945},   {590, 500}, {1090, 820},
                           {1320, 460},  {1600, 1125}, {1910, 695}};
constexpr Vec2 kChimneys[] = {{521, 290}, {1428, 412}, {502, 220}, {1422, 145}, {1922, 1050}};
constexpr Vec2 kGlitteringWaters[] = {{1000, 1430}, {150, 760}, {2280, 560}, {1650, 610}};
constexpr Vec2 kWindmillHub{1530, 822};

/// Something that floats to and fro.
struct Drifter {
  const char* picture;
  Vec2 at;
  // The farthest it gets from its place to either side, in x and in y; a 0 keeps it level.
  Vec2 reach;
  float seconds;
  float scale = 1;
};

constexpr Drifter kAtSea[] = {
    {"map/trawler", {215, 935}, {0, 3}, 3.1f, 0.9f},
    {"map/sailboat", {620, 1310}, {26, 4}, 11},
    {"map/sailboat", {1500, 1385}, {34, 3}, 14, 0.8f},
    {"map/sailboat", {2300, 780}, {14, 8}, 9, 0.85f},
    {"map/whale", {1980, 1330}, {8, 4}, 5},
    {"map/trawler", {150, 1120}, {30, 4}, 13, 0.75f},
};
constexpr Drifter kInTheAir[] = {
    {"map/balloon", {2080, 270}, {12, 18}, 8},     {"map/gulls", {760, 1370}, {50, 10}, 9},
    {"map/gulls", {210, 720}, {24, 16}, 7},        {"map/cloud", {420, 130}, {70, 0}, 31},
    {"map/cloud", {1330, 90}, {90, 0}, 37, 0.8f},  {"map/cloud", {2260, 1140}, {60, 0}, 29},
    {"map/cloud", {130, 1390}, {60, 0}, 33, 1.1f}, {"map/cloud", {2290, 90}, {50, 0}, 27, 0.9f},
};

/// From the drawing's coordinates (from the top left, y down) to the content's.
Vec2 OnIsland(Vec2 drawn) { return {drawn.x - kIslandSize.x / 2, kIslandSize.y / 2 - drawn.y}; }

void AddGround(Object& content) {
  const Vec2 tile = kIslandSize / Vec2(kTileColumns, kTileRows);
  for (int index = 0; index < kTileColumns * kTileRows; ++index) {
    // Tiles are numbered row by row from the top left, and the integer division gives the row.
    // Tile 4 is in column 1, row 1: its centre is 1200, 1125 in the drawing and 0, -375 on the
    // content.
    const Vec2 centre = (Vec2(index % kTileColumns, index / kTileColumns) + 0.5f) * tile;
    Kit::AddImage(content, fmt::format("map_ground/tile{}", index), OnIsland(centre));
  }
}

void AddDrifter(Object& content, const Drifter& drifter) {
  Object& object =
      Kit::AddImage(content, drifter.picture, OnIsland(drifter.at)).object().Scaled(drifter.scale);
  // The drifter is copied into the pose, which outlasts this call. Height goes through two waves
  // while x goes through one, which draws a figure of eight: at t 0.25 it is at full reach in x
  // and back at 0 in y. Both sines are 0 at either end of t, so the loop has no jump.
  const auto pose = [drifter](Object& self, float t) {
    const float angle = 2 * std::numbers::pi_v<float> * t;
    self.At(OnIsland(drifter.at) + drifter.reach * Vec2(std::sin(angle), std::sin(2 * angle)));
  };
  object.Add<Animator>().AddState("Drift", {.seconds = drifter.seconds, .pose = pose, .loops = true});
}

/// Puffs are children rather than particles, which would stay behind when the map is scrolled.
Object& AddSmoke(Object& content, Vec2 chimney) {
  constexpr int kPuffs = 3;
  Object& smoke = Kit::AddGroup(content, "Smoke", OnIsland(chimney));
  for (int puff = 0; puff < kPuffs; ++puff) Kit::AddImage(smoke, "map/smoke");
  const auto pose = [](Object& self, float t) {
    for (int puff = 0; puff < kPuffs; ++puff) {
      // The puffs share one cycle, a third apart: at t 0.5 their ages are 0.5, 0.83 and 0.17. The
      // opacity reaches 0 at age 1, so the jump back to the chimney is not seen.
      const float age = std::fmod(t + static_cast<float>(puff) / kPuffs, 1.0f);
      self.Child(puff).At(22 * age * age, 48 * age).Scaled(0.25f + 0.7f * age).opacity = 0.85f * (1 - age);
    }
  };
  smoke.Add<Animator>().AddState("Rise", {.seconds = 3, .pose = pose, .loops = true});
  return smoke;
}

void AddScenery(Object& content, WorldParticalHandler& effects) {
  Kit::Spin(Kit::AddImage(content, "map/sails", OnIsland(kWindmillHub)).object(), 9);
  for (const Drifter& drifter : kAtSea) AddDrifter(content, drifter);
  for (const Drifter& drifter : kInTheAir) AddDrifter(content, drifter);
  for (const Vec2 water : kGlitteringWaters) {
    effects.particalobj.emplace_back(Kit::AddSparkles(content, OnIsland(water), {140, 80}));
  }
}

// The state names come from SelectWorldControl, and so does the length of the release. Releasing
// starts at 0.93, where pressing ends, and kOutBack swings a little past 1 before it settles.
void AddPressAnimation(Object& building) {
  constexpr float kPressed = 0.93f;
  const auto scaling = [](float from, float to, Ease ease) {
    return [=](Object& self, float t) { self.Scaled(Lerp(from, to, Eased(ease, t))); };
  };
  building.Add<Animator>()
      .AddState(SelectWorldControl::kRestingState, {0.01f, scaling(1, 1, Ease::kLinear)})
      .AddState(SelectWorldControl::kPressedState, {0.1f, scaling(1, kPressed, Ease::kOut)})
      .AddState(SelectWorldControl::kReleasedState,
                {SelectWorldControl::kReleaseSeconds, scaling(kPressed, 1, Ease::kOutBack)});
}

void AddKeyIndicator(Object& building) {
  Object& indicator = Kit::AddGroup(building, "KeyIndicator", {6, kUnderName}, {144, 58}).Hidden();
  indicator.Add<Image>("ui/pill");
  indicator.Add<Button>();
  Kit::AddLabel(indicator, "", {20, 2}, {84, 40}, Kit::Outlined(26));
  Kit::AddIcon(indicator, "icons/key", {-50, 3}, 62);
}

void AddNextMarker(Object& building, int keysNeeded) {
  // It is 26 taller than the key indicator and so hangs 14 lower, which puts both tops just under
  // the nameboard. The two would cover each other if shown together.
  Object& marker = Kit::AddGroup(building, "NewResIcon", {0, kUnderName - 14}, {132, 84}).Hidden();
  marker.Add<Image>("ui/card-gold");
  Kit::AddLabel(marker, "Opens at", {0, 21}, {110, 26}, Kit::Heading(19));
  Kit::AddAmount(marker, "icons/key", std::to_string(keysNeeded), {-2, -10}, 40);
  Kit::Bob(marker, 3, 1.8f);
}

// The position counts in unlock order and picks the plot; the restaurant's number picks its name
// and pictures.
Object& AddRestaurant(Object& content, int position) {
  const int restaurant = GameData::restaurantUnlockOrder.at(position);
  // A plot marks the ground, so the centre goes 105 above it: 1000, 1180 becomes -200, -430 and
  // then -200, -325.
  const Vec2 at = OnIsland(kPlots[position]) + Vec2(0, kBuildingFoot);
  Object& building = Kit::AddGroup(content, std::to_string(restaurant), at, kBuildingSize);
  building.Add<Image>(fmt::format("map_restaurants/locked{}", restaurant));
  // Keeps the button from scaling by itself, which would compete with the animator's scaling.
  building.Add<Button>().pressedScale = 1;
  building.Add<SelectWorldControl>();
  AddPressAnimation(building);

  AddKeyIndicator(building);
  AddNextMarker(building, FirstLevelAt(position));
  Kit::AddImage(building, "map/pennants", {0, 36 - kBuildingFoot}).object().Hidden();
  Object& board = Kit::AddImage(building, "map/nameboard", {0, -kBuildingFoot - 38}, {262, 48}).object();
  Kit::AddLabel(board, Prefs::GetString(SharedPreferences::restaurantName.at(restaurant)), {0, 1}, {214, 36},
                Kit::Heading(23));
  return building;
}

}  // namespace

Picture RestaurantPicture(int restaurant) { return fmt::format("map_restaurants/open{}", restaurant); }

Island AddIsland(Object& canvas, ResSceneControler& map, WorldParticalHandler& effects) {
  ScrollView& view = ScrollView::AddTo(canvas.AddChild("World").FillParent(), kIslandSize, true, true);
  Object& content = *view.content;
  AddGround(content);
  AddScenery(content, effects);
  // Added between the scenery and the restaurants, so that it darkens the ground and the scenery
  // and leaves the buildings bright.
  Object& dusk = content.AddChild("Dusk").FillParent().Hidden();
  dusk.Add<Shade>(Color::Hex(0x0d1633, 0.5f));

  for (int position = 0; position < std::ssize(kPlots); ++position) {
    // The at() calls add nothing: the unlock order needs an entry for every plot, and the map's
    // two lists must already have one for the restaurant's number.
    const int restaurant = GameData::restaurantUnlockOrder.at(position);
    map.restaurants.at(restaurant) = AddRestaurant(content, position);
    map.activeResImages.at(restaurant) = RestaurantPicture(restaurant);
  }
  // Added after the buildings, so that the smoke rises in front of them.
  for (const Vec2 chimney : kChimneys) effects.particalobj.emplace_back(AddSmoke(content, chimney));
  return {view, dusk};
}

}  // namespace zest
