/*
 * Builds the window that describes a level before it is played. The popup component is added to
 * the root first, because the button callbacks are bound to it and the widgets made afterwards are
 * stored in its fields. Four insets in two columns hold the targets, the star dishes, the shift
 * and the boosters, above a footer of buttons. What depends on the level is left blank or as a
 * placeholder here, to be filled in through the stored handles.
 */
#include "scenes/level_popups/description_popup.h"

#include "progression/description/select_level_popup.h"
#include "progression/keys/medal_dishes.h"
#include "scenes/kit/kit.h"
#include "scenes/restaurant/booster_panels.h"

namespace zest {
namespace {

using Kit::Tint;

// Offsets from the window's centre, with y up. Sections 440 wide put the columns between 8 and 448
// on either side, which leaves a gap of 16. The upper row, 220 high, ends at 2 and the lower one,
// 196 high, starts at -10.
constexpr float kColumn = 228;
constexpr float kUpperRow = 112, kLowerRow = -108;
constexpr float kSectionWidth = 440;

/// A titled inset; returns it.
Object& AddSection(Object& window, std::string title, Vec2 at, float height) {
  Object& section = Kit::AddImage(window, "ui/inset", at, {kSectionWidth, height}).object();
  Kit::AddLabel(section, std::move(title), {0, height / 2 - 26}, {400, 36}, Kit::Heading(25, Kit::kSoftInk));
  return section;
}

void AddTargets(Object& section, SelectLevelPopup& popup) {
  Object& row = Kit::AddGroup(section, "Targets", {0, -20}, {420, 150});
  row.Add<Kit::CentredRow>(138.0f);
  // The card has to be made first, since the icon, the badge and the rule are attached through
  // target->card. Cards start hidden, so an unused slot shows no empty frame.
  for (TargetSlots::Slot* target : popup.targets.All()) {
    target->card = Kit::AddImage(row, "ui/card-gold", {0, 8}, {124, 126}).object().Hidden();
    target->icon = Kit::AddIcon(*target->card, {}, {0, 9}, 82);
    target->badge = Kit::AddImage(*target->card, "ui/pill", {0, -56}, {108, 46}).object();
    target->amount = Kit::AddLabel(*target->badge, "", {0, 2}, {88, 36}, Kit::Outlined(27));
    target->rule = Kit::AddLabel(*target->card, "", {0, -52}, {132, 32}, Kit::Outlined(21));
  }
}

/// Dishes of one, two and three stars, with the key over the one that earns it.
void AddStarDishes(Object& section) {
  constexpr int kDishes = 3;
  Object& dishes = Kit::AddGroup(section, "Dishes", {0, -20}, {420, 150});
  auto& display = dishes.Add<MedalDishes>();
  for (int stars = 1; stars <= kDishes; ++stars) {
    Object& dish =
        Kit::AddGroup(dishes, fmt::format("Dish0{}", stars), {Kit::InRow(stars - 1, kDishes, 138), 0});
    Kit::AddIcon(dish, "icons/dish", {0, -6}, 96);
    // The small stars are 36 apart but 44 wide, so they overlap a little; the third dish has them
    // at -36, 0 and 36.
    for (int star = 0; star < stars; ++star)
      Kit::AddIcon(dish, "icons/star", {Kit::InRow(star, stars, 36), -50}, 44);
  }
  // Added to the row and not to a dish, so that the rays and the key are not tied to one of the
  // three.
  display.rays = Kit::AddRays(dishes, {0, 30}, 130);
  display.medalIcon = Kit::PopIn(Kit::AddIcon(dishes, "ui/round-blue", {0, 30}, 78).object());
  Kit::AddIcon(*display.medalIcon, "icons/key", {0, 3}, 56);
}

void AddShift(Object& section, SelectLevelPopup& popup) {
  popup.timeTxt = Kit::AddCounter(section, "Timer", "icons/clock", {-96, 2}, 170);
  popup.customersTxt = Kit::AddCounter(section, "Customers", "icons/customer", {110, 2}, 170);
  popup.modeTxt = Kit::AddLabel(section, "", {0, -58}, {300, 44}, Kit::Outlined(30, Kit::kGold));
}

void AddButtons(Object& window, SelectLevelPopup& popup) {
  popup.UpgradeBtn = Kit::AddButton(
      window, "UpgradeBtn", {"Upgrade", "icons/upgrade", Tint::kOrange, Kit::Footer(window, -190), {270, 88}},
      Call(popup, &SelectLevelPopup::OnUpgradeBtn));
  popup.TimeToUpgrade = Kit::AddIcon(window, "ui/burst", Kit::Footer(window, -384), 124).object().Turned(12);
  Kit::AddLabel(*popup.TimeToUpgrade, "Time to\nupgrade!", {0, 1}, {88, 60}, Kit::Outlined(18));
  Kit::AddButton(window, "StartBtn",
                 {"Start", "icons/play", Tint::kGreen, Kit::Footer(window, 190), {310, 100}},
                 Call(popup, &SelectLevelPopup::ConfirmStartButtonPressed));
}

}  // namespace

void BuildLevelDescription(Object& root) {
  auto& popup = root.Hidden().Add<SelectLevelPopup>();
  Object& window = Kit::AddPopup(popup, {.title = "Level: 1",
                                         .size = {1000, 600},
                                         .onClose = Call(popup, &SelectLevelPopup::OnCloseBtn),
                                         .at = {0, -2},
                                         .onOpened = Call(popup, &SelectLevelPopup::FinishAnimating)});
  // The title above is a placeholder; its label is kept so that the level's number can be written
  // into it.
  popup.LevelText = Kit::Title(window);
  AddTargets(AddSection(window, "Your target", {-kColumn, kUpperRow}, 220), popup);
  AddStarDishes(AddSection(window, "Stars for the key", {kColumn, kUpperRow}, 220));
  AddShift(AddSection(window, "Your shift", {-kColumn, kLowerRow}, 196), popup);
  AddBoosterPanel(AddSection(window, "Boosters", {kColumn, kLowerRow}, 196)).At(0, -20);
  AddButtons(window, popup);
}

}  // namespace zest
