/*
 * Checks the device's date against a web server and, if it holds, moves the login calendar and the
 * play day on. CheckTimeWithServer settles `isTimeOk` at once when offline or testing; otherwise
 * AskServer does so after the reply. `isCheckingTime` starts out true, so other code can wait for
 * the verdict. CalculateDayForReward then changes saved flags and dates, which the reward popups
 * act on.
 */
#include "progression/daily/game_time_manager.h"

#include <algorithm>

#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "engine/io/application.h"
#include "engine/io/web_request.h"
#include "progression/daily/calendar_rewards.h"
#include "services/service_links.h"

namespace zest {
namespace {

using namespace SharedPreferences;

constexpr float kPatienceSeconds = 5;

// A reward still waiting keeps its day, however late it is claimed. After day 3 is claimed on a
// Monday, Monday changes nothing more, Tuesday offers day 4, and Wednesday starts again at day 1.
// Day 7 is followed by day 1.
void AdvanceCalendar(DateTime today) {
  if (Prefs::Flag(CanReciveDailyReward)) return;
  const DateTime nextRewardDay = DateOf(SavedDate(DateForNextReward));
  const DateTime rewardReciveDay = DateOf(SavedDate(DateForClaimReward));
  const bool streakGoesOn = today == nextRewardDay;
  if (!streakGoesOn && today == rewardReciveDay) return;
  const int claimed = std::clamp(Prefs::GetInt(DailyRewardCounter), 0, kCalendarDays);
  Prefs::SetFlag(CanReciveDailyReward, true);
  Prefs::SetInt(DailyRewardCounter, streakGoesOn ? claimed % kCalendarDays + 1 : 1);
}

void AdvancePlayDay(DateTime now) {
  const DateTime currentPlayDayDate = DateOf(SavedDate(CurrentPlayDayDate));
  const DateTime nextPlayDayDate = DateOf(SavedDate(NextPlayDayDate));
  // The two dates are saved a day apart, so they are equal only before the first save. That first
  // play sets the dates but does not count as a return.
  const bool isFirstPlay = currentPlayDayDate == nextPlayDayDate;
  if (!isFirstPlay && now < nextPlayDayDate) return;
  SaveDate(CurrentPlayDayDate, now);
  SaveDate(NextPlayDayDate, now + std::chrono::days(1));
  if (isFirstPlay) return;

  Log::Info("User has returned here to play");
  Prefs::Add(AC_playDays);
  Prefs::SetFlag(CanGiveReturnerReward, true);
  Prefs::SetFlag(CanStartSOcountdown, true);
}

}  // namespace

DateTime GameTimeManager::GetLocalTime() { return LocalNow(); }

void GameTimeManager::OnCreate() {
  if (KeepOnlyFirst(instance, *this)) CheckTimeWithServer();
}

void GameTimeManager::OnQuit() {
  SaveDate(DateOfExit, GetLocalTime());
  Prefs::Save();
}

void GameTimeManager::CheckTimeWithServer() {
  systemtime = GetLocalTime();
  isInternetAwailable = Application::IsNetworkReachable();
  isCheckingTime = isInternetAwailable && !testing;
  if (isCheckingTime) {
    Start(AskServer());
  } else {
    isTimeOk = true;
  }
}

Routine GameTimeManager::AskServer() {
  WebRequest request(ServiceValue(ServiceSetting::kClockUrl), kPatienceSeconds);
  co_await request.Finished();
  // No co_await follows, so `isTimeOk` is settled before this routine gives up control again.
  isCheckingTime = false;
  if (request.Failed()) {
    Log::Info("Errore accure: {}", request.error());
    isTimeOk = true;
    co_return;
  }
  servertime = ParseHttpDate(request.Header("date").value_or(""));
  isTimeOk = DateOf(systemtime) == DateOf(servertime);
  if (isTimeOk) {
    Log::Info("Time is looking good.");
  } else {
    Log::Info("System time is not correct set you current time to : {}this is system time: {}",
              ToDateText(servertime), ToDateText(systemtime));
  }
}

void GameTimeManager::CalculateDayForReward() {
  if (!isTimeOk) return;
  const DateTime now = GetLocalTime();
  AdvanceCalendar(DateOf(now));
  AdvancePlayDay(now);
}

}  // namespace zest
