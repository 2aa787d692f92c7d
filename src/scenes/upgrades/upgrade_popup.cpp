/*
 * Builds the popup in which the player upgrades a kitchen, out of Kit parts. BuildUpgradePopup
 * makes the window and its KitchenUpgradeItems panel, sets the panel's picture settings, and then
 * adds the cupboard, the chef and the details. Each card stores its face, highlight, picture and
 * star marks in the panel's Items, so the panel can reach them later by item number.
 * AddUpgradePopup takes that template for the map, and adds a back button and a tutorial step to
 * the first card.
 */
#include "scenes/upgrades/upgrade_popup.h"

#include "engine/motion/animator.h"
#include "level/display/balance_counters.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"
#include "progression/upgrades/kitchen_upgrade.h"
#include "progression/upgrades/kitchen_upgrade_items.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchens/builder/kitchen_builder.h"
#include "scenes/map/map_frame.h"
#include "scenes/upgrades/upgrade_details.h"

namespace zest {
namespace {

using Panel = KitchenUpgradeItems;

constexpr Vec2 kWindowSize{1240, 640};
constexpr Vec2 kCardSize{146, 184};
// The chef and the details share this centre. Her speech bubble is 320 wide and so spans x 250 to
// 570, clear of the cupboard, whose right edge is at -178 + 400 = 222.
constexpr Vec2 kSidePlace{410, -4};

// Restaurant numbers, as ItemPicture compares them.
constexpr int kNuggets = 6, kDonuts = 8;

struct ItemLook {
  const char* name;
  const char* picture;     ///< In the restaurant's own sheet.
  // With the default of -1 no restaurant number from 0 up matches, so oddPicture may stay null: it
  // is read only on a match.
  int oddRestaurant = -1;  ///< One whose sheet lacks that picture, or has a more telling one.
  const char* oddPicture = nullptr;
};

// Indexed by item number, so the order of the rows must follow the item constants that AddCupboard
// passes on.
constexpr ItemLook kLooks[kUpgradeItemCount] = {
    {"Main Plates", "plate_main", kDonuts, "dish_main_part"},
    {"Starter Plates", "plate_starter", kDonuts, "dish_starter_part"},
    {"Main Cooker", "cookware_main"},
    {"Starter Cooker", "cookware_starter"},
    {"Drink Machine", "drink_machine"},
    {"Side Machine", "side_machine"},
    {"Main Dish", "dish_MD1D2", kNuggets, "dish_CD1D2"},
    {"Starter", "dish_AD1", kNuggets, "dish_CD3D4"},
    {"Drink", "order_D"},
    {"Side Order", "order_S"},
};

// Gives a name of the form sheet/picture. Item 0 in restaurant 8 uses "dish_main_part", and in the
// others "plate_main".
Picture ItemPicture(int restaurant, int item) {
  const ItemLook& look = kLooks[item];
  return fmt::format("{}/{}", KitchenSheet(restaurant),
                     restaurant == look.oddRestaurant ? look.oddPicture : look.picture);
}

/// Stands the cards of the groups that are shown side by side, centred, with a gap between two groups.
class Shelf : public Component {
  // Card positions run on through the shown groups, and one shift then centres the whole row. A
  // hidden group takes no room, but a hidden card inside a shown group keeps its place. The cards'
  // places are overwritten here, so moving one elsewhere does not last.
  void OnAnimate() override {
    constexpr float kPitch = kCardSize.x + 4, kGap = 18;
    // Starts one gap below zero, because the first shown group adds a gap as well.
    float width = -kGap;
    for (const Object* group : object().children()) {
      if (!group->IsSwitchedOn()) continue;
      width += kGap;
      for (Object* card : group->children()) {
        // With groups of three and two cards and a pitch of 150, the centres are 75, 225 and 375,
        // then 543 and 693 after the gap of 18. The width is 768, so both groups move by -384 and
        // the row runs from -309 to 309.
        card->At(width + kPitch / 2, 0);
        width += kPitch;
      }
    }
    for (Object* group : object().children()) group->At(-width / 2, 0);
  }
};

// Lays a filled star over an empty one at the same place and returns the filled one, so that
// hiding it leaves the empty star visible.
Object& AddLevelMark(Object& card, int index) {
  static constexpr float kSide = 34, kLandingScale = 4;
  const Vec2 place{Kit::InRow(index, Upgrade::kTopLevel, kSide + 2), -62};
  Kit::AddIcon(card, "icons/star-empty", place, kSide);
  Object& mark = Kit::AddIcon(card, "icons/star", place, kSide).object();
  // "Rest" sets the plain scale and angle again, which also clears what a landing cut short would
  // leave behind.
  mark.Add<Animator>()
      .AddState("Rest", {.seconds = 0.1f, .pose = [](Object& star, float) { star.Scaled(1).Turned(0); }})
      .AddState("L2", {.seconds = 0.7f, .pose = [](Object& star, float t) {
                         // The star drops from four times its size to its own with a bounce, while
                         // its turn runs from 144 down to 0. Both end in the pose of "Rest".
                         star.Scaled(Lerp(kLandingScale, 1.0f, Eased(Ease::kOutBounce, t)));
                         star.Turned(144 * (1 - Eased(Ease::kOut, t)));
                       }});
  return mark;
}

// Items from kMainPrice up are products, with a blue card and the gem icon; those before it are
// kitchen equipment, with the plain card and the coin.
void AddCard(Object& group, Panel& panel, int item) {
  Panel::Card& card = panel.Items[item];
  const bool isProduct = item >= kMainPrice;
  Object& face =
      Kit::AddPictureButton(group, fmt::format("Item{}", item), isProduct ? "ui/card-blue" : "ui/card",
                            {0, 0}, kCardSize, Call(panel, &Panel::OnKitchenItemClicked, item))
          .object();
  card.object = face;
  card.highlight = Kit::AddImage(face, "ui/card-gold", {0, 0}, kCardSize);
  Kit::AddIcon(face, "ui/glow", {0, 32}, 130);
  // Left without a picture here, since the right one depends on the restaurant.
  card.picture = Kit::AddImage(face, {}, {0, 30}, {122, 92});
  Kit::AddLabel(face, kLooks[item].name, {0, -31}, {kCardSize.x - 20, 26}, Kit::Heading(18));
  // The sprite names are read at this moment, so the panel must have them before the first card is
  // made.
  Kit::AddIcon(face, isProduct ? panel.gemSprite : panel.coinSprite, {-54, 72}, 32);
  for (int index = 0; index < Upgrade::kTopLevel; ++index) card.marks[index] = AddLevelMark(face, index);
}

void AddShelf(Object& cupboard, Panel& panel, float y,
              std::initializer_list<std::initializer_list<int>> groups) {
  // A card reaches 92 below y and the plank begins 80 below it, so the cards overlap its upper
  // edge by 12.
  Kit::AddImage(cupboard, "ui/plank", {0, y - 100}, {800, 40});
  Object& shelf = Kit::AddGroup(cupboard, "Shelf", {0, y});
  shelf.Add<Shelf>();
  for (const auto& items : groups) {
    // One object for each group lets it be switched off whole, and Shelf then closes the gap.
    Object& group = Kit::AddGroup(shelf, "Group");
    for (const int item : items) AddCard(group, panel, item);
  }
}

void AddCupboard(Object& parent, Panel& panel) {
  Object& cupboard = Kit::AddImage(parent, "ui/inset", {-178, -4}, {800, 490}).object();
  AddShelf(cupboard, panel, 124, {{kMainPlates, kMainCookware, kMainPrice}, {kSideMachine, kSidePrice}});
  AddShelf(cupboard, panel, -114,
           {{kStarterPlates, kStarterCookware, kStarterPrice}, {kGlasses, kDrinkPrice}});

  // A single badge serves the whole cupboard. Its offset of 184 / 2 + 6 = 98 puts it just above
  // the top edge of a card centred on the same point.
  Label& badge =
      Kit::AddBadge(cupboard, "Recommended", {0, kCardSize.y / 2 + 6}, "ui/badge-green", kCardSize.x);
  badge.style.size = 17;
  panel.recommendedIcon = Kit::Pulse(Kit::Holder(badge));
}

/// She stands where an item's details open.
void AddChef(Object& parent) {
  Object& corner = Kit::AddGroup(parent, "Chef", kSidePlace);
  Kit::AddImage(corner, "chef/explain", {0, -54}, {284, 336});
  Kit::AddImage(corner, "ui/plank", {0, -222}, {320, 44});
  Object& speech = Kit::AddImage(corner, "ui/speech", {0, 178}, {320, 116}).object();
  Kit::AddLabel(speech, "Tap an item to see what its upgrade brings!", {0, 6}, {280, 80}, Kit::Body(23));
}

}  // namespace

void BuildUpgradePopup(Object& root) {
  auto& popup = root.Add<KitchenUpgrade>();
  Object& window = Kit::AddPopup(popup, {.title = "The Restaurant's Name", .size = kWindowSize});
  popup.titleText = Kit::Title(window);

  Object& inside = Kit::AddGroup(window, "Items");
  auto& panel = inside.Add<Panel>();
  // These settings come before AddCupboard, because AddCard takes the coin and gem sprites from
  // the panel.
  panel.itemsImages = ItemPicture;
  panel.itemLockedImg = "icons/lock";
  panel.coinSprite = "icons/coin";
  panel.gemSprite = "icons/gem";
  AddCupboard(inside, panel);
  AddChef(inside);
  AddUpgradeDetails(inside, panel, kSidePlace);

  Kit::AddCounter(window, "Coins", "icons/coin", Kit::Footer(window, -440)).object().Add<CoinsCounter>();
  Kit::AddCounter(window, "Gems", "icons/gem", Kit::Footer(window, -226), 160).object().Add<GemsCounter>();
  Kit::AddButton(window, "ContinueBtn", {.text = "Continue", .at = Kit::Footer(window)},
                 Call(popup, &KitchenUpgrade::OnContinueButton));
}

Object& AddUpgradePopup(MapFrame& frame) {
  Object& popup = frame.AddPopup("KitchenUpgrades", BuildUpgradePopup);
  // The centre is at (-598, 298), 22 inside the window's upper left corner. With a side of 84 the
  // button sticks out 20 beyond both edges.
  Kit::AddRoundButton(
      *popup.FindChild("Window"), "BackBtn",
      {.icon = "icons/back", .at = Vec2(22 - kWindowSize.x / 2, kWindowSize.y / 2 - 22), .side = 84},
      Call(frame.map, &ResSceneControler::BackClicked));

  // A player who has waved the chef away before the free upgrade gets her back with the item.
  auto& freeItem = *popup.FindBelow("Item0")->Get<Button>();
  // The capture copies the old handler before the new one replaces it, so select() runs the card's
  // normal selection and does not call itself. The selection comes first, and the chef's message
  // follows it.
  freeItem.onClick = [select = freeItem.onClick] {
    select();
    if (TutorialLevelScreen::AwaitsFreeUpgrade()) TutorialLevelScreen::Instance->ShowKitchenMessage();
  };
  return popup;
}

}  // namespace zest
