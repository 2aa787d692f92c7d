/*
 * Builds the canvas's top bar and the card that announces the targets, and gives the level and its
 * TopBar the parts to keep up to date. The two counters must exist before the rings, which are
 * laid over the counters' icons. The card starts with no width of its own: its animation refits it
 * to the rows that are switched on while it springs open and shut, then switches the whole panel
 * off.
 */
#include "scenes/restaurant/level_display.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/view/target_icon.h"
#include "engine/motion/animator.h"
#include "level/display/radial_timer.h"
#include "level/display/target_panel.h"
#include "level/display/top_bar.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

constexpr float kBarY = -42;

void AddRing(RadialTimer& timer, Object& counter, Color color) {
  // The counter must have a child named "Icon". The dial is a child of the outline, so hiding or
  // showing the outline takes both.
  Object& outline = Kit::AddIcon(*counter.FindChild("Icon"), "ui/circle", {0, 0}, 44).object().Hidden();
  outline.Get<Image>()->color = Kit::kCream.WithAlpha(0.5f);
  Image& dial = Kit::AddIcon(outline, "ui/circle", {0, 0}, 44);
  dial.fill = Fill::kClockwise;
  dial.color = color.WithAlpha(0.75f);
  timer.Outline = outline;
  timer.TimerImage = dial;
  timer.SetEnabled(false);
}

void AddTimerStop(Object& bar, MainGameController& level) {
  Object& button = Kit::AddPictureButton(bar, "TimerStopBtn", "ui/round-orange", {-426, kBarY}, {70, 70},
                                         Call(level, &MainGameController::FreezeTime))
                       .object();
  Kit::AddLabel(button, fmt::format("+{}s", GameData::NoOfSecondsToStopGameTimer), {0, 6}, {56, 28},
                Kit::Outlined(20));
  Object& price = Kit::AddGroup(button, "Price", {5, -32}).Scaled(0.62f);
  Kit::AddCounter(price, "Gems", "icons/gem", {0, 0}, 96).SetNumber(GameData::NoOfGemsRequiredToStopTimer);
}

Image& AddStars(Object& goal, Vec2 at) {
  Object& stars = Kit::AddGroup(goal, "Stars", at);
  Kit::AddImage(stars, "customers/stars_empty");
  // Lies over the empty stars at the same spot; the caller gets this image to fill.
  return Kit::AddImage(stars, "customers/stars_won");
}

Image& AddRuleIcon(Object& bar, int place) {
  // Places 0, 1 and 2 are at 334, 402 and 470, left of the pause button.
  Image& icon = Kit::AddIcon(bar, {}, {334 + 68 * place, kBarY + 2}, 64);
  icon.object().SetName("Rule");
  return icon;
}

void AddGoal(Object& parent, TopBar& bar) {
  Object& goal = Kit::AddImage(parent, "ui/pill", {40, kBarY}, {500, 56}).object();
  goal.SetName("Goal");
  bar.FillingBar = Kit::AddBar(goal, {-48, 2}, {312, 36});
  bar.targetTxt = Kit::AddLabel(goal, "", {-48, 3}, {240, 40}, Kit::Outlined(26));
  bar.m_TargetIcon = Kit::AddIcon(goal, "icons/coin", {-234, 3}, 70);
  bar.starFillBar = AddStars(goal, {174, 3});
  bar.starGlints = Kit::AddGlintBurst(goal, {174, 3});

  bar.t1_icon = AddRuleIcon(parent, 0);
  bar.t2_icon = AddRuleIcon(parent, 1);
  bar.t3_icon = AddRuleIcon(parent, 2);
  bar.img_coins = coinsImg;
  bar.img_likes = likesImg;
  bar.img_dishes = dishesImg;
  bar.img_NLC = nlcImg;
  bar.img_NoBurn = burnImg;
  bar.img_NoTrash = trashImg;
}

constexpr float kTargetWidth = 132;

void AddTargetRow(Object& rows, std::string name, Picture icon) {
  const std::string caption(RuleCaption(icon));
  Object& row = Kit::AddGroup(rows, std::move(name));
  Kit::AddIcon(row, icon, {0, 12}, 76);
  // Captions get smaller letters to fit the label's 124 pixels; an icon without one gets an empty
  // label in larger letters.
  const TextStyle style = Kit::Heading(caption.empty() ? 32 : 20);
  Kit::AddLabel(Kit::AddGroup(row, "Amount", {0, -44}), caption, {0, 0}, {kTargetWidth - 8, 40}, style);
}

/// Spaces the rows that are shown, and fits the card around them.
void FitTargetCard(Object& card, const Object& rows) {
  const auto shown = static_cast<float>(std::ranges::count_if(rows.children(), &Object::IsSwitchedOn));
  // Centres the row: three shown rows start at -132 and go on to 0 and 132, while a single one
  // stands at 0.
  float x = (1 - shown) * kTargetWidth / 2;
  for (Object* row : rows.children()) {
    // The exchange uses the current x for this row and leaves the next one's behind, so rows
    // switched off take no space.
    if (row->IsSwitchedOn()) row->At(std::exchange(x, x + kTargetWidth), 0);
  }
  // Never narrower than two rows, even when one or none is shown: 2 * 132 + 40 = 304, and three
  // rows give 436.
  card.size.x = std::max(shown, 2.0f) * kTargetWidth + 40;
}

}  // namespace

void AddTopBar(Object& canvas, MainGameController& level) {
  Object& holder = Kit::AddGroup(canvas, "TopBar").Anchored(Anchor::kTop);
  auto& bar = holder.Add<TopBar>();
  level.timeText = Kit::AddCounter(holder, "Clock", "icons/clock", {-552, kBarY}, 170);
  bar.customerTxt = Kit::AddCounter(holder, "CustomersLeft", "icons/customer", {-306, kBarY}, 130);
  AddRing(level.object().Add<TimerClock>(), Kit::Holder(*level.timeText), Color::Hex(0xa56cf5));
  AddRing(level.object().Add<FreezeClock>(), Kit::Holder(*bar.customerTxt), Color::Hex(0x35c3f0));
  // Nothing is for sale on the first day.
  if (Prefs::Flag(SharedPreferences::DirectedGamePlay)) AddTimerStop(holder, level);
  AddGoal(holder, bar);
  level.pauseBtn =
      Kit::AddRoundButton(holder, "PauseBtn", {"icons/pause", Kit::Tint::kGreen, {612, kBarY - 2}, 78},
                          Call(bar, &TopBar::PauseBtnPressed))
          .object();
}

void AddTargetPanel(Object& canvas) {
  constexpr float kSeconds = 2.3f;
  // The share of the time spent on opening, and again on closing: 0.14 of 2.3 seconds is about
  // 0.32.
  constexpr float kSpringShare = 0.14f;
  Object& card = Kit::AddImage(canvas, "ui/card", {0, -222}, {0, 170}).object().Anchored(Anchor::kTop);
  card.SetName("TargetPanel");
  Kit::AddRibbon(card, "Target", {0, 100}, 340);
  Object& rows = Kit::AddGroup(card, "Rows", {0, -6});
  AddTargetRow(rows, "Coins", coinsImg);
  AddTargetRow(rows, "Likes", likesImg);
  AddTargetRow(rows, "Dishes", dishesImg);
  AddTargetRow(rows, "NLC", nlcImg);
  AddTargetRow(rows, "Trash", trashImg);
  AddTargetRow(rows, "Burn", burnImg);
  AddTargetRow(rows, "Time", timeImg);
  card.Add<MainGameTarget>().InGameUI = rows;

  const auto pose = [rows = Ref<Object>(rows)](Object& panel, float t) {
    FitTargetCard(panel, *rows);
    // The distance to the nearer end drives the scale, so the closing mirrors the opening: t =
    // 0.07 and t = 0.93 both give the easing 0.5.
    panel.Scaled(Eased(Ease::kOutBack, std::min(t, 1 - t) / kSpringShare));
  };
  const auto hide = [panel = Ref<Object>(card)] { SetActive(panel, false); };
  // In real time, so that it does not hang over a message that stops the game.
  card.Add<Animator>()
      .AddState("Announce", {.seconds = kSeconds, .pose = pose, .events = {{1, hide}}})
      .realTime = true;
}

}  // namespace zest
