/*
 * Adds the objects that look after daily matters: one holds the game clock and the two reminder
 * components, the other the achievement manager with its banner. The banner is built hidden, as a
 * child of the manager's object, so the manager itself stays active while nothing is shown.
 */
#include "scenes/daily/kept_daily.h"

#include "engine/scene/screen.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/daily/game_time_manager.h"
#include "progression/daily/reminders.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

constexpr int kBannerLayer = kCanvasLayer + 50;

/// It also shows during a level, so it takes no taps and stays above the customers' orders.
void AddBanner(Object& screen) {
  Object& banner = Kit::AddGroup(screen, "AchievementBanner", {0, -48}).Anchored(Anchor::kTop).Hidden();
  // Springs the group as a whole, so the picture, trophy and words grow together.
  Kit::PopIn(banner);
  Kit::AddImage(banner, "rewards/banner");
  Kit::Sway(Kit::AddIcon(banner, "rewards/trophy-gold", {-212, 0}, 84).object(), 7, 0.8f);
  Kit::AddLabel(banner, "Achievement Unlocked!", {36, 13}, {380, 40}, Kit::Outlined(29, Kit::kGold));
  Kit::AddLabel(banner, "Your reward is waiting on the map", {36, -17}, {380, 26}, Kit::Heading(20, kWhite));
}

}  // namespace

void AddKeptDailyObjects(Object& root) {
  Object& clock = root.AddChild("GameTimeManager");
  clock.Add<GameTimeManager>();
  clock.Add<MyLocalNotifications>();
  clock.Add<LifeNotification>();

  Object& achievements = root.AddChild("AchievementManager");
  // Makes the object a screen canvas first, which the banner's anchor to the top then refers to.
  Canvas::AddToScreen(achievements, kBannerLayer);
  AddBanner(achievements);
  achievements.Add<AchievementManager>();
}

}  // namespace zest
