/*
 * Shows the login calendar and pays out the day that is waiting. OnEnable reads the day from the
 * save, and ShowDays sets the buttons and marks from that day and the saved waiting flag. A press
 * on the tile or on `claimNow` leads through ClamButtonPressed to GiveRewardOfTheDay, which pays,
 * clears the flag and redraws. The day count is only read here; AdvanceCalendar moves it on.
 */
#include "progression/daily/daily_reward_system.h"

#include <algorithm>

#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "progression/daily/game_time_manager.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

using namespace SharedPreferences;

bool IsRewardWaiting() { return Prefs::Flag(CanReciveDailyReward); }

constexpr float kPayPunchSeconds = 1;

}  // namespace

void DailyRewardSystem::OnEnable() {
  dayCount = std::clamp(Prefs::GetInt(DailyRewardCounter), 1, kCalendarDays);
  claimNow->onClick = Call(*this, &DailyRewardSystem::ClamButtonPressed, dayCount);
  Today().object().Get<Image>()->picture = todaysLeaf;
  Today().object().BringToFront();
  warningBtn->SetActive(!GameTimeManager::isTimeOk);
  // The close button comes back before Congratulate has finished, so an opening cannot count on
  // the text being hidden already.
  congText->SetActive(false);
  ShowDays();
}

void DailyRewardSystem::OnFrame() {
  if (IsRewardWaiting()) PunchScale(Today().object(), {0.2f, 0.2f, 1}, 2);
}

void DailyRewardSystem::ShowDays() {
  const bool waiting = IsRewardWaiting();
  // With day 3 waiting, days 1 and 2 are marked as claimed, 3 can be pressed and 4 to 7 are
  // neither. Once it is claimed, 3 is marked too.
  for (int day = 1; const Tile& tile : days) {
    tile.button->interactable = waiting && day == dayCount;
    tile.claimedMark->SetActive(day <= dayCount && !tile.button->interactable);
    ++day;
  }
  claimNow->interactable = waiting;
  closeBtn->SetActive(!waiting);
}

void DailyRewardSystem::ClamButtonPressed(int day) {
  // The flag is cleared by the first claim, so a second press pays nothing.
  if (IsRewardWaiting() && day == dayCount) GiveRewardOfTheDay(day);
}

void DailyRewardSystem::GiveRewardOfTheDay(int day) {
  TrackAnalytics::FBAnalyticsDailyReward(day);
  const CalendarReward& reward = kCalendarRewards.at(day - 1);
  const DateTime now = LocalNow();
  AddGems(reward.gems);
  AddCoins(reward.coins);
  SaveDate(DateForClaimReward, now);
  SaveDate(DateForNextReward, now + std::chrono::days(1));
  // Cleared before Save, so that the payment and the end of the wait are stored together, and
  // before ShowDays, which reads it.
  Prefs::SetFlag(CanReciveDailyReward, false);
  Prefs::Save();

  PlaySound(Sound::RewardCollect, object());
  ShowDays();
  Start(Congratulate());
}

void DailyRewardSystem::AddCoins(int amount) {
  if (amount == 0) return;
  Prefs::Add(coinsCount, amount);
  PunchScale(*coinPopimage, Vec3(1), kPayPunchSeconds);
}

void DailyRewardSystem::AddGems(int amount) {
  if (amount == 0) return;
  Prefs::Add(diamondsCount, amount);
  PunchScale(*gemPopImage, Vec3(1), kPayPunchSeconds);
}

Routine DailyRewardSystem::Congratulate() {
  constexpr float kShownSeconds = 2;
  congText->SetActive(true);
  co_await Seconds(kShownSeconds);
  congText->Get<Animator>()->Play(kCongratulationClosing);
  co_await Seconds(kCongratulationFade);
  congText->SetActive(false);
}

void DailyRewardSystem::OnCloseBtnPressed() {
  PlayClick();
  Close();
}

void DailyRewardSystem::OpenDailyRewardInfo() {
  PlayClick();
  dailyRewardInfo->object().SetActive(true);
}

void DailyRewardSystem::CloseDailyRewardInfo() {
  PlayClick();
  dailyRewardInfo->Close();
}

}  // namespace zest
