/*
 * Builds the windows that close a level or the whole game. The win and the loss share
 * AddResultWindow for the frame, the chef and the level plate, and then add their own rows: stars
 * or a broken heart, rewards, and buttons in the footer. What depends on the result is stored in
 * the popup component, which has to exist before the window because the callbacks are bound to it.
 * The end of the game has a simpler window of its own, without a level number or rewards.
 */
#include "scenes/level_popups/result_popups.h"

#include "data/view/animation_ending_event.h"
#include "level/popups/game_end_popup.h"
#include "level/popups/game_over_popup.h"
#include "level/popups/win_popup.h"
#include "progression/lives/lifes_add_counter.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

using Kit::Tint;

constexpr int kStars = 3;
/// A prompt that follows the win has opened by then, and the stars wait for it to go.
constexpr float kFirstStarSeconds = 0.75f;
// The golden stars land at 0.75, 1.07 and 1.39 seconds.
constexpr float kSecondsBetweenStars = 0.32f;
// Three of these cards placed 216 apart leave gaps of 12 and span 636, inside the 664 of the win's
// inset.
constexpr Vec2 kRewardSize{204, 84};

// The look is a copy in which size, place, givesWay and onOpened are overwritten, so setting those
// four in a caller has no effect. Title, ribbon and onClose are the caller's.
Object& AddResultWindow(ResultPopup& popup, Kit::PopupLook look, Picture chefMood) {
  look.size = {760, 620};
  look.at = {70, -4};
  look.givesWay = true;
  look.onOpened =
      Call(popup.object().Add<AnimationEndingEvent>(), &AnimationEndingEvent::OnAnimationFinishedPlaying);
  Object& window = Kit::AddPopup(popup, look);
  Kit::AddChefBeside(window, chefMood);

  Object& plate = Kit::AddIcon(window, "ui/round-blue", {-268, 168}, 112).object();
  Kit::AddLabel(plate, "Level", {0, 26}, {80, 28}, Kit::Outlined(19));
  popup.levelNumber = Kit::AddLabel(plate, "", {0, -6}, {80, 48}, Kit::Outlined(38));
  return window;
}

// Returns the number's label, and leaves it to the caller to store it or to put a component on it.
Label& AddReward(Object& window, Picture icon, Vec2 at) {
  Object& card = Kit::AddImage(window, "ui/card", at, kRewardSize).object();
  Kit::AddIcon(card, icon, {-58, 4}, 58);
  return Kit::AddLabel(card, "0", {32, 4}, {116, 52}, Kit::Heading(36));
}

/// Three hollow stars in an arc; returns the parent of the golden ones, which run from right to left.
Object& AddStars(Object& window, Vec2 at) {
  Object& hollows = Kit::AddGroup(window, "EmptyStars", at);
  Object& stars = Kit::AddGroup(window, "Stars", at);
  // Counts down so that the children run from right to left, while the delay still grows with the
  // index, so the leftmost star lands first.
  for (int index = kStars - 1; index >= 0; --index) {
    // A spacing of 1 gives -1, 0 and 1, which serves both as direction and as the test for the
    // middle star. That one is larger and higher, and the outer two are tilted by 14 in opposite
    // directions. An even number of stars would have no middle, as no side would be 0.
    const float side = Kit::InRow(index, kStars, 1);
    const Vec2 place{side * 134, side == 0 ? 14 : -12};
    const float size = side == 0 ? 156 : 124;
    Kit::AddIcon(hollows, "icons/star-empty", place, size).object().Turned(-14 * side);
    Object& star = Kit::AddIcon(stars, "icons/star-big", place, size).object().Turned(-14 * side);
    Kit::StampIn(star, kFirstStarSeconds + kSecondsBetweenStars * static_cast<float>(index));
  }
  return stars;
}

void AddMetTargets(Object& window, WinPopup& popup, Vec2 at) {
  Object& row = Kit::AddGroup(window, "Targets", at);
  row.Add<Kit::CentredRow>(112.0f);
  for (TargetSlots::Slot* slot : popup.targets.All()) {
    constexpr Vec2 kCardSize{98, 100};
    // The tick hangs on the background and the icon on the card, so hiding the background takes
    // the tick along and leaves the icon. The tick is delayed by the opening time, so that it pops
    // in once the window is in place.
    slot->card = Kit::AddGroup(row, "MetTarget", {0, 0}, kCardSize);
    slot->background = Kit::AddImage(*slot->card, "ui/card-green", {0, 0}, kCardSize).object();
    Kit::PopIn(Kit::AddIcon(*slot->background, "icons/tick", {36, -30}, 48).object(), Kit::kOpeningSeconds);
    slot->icon = Kit::AddIcon(*slot->card, {}, {0, 5}, 64);
  }
}

// Two of these, 320 wide and placed at -168 and 168, leave 16 between them.
void AddVideoOffer(Object& window, std::string name, Picture prize, std::string text, Tint tint, float x,
                   std::function<void()> onClick) {
  Object& card = Kit::AddImage(window, "ui/inset", {x, -142}, {320, 116}).object();
  Kit::AddIcon(card, prize, {-110, 0}, 84);
  Kit::AddButton(card, std::move(name), {std::move(text), "icons/video", tint, {44, -2}, {210, 80}},
                 std::move(onClick));
}

}  // namespace

void BuildWinPopup(Object& root) {
  auto& popup = root.Add<WinPopup>();
  Object& window = AddResultWindow(popup,
                                   {.title = "Level Complete!",
                                    .onClose = Call(popup, &WinPopup::OnCrossBtn),
                                    .ribbon = "ui/ribbon-green"},
                                   "chef/cheer");
  // Rays 1300 across would cover the chef and the plate that the window already holds, so they are
  // moved behind them as its first child.
  Kit::AddRays(window, {0, 0}, 1300).SetSiblingIndex(0);
  Kit::AddIcon(window, "ui/glow", {0, 150}, 240).color = Kit::kGold;
  popup.starsParent = AddStars(window, {0, 150});
  Kit::AddSparkles(window, {0, 150}, {400, 140});
  AddMetTargets(window, popup, {0, 22});

  Kit::AddImage(window, "ui/inset", {0, -94}, {664, 110});
  popup.CoinsCount = AddReward(window, "icons/coins", {-216, -96});
  popup.starText = AddReward(window, "icons/star", {0, -96});
  popup.MedalCount = AddReward(window, "icons/key", {216, -96});

  // A group, so that the pill, the book and the text can be shown or hidden as one.
  popup.recipeTag = Kit::AddGroup(window, "RecipeTag", {0, -194});
  Kit::AddImage(*popup.recipeTag, "ui/pill", {14, -2}, {560, 56});
  Kit::AddIcon(*popup.recipeTag, "icons/book", {-256, 2}, 68);
  popup.recipeUnlockTxt = Kit::AddLabel(*popup.recipeTag, "", {30, 1}, {490, 40}, Kit::Outlined(23));

  Kit::AddButton(window, "ReplayBtn", {"Replay", "icons/replay", Tint::kOrange, Kit::Footer(window, -160)},
                 Call(popup, &WinPopup::ReplayPressed));
  Kit::AddButton(window, "NextBtn", {"Next", "icons/next", Tint::kGreen, Kit::Footer(window, 140), {290, 96}},
                 Call(popup, &WinPopup::OnNextBtn));
  // Placed on the root and not in the window, so the 70 repeats the window's shift to the right
  // and keeps the confetti centred on it.
  Kit::AddConfetti(root, {70, 120});
}

void BuildLossPopup(Object& root) {
  auto& popup = root.Add<GameOverPopup>();
  Object& window = AddResultWindow(popup,
                                   {.title = "Level Failed",
                                    .onClose = Call(popup, &GameOverPopup::OnContinueBtn),
                                    .ribbon = "ui/ribbon-blue"},
                                   "chef/sad");
  Kit::Sway(Kit::AddIcon(window, "icons/life-broken", {0, 156}, 170).object(), 5, 2.4f);
  popup.hintPlace = Kit::AddGroup(window, "HintPlace", {60, 168});
  Kit::AddLabel(window, "Don't give up, Chef!", {0, 62}, {560, 46}, Kit::Heading(32));
  popup.CoinsCount = AddReward(window, "icons/coins", {-112, -22});
  // Unlike the coins, the lives are not handed to the popup; their label carries a Counter_
  // instead.
  AddReward(window, "icons/life", {112, -22}).object().Add<Counter_>();

  AddVideoOffer(window, "FreeGemsBtn", "icons/gems", "Free", Tint::kPurple, -168,
                Call(popup, &GameOverPopup::FreeGemsBtnPressed));
  AddVideoOffer(window, "FreeCoinsBtn", "icons/coins", "Free", Tint::kBlue, 168,
                Call(popup, &GameOverPopup::FreeCoinsBtnPressed));

  popup.KitchenUpgradeBtn =
      Kit::AddButton(window, "KitchenUpgradeBtn",
                     {"Upgrade", "icons/upgrade", Tint::kOrange, Kit::Footer(window, -165), {270, 88}},
                     Call(popup, &GameOverPopup::OnUpgradeBtn));
  // The caption is stored rather than the button, so that its text can be replaced.
  popup.replayTxt = Kit::Caption(Kit::AddButton(
      window, "ReplayBtn", {"Retry!", "icons/replay", Tint::kGreen, Kit::Footer(window, 155), {290, 96}},
      Call(popup, &GameOverPopup::OnReplayBtn)));
}

void BuildGameEndPopup(Object& root) {
  auto& popup = root.Add<GameEndPopup>();
  // No onClose is passed, so the answers to this popup are the two buttons below.
  Object& window = Kit::AddPopup(
      popup, {.title = "Congratulations!", .size = {740, 540}, .ribbon = "ui/ribbon-purple", .at = {70, -8}});
  Kit::AddChefBeside(window, "chef/cheer");
  Kit::AddRays(window, {0, 96}, 330);
  Kit::Pulse(Kit::AddIcon(window, "icons/trophy", {0, 96}, 170).object());
  Kit::AddSparkles(window, {0, 96}, {360, 160});
  Kit::AddLabel(window, "You have mastered every kitchen!", {0, -34}, {620, 50}, Kit::Heading(33));
  Kit::AddLabel(window, "Thank you for playing. Write to us, and tell us what you would like to cook next.",
                {0, -118}, {580, 100}, Kit::Body(26));
  Kit::AddButton(window, "NoThanksBtn",
                 {.text = "No Thanks", .tint = Tint::kBlue, .at = Kit::Footer(window, -155)},
                 Call(popup, &GameEndPopup::NothanksBtnPressed));
  Kit::AddButton(window, "EmailBtn",
                 {"Email Us", "icons/mail", Tint::kGreen, Kit::Footer(window, 140), {290, 88}},
                 Call(popup, &GameEndPopup::EmailUs));
  Kit::AddConfetti(root, {70, 120});
}

}  // namespace zest
