/*
 * Builds the boosters' buttons for two places and the popup that explains a booster. One table of
 * icons, looked up by booster index, serves all three. AddBoosterPanel makes the cards for a whole
 * level, and AddBoosterNames may then spread them and add captions. A tap on a card or a side
 * button passes the booster's button name to the controller on its panel.
 */
#include "scenes/restaurant/booster_panels.h"

#include "level/boosters/booster.h"
#include "level/boosters/booster_info.h"
#include "level/boosters/booster_panels.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

/// By booster index.
constexpr std::array kIcons{"icons/booster-pan", "icons/booster-instant", "icons/booster-double",
                            "icons/booster-candy", "icons/booster-cupcake"};

constexpr float kCardSpacing = 132;

void AddStock(Object& button, const Booster& booster, Vec2 at) {
  Label& stock = Kit::AddBadge(button, "0", at);
  stock.object().Add<Counter>(Counter::NameOf(booster));
  Kit::Holder(stock).SetName("BAmount");
}

Object& AddBoosterCard(BoostersControl& panel, const Booster& booster) {
  constexpr Vec2 kSize{112, 116};
  // Index 1 is the middle: indices 0, 1 and 2 land at -132, 0 and 132.
  const Vec2 at{kCardSpacing * static_cast<float>(booster.index - 1), 0};
  Object& card = Kit::AddGroup(panel.object(), std::string(booster.buttonName), at, kSize);
  card.Add<Button>(Call(panel, &BoostersControl::SelectBooster, booster.buttonName)).restingOpacity = 1;
  // The plain look becomes child 0 and the green one child 1, so nothing may be added to the card
  // before them. The tick hangs on the green look and is shown or hidden with it.
  for (const char* look : {"ui/card", "ui/card-green"}) {
    Kit::AddIcon(Kit::AddImage(card, look, {0, 0}, kSize).object(), kIcons[booster.index], {0, 4}, 86);
  }
  Kit::PopIn(Kit::AddIcon(card.Child(1), "icons/tick", {40, -40}, 50).object());

  Object& lock = Kit::AddGroup(card, "Lock");
  Kit::AddImage(lock, "ui/rounded", {0, 2}, kSize - Vec2(6, 10)).color = Kit::kInk.WithAlpha(0.55f);
  Kit::AddIcon(lock, "icons/lock", {0, 14}, 58);
  // The label counts from 1: an unlockLevel of 4 reads "Level 5".
  Kit::AddLabel(lock, fmt::format("Level {}", booster.unlockLevel + 1), {0, -32}, {96, 28},
                Kit::Outlined(19));
  // Added last, so that the badge stays above the lock's veil.
  AddStock(card, booster, {46, 46});
  return card;
}

}  // namespace

Object& AddBoosterPanel(Object& parent) {
  return parent.BuildChild("Boosters", [](Object& holder) {
    auto& panel = holder.Add<BoostersControl>();
    for (const Booster& booster : kBoostersBeforeLevel) {
      panel.boosters[booster.index] = AddBoosterCard(panel, booster);
    }
  });
}

void AddBoosterNames(Object& panel) {
  constexpr std::array kNames{"Burn Proof", "Instant Cook", "Double Credit"};
  constexpr float kSpacing = 158;  // The cards move apart to make room for their names.
  for (const Booster& booster : kBoostersBeforeLevel) {
    const float x = Kit::InRow(booster.index, std::ssize(kNames), kSpacing);
    // Relies on the cards being the panel's first children, in index order; the names are added
    // after them and do not shift them.
    panel.Child(booster.index).At(x, 0);
    Kit::AddLabel(panel, kNames[booster.index], {x, -76}, {kSpacing - 4, 30}, Kit::Heading(21));
  }
}

void AddSideBoosters(Object& canvas) {
  constexpr float kSide = 84;
  Object& holder = Kit::AddGroup(canvas, "SideBoosters").Anchored(Anchor::kTopLeft);
  auto& panel = holder.Add<BoosterControllForGamePlay>();
  Vec2 at{56, -136};
  for (const Booster& booster : kBoostersInLevel) {
    const auto use = Call(panel, &BoosterControllForGamePlay::SelectBooster, booster.buttonName);
    Object& button =
        Kit::AddPictureButton(holder, std::string(booster.buttonName), "ui/round-cream", at, Vec2(kSide), use)
            .object();
    Kit::AddIcon(button, kIcons[booster.index], {0, 3}, 62);
    AddStock(button, booster, {30, -28});
    // The button's side and a gap of 10: the first stands at -136, the next at -230.
    at.y -= kSide + 10;
  }
}

void BuildBoosterInfo(Object& root) {
  auto& popup = root.Add<BoostersInfoScript>();
  Object& window = Kit::AddPopup(popup, {.title = "Booster", .size = {600, 470}, .ribbon = "ui/ribbon-blue"});
  Kit::AddRays(window, {0, 64}, 250);
  popup.BoosterImage = Kit::AddIcon(window, kIcons[0], {0, 64}, 150);
  popup.BoosterInfoText = Kit::AddLabel(window, "", {0, -92}, {480, 120}, Kit::Body(28));
  popup.boostersSprites.assign(kIcons.begin(), kIcons.end());
  // Called once the image, the label and the pictures are in place.
  popup.ShowBoosterInfo(0);
  Kit::AddButton(window, "OkBtn", {.text = "OK", .at = Kit::Footer(window)},
                 Call(popup, &BoostersInfoScript::OkButtonPressed));
}

}  // namespace zest
