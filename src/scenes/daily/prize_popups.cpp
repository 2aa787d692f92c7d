/*
 * Builds the popups that present a prize, and the row of amounts that they share with the
 * challenge bars. DressPrizePopup fits out a popup component already on the root, and AddPrizeRow
 * returns a PrizeDisplay whose labels start empty, to be filled once the prize is known.
 */
#include "scenes/daily/prize_popups.h"

#include "progression/challenges/daily_challenge_popup.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

// The amount is a child of its icon, so hiding the icon hides both. With a side of 96 the icon
// spans -48 to 48 and the label 48 to 144, in all the two sides that CentredRow reckons for each
// part.
Label& AddPart(Object& row, Picture picture, float side) {
  Object& icon = Kit::AddIcon(row, picture, {}, side).object();
  return Kit::AddLabel(icon, "", Vec2(1, 0) * side, Vec2(1, 0.7f) * side,
                       Kit::Aligned(Kit::Heading(14 + side * 0.26f), Align::kLeft));
}

/// Returns the line under the ribbon.
Label& DressPrizePopup(PrizePopup& popup, std::string title, Picture chef, std::string line) {
  Object& window = Kit::AddPopup(
      popup, {.title = std::move(title), .size = {680, 620}, .ribbon = "ui/ribbon-green", .at = {80, 4}});
  Kit::AddChefBeside(window, chef);
  Kit::AddRays(window, {0, 58}, 340);
  Kit::Bob(Kit::AddImage(window, "rewards/gift-open", {0, 62}, {270, 245}).object(), 4, 2.2f);
  Object& tray = Kit::AddImage(window, "ui/inset", {0, -152}, {560, 160}).object();
  popup.display = AddPrizeRow(tray, {0, 0}, 96);
  // Starts halfway through the window's opening, so the prize springs up after the window has
  // begun to appear.
  Kit::PopIn(popup.display->object(), Kit::kOpeningSeconds / 2);
  Kit::AddButton(window, "OkBtn", {.text = "OK", .at = Kit::Footer(window)},
                 Call(popup, &PrizePopup::OkBtnPressed));
  Kit::AddConfetti(window, {0, 120});
  return Kit::AddLabel(window, std::move(line), {0, 212}, {560, 44}, Kit::Heading(30));
}

}  // namespace

PrizeDisplay& AddPrizeRow(Object& parent, Vec2 at, float side) {
  Object& row = Kit::AddGroup(parent, "Prize", at - Vec2(side * 0.3f, 0));  // Amounts stand to the right.
  row.Add<Kit::CentredRow>(side * 2);
  auto& display = row.Add<PrizeDisplay>();
  display.gemTxt = AddPart(row, "icons/gem", side);
  display.boosterTxt = AddPart(row, "rewards/boosters", side);
  display.lifeTxt = AddPart(row, "icons/life-unlimited", side);
  display.gemObj = Kit::Holder(*display.gemTxt);
  display.BoosterObj = Kit::Holder(*display.boosterTxt);
  display.lifeObj = Kit::Holder(*display.lifeTxt);
  return display;
}

void BuildChallengeReward(Object& root) {
  auto& popup = root.Add<RewardChallengePopup>();
  // The line starts empty and its label is kept, so that it can name the challenge later; the
  // returner's line is fixed and its label is not kept.
  popup.chalngTitle = DressPrizePopup(popup, "Well Done!", "chef/cheer", "");
}

void BuildReturnerGift(Object& root) {
  DressPrizePopup(root.Add<ReturnerReward>(), "Welcome Back!", "chef/wink", "We kept a little gift for you.");
}

}  // namespace zest
