/*
 * Builds one window with two scrolling pages in the same place, achievements in front and daily
 * challenges hidden. The lists start empty: each popup component gets a named template whose
 * builder makes a row, adds its config component and points that component's fields at the new
 * widgets. Both kinds of row take their left part from AddTask and add their own right part.
 * AchievementPopup handles closing, while DailyChallengePopup, on the same root, gets both pages,
 * the turn button and the title.
 */
#include "scenes/daily/awards_window.h"

#include "progression/achievements/achievement_popup.h"
#include "progression/challenges/challenge_table.h"
#include "progression/challenges/daily_challenge_popup.h"
#include "scenes/daily/prize_popups.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/line_up.h"

namespace zest {
namespace {

using Kit::Tint;

constexpr Vec2 kPageSize{1000, 474};
constexpr float kAchievementPitch = 124;
constexpr float kChallengePitch = 148;

/// What the bars of both pages have.
struct Task {
  Image& emblem;
  Label &title, &description;
  Image& filling;
  Label& progress;
};

// Lays out the left part of a row in proportion to its pitch. A pitch of 124 gives a card 120 high
// and a line of 32.24, so the title sits at 35.24, the description at 4 and the progress bar at
// -29.24. The text column, 470 wide around -112, runs from -347 to 123; what lies to the right is
// left to the caller.
Task AddTask(Object& bar, float pitch, Picture rosette, Picture filling) {
  constexpr float kMiddle = -112, kWidth = 470;
  const float line = pitch * 0.26f;
  bar.Anchored(Anchor::kTop).Sized(kPageSize.x - 34, pitch - 4).Add<Image>("ui/card");
  Object& medal = Kit::AddImage(bar, rosette, {-416, 6}, Vec2(pitch - 8)).object();
  const auto addLine = [&](float y, TextStyle style) -> Label& {
    style.wraps = false;
    return Kit::AddLabel(bar, "", {kMiddle, y}, {kWidth, 34}, Kit::Aligned(style, Align::kLeft));
  };
  Image& progress = Kit::AddBar(bar, {kMiddle, 3 - line}, {kWidth, 32}, filling);
  return {.emblem = Kit::AddIcon(medal, {}, {0, 1}, pitch * 0.54f),
          .title = addLine(line + 3, Kit::Heading(27)),
          .description = addLine(4, Kit::Body(22, Kit::kSoftInk)),
          .filling = progress,
          .progress = Kit::AddLabel(Kit::Holder(progress), "", {0, 1}, {kWidth, 30}, Kit::Outlined(21))};
}

// The full trophy and stars lie hidden over the empty ones, so revealing one is enough to fill it.
// The full trophy is 74 pixels large to cover the empty one's 68. The stars field needs room for
// kAchievementLevels entries.
void AddTrophy(Object& bar, AchvmntConfig& config) {
  Object& shelf = Kit::AddGroup(bar, "Trophy", {186, 0});
  Kit::AddIcon(shelf, "rewards/trophy-empty", {0, 18}, 68);
  config.trophyImg = Kit::AddIcon(shelf, {}, {0, 18}, 74);
  config.trophyImg->object().Hidden();
  for (int level = 0; level < kAchievementLevels; ++level) {
    const Vec2 at{Kit::InRow(level, kAchievementLevels, 30), -32};
    Kit::AddIcon(shelf, "icons/star-empty", at, 30);
    config.stars[level] = Kit::AddIcon(shelf, "icons/star", at, 30).object().Hidden();
  }
}

void BuildAchievementBar(Object& bar) {
  auto& config = bar.Add<AchvmntConfig>();
  const Task task = AddTask(bar, kAchievementPitch, "rewards/rosette-purple", "ui/bar-green");
  config.emblem = task.emblem;
  config.myTitle = task.title;
  config.myDiscp = task.description;
  config.progressFiller = task.filling;
  config.progressTxt = task.progress;
  AddTrophy(bar, config);
  config.rewardImg = Kit::AddIcon(bar, "icons/gem", {274, 18}, 56);
  config.rewardTxt = Kit::AddLabel(bar, "", {274, -24}, {70, 38}, Kit::Outlined(28));
  config.collectBtn =
      Kit::AddButton(bar, "CollectBtn", {.text = "Collect", .at = {392, 1}, .size = {152, 74}});
  config.collectBtn->restingOpacity = 0.35f;
}

void BuildChallengeBar(Object& bar) {
  // Accept and the gift group share this spot, and Collect stands at the group's origin in the
  // same size, so showing one means hiding the other. The button spans -62 to 6, which keeps it
  // clear of the prize row, 48 high around 38, that starts at 14.
  constexpr Vec2 kButtonAt{356, -28}, kButtonSize{216, 68};
  auto& config = bar.Add<ChallengeConfig>();
  const Task task = AddTask(bar, kChallengePitch, "rewards/rosette-blue", "ui/bar-blue");
  config.emblem = task.emblem;
  config.titleTxt = task.title;
  config.descpTxt = task.description;
  config.progressFiller = task.filling;
  config.progressTxt = task.progress;
  Object& watch = Kit::AddImage(bar, "rewards/stopwatch", {184, 4}).object();
  config.timetxt = Kit::AddLabel(watch, "", {0, -5}, {56, 58}, {.size = 21, .color = Kit::kInk});
  config.prize = AddPrizeRow(bar, {kButtonAt.x, 38}, 48);
  config.acceptChalBtn = Kit::AddButton(
      bar, "AcceptBtn", {.text = "Accept", .tint = Tint::kOrange, .at = kButtonAt, .size = kButtonSize});
  config.giftCollect = Kit::AddGroup(bar, "Gift", kButtonAt);
  config.collectBtn = Kit::AddButton(*config.giftCollect, "CollectBtn",
                                     {.text = "Collect", .icon = "icons/gift", .size = kButtonSize});
  config.collectTxtObj = Kit::Caption(*config.collectBtn);
}

ScrollView& AddPage(Object& window, std::string name, int bars, float pitch) {
  constexpr float kMargin = 8;
  ScrollView& list = Kit::AddList(window, {0, -6}, kPageSize, Kit::Direction::kDown, bars, pitch);
  // The first vector is the step from bar to bar, the second the centre of the first one: a pitch
  // of 124 puts the centres at -70, then at -194.
  list.content->Add<Kit::LineUp>(Vec2(0, -pitch), Vec2(0, -kMargin - pitch / 2));
  Kit::Holder(list).SetName(std::move(name));
  return list;
}

void AddAchievements(Object& window, AchievementPopup& popup) {
  popup.scrollView = AddPage(window, "AchievementPage", kAchievementCount, kAchievementPitch);
  popup.barTemplate = {"Achievement", BuildAchievementBar};
  popup.coinIcon = "icons/coin";
  popup.gemIcon = "icons/gem";
  popup.trophies = {"rewards/trophy-bronze", "rewards/trophy-silver", "rewards/trophy-gold"};
}

void AddChallenges(Object& window, DailyChallengePopup& page) {
  ScrollView& list = AddPage(window, "ChallengePage", kMostTasksADay, kChallengePitch);
  page.ChallengeScroll = Kit::Holder(list).Hidden();
  page.bars = list.content;
  page.barTemplate = {"Challenge", BuildChallengeBar};
  // A child of the list and not of its content, so it is not lined up among the bars.
  page.advice = Kit::AddGroup(list.object(), "Advice", {0, -84});
  Kit::AddImage(*page.advice, "chef/explain", {-290, -6}, {280, 310});
  page.adviceTxt = Kit::AddSpeech(*page.advice, "", {130, 10}, {520, 150}, 28);
}

}  // namespace

void BuildAwardsWindow(Object& root) {
  auto& popup = root.Add<AchievementPopup>();
  auto& pages = root.Add<DailyChallengePopup>();
  Object& window = Kit::AddPopup(popup, {.title = "Achievements",
                                         .size = {1090, 630},
                                         .onClose = Call(popup, &AchievementPopup::CloseAchivePopup),
                                         .ribbon = "ui/ribbon-purple",
                                         .at = {0, 2}});
  AddAchievements(window, popup);
  AddChallenges(window, pages);
  // Needs AddAchievements to have run, as that is what sets the scroll view.
  pages.achivScroll = Kit::Holder(*popup.scrollView);
  // The grey plate and the button both take their place and size from this look, so they coincide.
  const Kit::ButtonLook turn{
      .text = "Challenges", .tint = Tint::kBlue, .at = Kit::Footer(window), .size = {300, 82}};
  Kit::AddImage(window, "ui/button-grey", turn.at, turn.size);  // Seen while the button is faded.
  pages.chalBtn = Kit::AddButton(window, "PageBtn", turn, Call(pages, &DailyChallengePopup::TurnPage));
  pages.chalBtn->restingOpacity = 0.3f;
  pages.ButtonText = Kit::Caption(*pages.chalBtn);
  pages.TitleText = Kit::Title(window);
}

}  // namespace zest
