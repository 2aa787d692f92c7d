/*
 * Builds the daily rewards popup: a week of leaves to claim on the left, two special offer cards
 * on the right, and the coin and gem balances above. The helpers create widgets and return them,
 * and BuildCalendarPopup stores them in the DailyRewardSystem on the root, which also receives the
 * taps. The claimed marks, the congratulation and the clock notice are built hidden, ready for
 * that component to show. Days count from 1 in names, pictures and callbacks, but from 0 in the
 * arrays.
 */
#include "scenes/daily/calendar_popup.h"

#include "engine/motion/animator.h"
#include "level/display/balance_counters.h"
#include "progression/daily/daily_reward_system.h"
#include "scenes/daily/offer_popups.h"
#include "scenes/kit/kit.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

using Calendar = DailyRewardSystem;

constexpr Vec2 kTilePitch{180, 216};
constexpr float kMiddleY = -24;
constexpr float kWeekX = -134;

// Stacks the day's amounts upwards from the foot of the leaf, coins first. On a small leaf, 212
// high, y starts at 42 - 106 = -64, so coins are centred at -65 and gems, 42 further up, at -23.
// An amount of zero takes no room, so gems alone move down to -65. The tile must have its size
// before this runs.
void ShowReward(Object& tile, int day) {
  const CalendarReward& reward = kCalendarRewards.at(day - 1);
  float y = 42 - tile.size.y / 2;
  const float height = day == kCalendarDays ? 54 : 38;
  // The first pair sets the element type, which lets the second be a plain brace list.
  for (const auto& [icon, amount] : {std::pair("icons/coin", reward.coins), {"icons/gem", reward.gems}}) {
    if (amount == 0) continue;
    Kit::AddAmount(tile, icon, std::to_string(amount), {0, y + height / 2 - 20}, height);
    y += height + 4;
  }
}

/// Six small leaves in two rows, and a tall one for the last day.
Calendar::Tile AddDay(Object& week, Calendar& calendar, int day) {
  constexpr int kColumns = 3;
  const bool isLast = day == kCalendarDays;
  // Three columns of 180 and a tall leaf of 240 make the week 780 wide, from -390 to 390. The
  // columns therefore centre on -120 and the tall leaf on 270. Day 5, for example, has index 4 and
  // so lands in column 1 of row 1. The minus before the row offset puts the first row on top.
  const Vec2 small{Kit::InRow((day - 1) % kColumns, kColumns, kTilePitch.x) - 120,
                   -Kit::InRow((day - 1) / kColumns, 2, kTilePitch.y)};
  const Vec2 size = (isLast ? Vec2(240, 2 * kTilePitch.y) : kTilePitch) - 4.0f;
  Button& button =
      Kit::AddPictureButton(week, fmt::format("Day{}", day), "rewards/leaf", isLast ? Vec2(270, 0) : small,
                            size, Call(calendar, &Calendar::ClamButtonPressed, day));
  button.restingOpacity = 1;
  Object& tile = button.object();
  Kit::AddLabel(tile, fmt::format("Day {}", day), {0, size.y / 2 - 37}, {110, 36}, Kit::Outlined(26));
  const Vec2 pictureAt{0, isLast ? 40 : 0};
  if (isLast) Kit::AddRays(tile, pictureAt, 230);
  Kit::AddImage(tile, fmt::format("rewards/day{}", day), pictureAt, isLast ? Vec2(210) : Vec2(122, 96));
  ShowReward(tile, day);
  // Smaller than the leaf by 12 by 72, which makes it 164 by 140 on a small one. It hides and
  // shows as a whole, veil and stamp together.
  Object& mark = Kit::AddGroup(tile, "Claimed", {0, -22}, size - Vec2(12, 72)).Hidden();
  mark.Add<Image>("ui/rounded").color = Color::Hex(0xfff5de, 0.55f);
  Kit::PopIn(Kit::AddIcon(mark, "rewards/stamp", {0, 18}, 80).object());
  return {button, mark};
}

Object& AddOfferCard(Object& window, int item, int row) {
  const StoreItem& offer = kStoreItems[item];
  // The week ends at -134 + 390 = 256, and a card 262 wide around 402 begins at 271, just clear of
  // it.
  const Vec2 at{402, kMiddleY - Kit::InRow(row, 2, kTilePitch.y) - 4};
  Object& card = Kit::AddImage(window, row == 0 ? "ui/card-blue" : "ui/card-gold", at, {262, 208}).object();
  Kit::AddLabel(card, std::string(offer.title), {0, 80}, {220, 30}, Kit::Heading(23));
  Kit::AddImage(card, StoreItemPicture(item), {-70, 22}, {104, 84});
  const auto addAmount = [&card](Picture icon, std::string text, Vec2 place) {
    Kit::AddIcon(card, icon, place, 26);
    Kit::AddLabel(card, std::move(text), place + Vec2(48, 0), {66, 27},
                  Kit::Aligned(Kit::Heading(20), Align::kLeft));
  };
  // The three amounts stand 27 apart, and the lowest ends at about -18. That leaves the foot free
  // for the price button, which AddOfferButtons centres at -56 and which reaches up to -22.
  addAmount("icons/gem", std::to_string(offer.gems), {4, 50});
  addAmount("icons/coin", std::to_string(offer.coins), {4, 23});
  addAmount("icons/life-unlimited", fmt::format("{}h", offer.hours), {4, -4});
  Kit::AddIcon(card, "rewards/boosters", {103, 44}, 34);
  Kit::AddIcon(card, "icons/no-ads", {103, 4}, 34);
  return card;
}

/// Returns its icon.
template <class Counter>
Object& AddBalance(Object& window, std::string name, Picture icon, float x) {
  Label& amount = Kit::AddCounter(window, std::move(name), icon, {x, 234}, 180);
  amount.object().Add<Counter>();
  // Relies on the counter's holder having a child named "Icon".
  return *Kit::Holder(amount).FindChild("Icon");
}

Object& AddCongratulation(Object& window) {
  Object& cheer = Kit::AddGroup(window, "Congratulation", {kWeekX, kMiddleY}).Hidden();
  Kit::AddConfetti(cheer, {0, 40});
  Kit::PopIn(Kit::Holder(Kit::AddRibbon(cheer, "Congratulations!", {0, 0}, 600, "ui/ribbon-green")));
  // Closing ends with an opacity of 1 - 1 = 0, so the Shown state has to set it back to 1, or the
  // group would stay invisible the next time.
  cheer.Add<Animator>()
      .AddState("Shown", {.pose = [](Object& all, float) { all.opacity = 1; }})
      .AddState(Calendar::kCongratulationClosing,
                {.seconds = Calendar::kCongratulationFade,
                 .pose = [](Object& all, float t) { all.opacity = 1 - t; }});
  return cheer;
}

void AddClockWarning(Object& window, Calendar& calendar) {
  calendar.warningBtn =
      Kit::AddRoundButton(
          window, "WarningBtn",
          {.icon = "rewards/warning", .tint = Kit::Tint::kRed, .at = Kit::Footer(window, -190)},
          Call(calendar, &Calendar::OpenDailyRewardInfo))
          .object();
  Kit::Pulse(*calendar.warningBtn);

  // A popup of its own inside the calendar's object, with its own closing time, so it can close
  // while the calendar stays open.
  auto& info = calendar.object().AddChild("ClockInfo").Hidden().Add<Popup>(Calendar::kInfoClosing);
  Object& panel = Kit::AddPopup(info, {.title = "Wrong Date?",
                                       .size = {640, 440},
                                       .onClose = Call(calendar, &Calendar::CloseDailyRewardInfo),
                                       .at = {80, -8}});
  Kit::AddChefBeside(panel, "chef/worried");
  Kit::AddRays(panel, {0, 72}, 210);
  Kit::AddIcon(panel, "rewards/warning", {0, 72}, 140);
  Kit::AddLabel(panel,
                "The date on your device does not look right. Set it to today and start the game again, and "
                "your daily rewards will go on.",
                {0, -88}, {520, 140}, Kit::Body(26));
  calendar.dailyRewardInfo = info;
}

}  // namespace

void BuildCalendarPopup(Object& root) {
  auto& calendar = root.Add<Calendar>();
  Object& window = Kit::AddPopup(calendar, {.title = "Daily Rewards",
                                            .size = {1160, 630},
                                            .onClose = Call(calendar, &Calendar::OnCloseBtnPressed),
                                            .at = {0, 2}});
  calendar.closeBtn = window.FindChild("CloseBtn");
  calendar.coinPopimage = AddBalance<CoinsCounter>(window, "CoinBar", "icons/coin", -410);
  calendar.gemPopImage = AddBalance<GemsCounter>(window, "GemBar", "icons/gem", 410);
  Object& first = AddOfferCard(window, kSpecialOffer1Item, 0);
  Object& second = AddOfferCard(window, kSpecialOffer2Item, 1);
  // Both cards must exist by now, as the price buttons become their children. No onBought is set
  // here, unlike in the Special Offers popup.
  AddOfferButtons(root, first, second);

  Object& week = Kit::AddGroup(window, "Week", {kWeekX, kMiddleY});
  for (int day = 1; day <= kCalendarDays; ++day) calendar.days[day - 1] = AddDay(week, calendar, day);
  calendar.todaysLeaf = "rewards/leaf-today";
  // The Claim button names no size, so a default look gives this plate the same one.
  Kit::AddImage(window, "ui/button-grey", Kit::Footer(window),
                Kit::ButtonLook{}.size);  // Seen once it fades.
  calendar.claimNow = Kit::AddButton(window, "ClaimBtn", {.text = "Claim", .at = Kit::Footer(window)});
  calendar.claimNow->restingOpacity = 0.3f;
  calendar.congText = AddCongratulation(window);
  AddClockWarning(window, calendar);
}

}  // namespace zest
