/*
 * Builds the window that lists the levels of the chosen restaurant. BuildLevelList adds a
 * NewLevelPopup to the root and fills its fields with the title, the list, the row template and
 * the plate pictures. The rows are not built here: BuildRow is handed over as a function, for the
 * list to call. AddSideColumn builds the left side and returns the icon on the key bar, which
 * AddKeyFlight then takes as the end of a key's flight.
 */
#include "scenes/map/level_list.h"

#include <cmath>
#include <numbers>

#include "data/shared_preferences.h"
#include "progression/keys/medal_animator.h"
#include "progression/levels/level_button_config.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/show_particles_on_levels.h"
#include "scenes/kit/kit.h"
#include "scenes/map/island.h"

namespace zest {
namespace {

constexpr Vec2 kWindowSize{1060, 640};
constexpr Vec2 kListSize{590, 520};
// Given both to the list and to each row, so the two stay in step. In a list 520 high, a little
// over three rows show at once.
constexpr float kRowHeight = 166;

/// Shows the building of the restaurant whose levels are listed.
class ChosenRestaurant : public Component {
  // Read on each enabling and not once while building, since resID is static and may have changed
  // since the window was last open.
  void OnEnable() override { object().Get<Image>()->picture = RestaurantPicture(ResSceneControler::resID); }
};

// Builds the glow, rays and sparkle behind a plate. The sparkle image starts with frame 0, and
// Particles gets the names map/sparkle0 to map/sparkle5, so kSparkleFrames must match the pictures
// that exist.
Image& AddHighlight(Object& content) {
  Image& glow = Kit::AddIcon(content, "ui/glow", {0, 0}, 190);
  glow.color = Kit::kGold;
  Kit::AddRays(glow.object(), {0, 0}, 200);
  auto& sparkle = Kit::AddImage(glow.object(), "map/sparkle0").object().Add<ShowParticlesOnLevels>();
  constexpr int kSparkleFrames = 6;
  for (int frame = 0; frame < kSparkleFrames; ++frame) {
    sparkle.Particles.emplace_back(fmt::format("map/sparkle{}", frame));
  }
  return glow;
}

// The stars are added from left to right, so their order as children is also their order on the
// plate. The middle one stands 11 higher.
Object& AddStars(Object& plate) {
  constexpr Vec2 kPlaces[] = {{-36, 46}, {0, 57}, {36, 46}};
  Object& stars = Kit::AddGroup(plate, "Stars");
  for (const Vec2 place : kPlaces) Kit::AddIcon(stars, "icons/star", place, 44);
  return stars;
}

// Builds one plate and records its changeable parts in a LevelButtonConfig. The highlight is added
// before the plate so that it lies behind it. The key and the tick share nearly the same corner,
// so the tick starts hidden. Slots are 140 wide at a pitch of 176, which leaves 36 between them.
void AddLevelButton(Object& row, int column) {
  constexpr float kPitch = 176;
  Object& slot =
      Kit::AddGroup(row, "Level", {Kit::InRow(column, NewLevelPopup::kLevelsInRow, kPitch), 0}, {140, 140});
  auto& config = slot.Add<LevelButtonConfig>();
  config.levelBtn = slot.Add<Button>();

  Object& content = Kit::AddGroup(slot, "Content");
  config.selectedBgImage = AddHighlight(content);
  config.IconBg = Kit::AddImage(content, "map/level_open");
  Object& plate = config.IconBg->object();
  config.levelNumber = Kit::AddLabel(plate, "", {0, 4}, {66, 56}, Kit::Heading(42));
  config.StarsHolder = AddStars(plate);
  config.medalIcon = Kit::AddIcon(plate, "icons/key", {50, -32}, 50).object();
  config.tickIcon = Kit::AddIcon(plate, "icons/tick", {48, -32}, 42).object().Hidden();
}

// Serves as the template of a list row, so it must depend on nothing but the row it is given. The
// shelf at -78 lies 5 above the row's lower edge, which is at -83.
void BuildRow(Object& row) {
  row.Sized(kListSize.x, kRowHeight).Anchored(Anchor::kTop);
  for (int column = 0; column < NewLevelPopup::kLevelsInRow; ++column) AddLevelButton(row, column);
  Kit::AddImage(row, "map/shelf", {0, -78});
}

/// The first upgrade is the tutorial's to give, so the kitchen is offered from the moment that lesson ends.
/// Without its button the column stands lower, to stay in the middle.
class KitchenOffer : public Component {
 public:
  explicit KitchenOffer(Object& button) : button(button) {}

 private:
  // Without the kitchen button the column's lower end rises from -278 to -202, that is by 76.
  // Moving the column down by 36, about half of that, keeps it near the middle.
  static constexpr Vec2 kPlace{-310, 0}, kPlaceWithoutKitchen{-310, -36};

  // Enabling applies the flag at once, and the check on each frame catches a lesson that ends
  // while the window is open. The component sits on the column, not on the button that it switches
  // off.
  void OnEnable() override { Show(); }
  void OnFrame() override { Show(); }
  void Show() {
    const bool offered = Prefs::Flag(SharedPreferences::isUpgradeTutCompleted);
    button->SetActive(offered);
    object().At(offered ? kPlace : kPlaceWithoutKitchen);
  }

  Ref<Object> button;
};

/// Returns the key on the bar, where a flying key lands.
Object& AddSideColumn(Object& window, NewLevelPopup& list, ResSceneControler& map) {
  Object& column = Kit::AddGroup(window, "Side");
  Object& view = Kit::AddImage(column, "map/preview", {0, 92}).object();
  Kit::AddImage(view, {}, {0, -2}, {266, 240}).object().Add<ChosenRestaurant>();

  // Despite its name, findBtnTxt is the count on the key bar, not the caption of the button below
  // it.
  list.findBtnTxt = Kit::AddCounter(column, "KeyBar", "icons/key", {6, -98}, 220);
  Kit::AddButton(column, "FindKeyBtn",
                 {.text = "Find Key", .tint = Kit::Tint::kBlue, .at = {0, -166}, .size = {270, 72}},
                 Call(list, &NewLevelPopup::FindBtnPressed));
  Button& kitchen = Kit::AddButton(column, "KitchenBtn",
                                   {"Kitchen", "icons/upgrade", Kit::Tint::kOrange, {0, -242}, {270, 72}},
                                   Call(map, &ResSceneControler::KitchenUpgradesClicked));
  column.Add<KitchenOffer>(kitchen.object());
  return *Kit::Holder(*list.findBtnTxt).FindChild("Icon");
}

// Sets up the key that flies to the destination. The flying icon is as wide as the destination, so
// it fits on landing, and it stays hidden until a flight begins.
void AddKeyFlight(Object& root, Object& window, Object& destination) {
  auto& flight = root.Add<MedalAnimator>();
  flight.medalImg = Kit::AddIcon(window, "icons/key", {0, 0}, destination.size.x).object().Hidden();
  flight.medalImg->SetName("FlyingKey");
  Kit::AddGlintTrail(*flight.medalImg);
  flight.finalPos = destination;
  flight.lerpTime = 0.8f;
  flight.offset = {0, 1.4f, 0};
  // Half a sine wave: 0 at t = 0, 1 at t = 0.5 and 0 again at t = 1, so a sideways or upward
  // offset scaled by it vanishes at both ends of the path.
  flight.animCurv = [](float t) { return std::sin(std::numbers::pi_v<float> * t); };
  flight.sizeCurv = [](float t) { return Eased(Ease::kOutExpo, t); };
}

}  // namespace

void BuildLevelList(Object& root, ResSceneControler& map) {
  auto& list = root.Add<NewLevelPopup>();
  Object& window = Kit::AddPopup(list, {.title = "The Restaurant's Name",
                                        .size = kWindowSize,
                                        .onClose = Call(list, &NewLevelPopup::CloseThisPopup),
                                        .at = {0, -18}});
  list.restuName = Kit::Title(window);
  list.scrollerView = Kit::AddList(window, {180, -20}, kListSize, Kit::Direction::kDown, 0, kRowHeight);
  list.levelSlabBarPref = {"Slab", BuildRow};
  list.levelStateIcons = {"map/level_locked", "map/level_open", "map/level_current"};
  // The side column is built first, as an argument of this call, so the flying key becomes a later
  // child of the window and is drawn over the column.
  AddKeyFlight(root, window, AddSideColumn(window, list, map));
}

}  // namespace zest
