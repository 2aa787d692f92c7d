/*
 * Builds the card that tells what a kitchen upgrade brings and sells it. AddUpgradeDetails makes
 * the hidden card with its popup, and the helpers add the opening and closing motion, the rows of
 * figures and the buy button. The parts that vary are stored in the panel's fields with blank or
 * provisional contents, and the clicks go back to the panel.
 */
#include "scenes/upgrades/upgrade_details.h"

#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "progression/upgrades/kitchen_upgrade.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

using Panel = KitchenUpgradeItems;

constexpr Vec2 kCardSize{350, 500};
constexpr float kRowY = 32;

// Opening and closing share one pose, which closing runs backwards. The state's name and length
// are taken from the popup's own `closing`, so that the popup and the animator cannot disagree
// about them.
void AddSpring(Object& card, const Popup::Closing& closing) {
  // Static, so that the lambda below can use the constants without capturing them.
  static constexpr float kOpeningSeconds = 0.25f, kSmallest = 0.8f;
  const auto show = [](Object& object, float share) {
    // The scale goes from 0.8 to 1 and springs a little past it on the way. The fade gets double
    // the share, so it is complete after 0.125 of the 0.25 seconds.
    object.Scaled(Lerp(kSmallest, 1.0f, Eased(Ease::kOutBack, share)));
    object.opacity = Eased(Ease::kOut, share * 2);
  };
  const auto hide = [show](Object& object, float t) { show(object, 1 - t); };
  auto& animator = card.Add<Animator>();
  animator.realTime = true;
  animator.AddState("KUInfoOpen", {.seconds = kOpeningSeconds, .pose = show})
      .AddState(closing.state, {.seconds = closing.seconds, .pose = hide});
}

// Fills `before` and `after`, which are the panel's own fields, with the empty labels on both
// sides of the arrow. `name` is the object's name and also the text that the player reads.
Object& AddFigures(Object& details, const char* name, Picture icon, float y, Ref<Label>& before,
                   Ref<Label>& after) {
  Object& row = Kit::AddGroup(details, name, {0, y});
  Kit::AddIcon(row, icon, {-120, 0}, 46);
  Kit::AddLabel(row, name, {-40, 0}, {104, 34}, Kit::Aligned(Kit::Heading(22), Align::kLeft));
  before = Kit::AddLabel(row, "", {36, 0}, {44, 42}, Kit::Heading(30, Kit::kSoftInk));
  Kit::AddIcon(row, "ui/arrow", {76, 0}, 32).object().Turned(90);
  after = Kit::AddLabel(row, "", {119, 0}, {50, 46}, Kit::Heading(36, Kit::kLeaf));
  return row;
}

void AddDetails(Object& card, Panel& panel) {
  Object& details = Kit::AddImage(card, "ui/inset", {0, -56}, {306, 140}).object();
  details.SetName("Details");
  panel.dishAmount =
      AddFigures(details, "Amount", "icons/dish", kRowY, panel.DishTextBefore, panel.DishTextAfter);
  panel.cookingTime =
      AddFigures(details, "Seconds", "icons/clock", -kRowY, panel.TimeTextBefore, panel.TimeTextAfter);
  // Lies between the other two rows, only 32 from each, and its icon of 46 would overlap theirs.
  // The panel therefore has to show either this row or the other two, and the text for a locked
  // item, which covers the same area, without any of them.
  panel.productPrice =
      AddFigures(details, "Earns", "icons/coin", 0, panel.PriceTextBefore, panel.PriceTextAfter);
  panel.itemLockedText = Kit::AddLabel(details, "", {0, 0}, {270, 110}, Kit::Body(27));
}

void AddBuyButton(Object& card, Panel& panel) {
  // `coinSprite` is read while the button is built, so the panel must have it before
  // AddUpgradeDetails is called. "Locked" is a first caption.
  panel.UpgradeBtb =
      Kit::AddButton(card, "BuyBtn", {"Locked", panel.coinSprite, Kit::Tint::kOrange, {0, -184}, {250, 88}},
                     Call(panel, &Panel::OnUpgradeBtn));
  Kit::Caption(*panel.UpgradeBtb).object().SetName("PriceTxt");
  // Relies on the button having a child named "Icon", and has to come before anything looks for
  // "CoinIcon".
  panel.UpgradeBtb->object().FindChild("Icon")->SetName("CoinIcon");
}

}  // namespace

void AddUpgradeDetails(Object& parent, Panel& panel, Vec2 at) {
  Object& card = Kit::AddImage(parent, "ui/card", at, kCardSize).object().Hidden();
  card.SetName("ItemInfo");
  // The popup must exist before AddSpring, which reads its `closing`.
  panel.itemInfoPopup = card.Add<Popup>(Popup::Closing{"KUInfoClose", KitchenUpgrade::kClosingSeconds});
  AddSpring(card, panel.itemInfoPopup->closing);

  Kit::AddRays(card, {0, 102}, 220);
  panel.itemPicture = Kit::AddImage(card, {}, {0, 102}, {220, 150});
  panel.itemName = Kit::AddLabel(card, "", {-6, 208}, {260, 44}, Kit::Heading(30));
  AddDetails(card, panel);
  AddBuyButton(card, panel);
  // The centre lies 14 inside the card's corner, at {161, 236}, so a button of 68 stands out by 20
  // on both sides.
  Kit::AddCloseButton(card, kCardSize / 2.0f - 14.0f, Call(panel, &Panel::CloseInfoPopup))
      .object()
      .Sized(68, 68);
}

}  // namespace zest
