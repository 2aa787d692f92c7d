/*
 * Works through a repeating cycle of challenge days whose state lives in the saved values. Init
 * waits until the player has come far enough and the clock check is over, then starts a new day or
 * picks up the running one, and SetChallenge turns that day's tasks into `activeChal`. Goals and
 * counters are saved per kind, so a later visit on the same day lists the same goals. Unlimited
 * lives run beside this: AddUnlimitedLife saves an end date, and WaitForULTimeEnd clears the flag
 * once it has passed.
 */
#include "progression/challenges/daily_challenge_system.h"

#include <algorithm>

#include "data/saved_values.h"
#include "data/text.h"
#include "engine/basics.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/challenges/challenge_table.h"
#include "progression/daily/game_time_manager.h"
#include "progression/keys/level_keys.h"
#include "progression/lives/init_script.h"

namespace zest {
namespace {

using namespace SharedPreferences;
using namespace ChallengeKind;

constexpr int kLastLevelWithoutChallenges = 4;

bool IsLatestKitchenFull() { return Prefs::GetInt(Key(C_KFullyUpgrade, LatestUnlockedRestaurant())) == 1; }

// Gives kNotOffered when less than `leastRoom` is left, otherwise the draw cut down to what is
// left: a draw of 5 with room for 3 gives 3.
int DrawWithin(GoalRange range, int room) {
  const int drawn = Random::Range(range.low, range.high);
  return room < range.leastRoom ? kNotOffered : std::min(drawn, room);
}

/// One of each is to be had in every level.
int LeftOf(std::string_view key) { return kLevelCount - std::max(0, Prefs::GetInt(key)); }

int DrawGoal(int kind, const ChallengeDay& day) {
  const GoalRange range = RulesOfChallenge(kind).goal;
  switch (kind) {
    case kWinLevels: return DrawWithin(day.levelsToWin, LeftOf(HighestLevelUnlocked));
    case kCollectKeys: return DrawWithin(range, LeftOf(Keys));
    case kUpgradeKitchen:
      return IsLatestKitchenFull() ? kNotOffered : UnlockPosition(LatestUnlockedRestaurant()) + 1;
    case kCollectAchievements:
      return DrawWithin(range, AchievementManager::totalAchiev - AchievementManager::completedAchie);
    default: return Random::Range(range.low, range.high);
  }
}

}  // namespace

void DailyChallengeSystem::OnCreate() {
  if (!instance) instance = Ref(this);
}

void DailyChallengeSystem::OnStart() {
  Start(Init());
  Start(WaitForULTimeEnd());
}

bool DailyChallengeSystem::AreUnlocked() {
  return Prefs::GetInt(HighestLevelUnlocked) > kLastLevelWithoutChallenges;
}

Routine DailyChallengeSystem::Init() {
  co_await Until(AreUnlocked);
  co_await Until([] { return !GameTimeManager::isCheckingTime; });
  if (!GameTimeManager::isTimeOk) co_return;

  challengesAwailable = true;
  chalDay = std::clamp(Prefs::GetInt(C_DayCount), 0, kChallengeDays);
  curChalEndDate = SavedDate(C_CurrrentEndDate);
  // Decided by each check anew: a second one on the same day must not offer its rewards again.
  setNewValues = LocalNow() > curChalEndDate;
  // `chalDay` must be up to date before SetChallenge runs, because GetSetNeededAmount looks up the
  // day through it when it draws a goal. However long the player was away, the count moves on by
  // one day.
  if (setNewValues) {
    chalDay = UpdateChalDay(chalDay);
    curChalEndDate = LocalNow() + std::chrono::hours(ChallengeDayNumbered(chalDay).hours);
    Prefs::SetInt(C_DayCount, chalDay);
    SaveDate(C_CurrrentEndDate, curChalEndDate);
  }
  chalDay = std::max(chalDay, 1);
  SetChallenge(chalDay);
}

// Runs from 1 to kChallengeDays and round again: both 0 and kChallengeDays give 1.
int DailyChallengeSystem::UpdateChalDay(int challengeDay) { return challengeDay % kChallengeDays + 1; }

void DailyChallengeSystem::SetChallenge(int chalCount) {
  const ChallengeDay& day = ChallengeDayNumbered(chalCount);
  activeChal.clear();
  if (setNewValues) {
    for (int place = 0; place < kMostTasksADay; ++place)
      Prefs::SetFlag(Key(ChalRewardCollected, place), false);
  }
  for (const ChallengeTask& task : day.tasks) {
    if (task.kind == 0) break;
    if (setNewValues) {
      Prefs::SetFlag(Key(ACAccepted, task.kind), false);
      GetProgressAmount(task.kind, true);
      GetSetNeededAmount(task.kind, false);
    }
    // Read back from the save on new and running days alike. A kind that was not offered when its
    // goal was drawn stays off the list.
    const int saved = GetSetNeededAmount(task.kind, true);
    if (saved <= kNotOffered) continue;
    const int goal = std::max(saved, 1);
    activeChal.push_back(
        {task.kind, std::string(task.title), FillIn(task.description, "CAN", goal), goal, day.hours});
  }
}

int DailyChallengeSystem::GetSetNeededAmount(int value, bool getData) const {
  const std::string_view goalKey = RulesOfChallenge(value).goalKey;
  if (getData) return Prefs::GetInt(goalKey);
  const ChallengeDay& day = ChallengeDayNumbered(chalDay);
  Prefs::SetFlag(C_IsStackWins, value == kWinLevels && day.winsInARow);
  Prefs::SetInt(goalKey, DrawGoal(value, day));
  return 0;
}

int DailyChallengeSystem::GetProgressAmount(int value, bool set) {
  const std::string_view counterKey = RulesOfChallenge(value).counterKey;
  // The kitchen's progress is read from its upgrade flag, so it has no count to reset.
  if (set && value != kUpgradeKitchen) Prefs::SetInt(counterKey, 0);
  if (set || !Prefs::Flag(Key(ACAccepted, value))) return 0;
  if (value == kUpgradeKitchen) return IsLatestKitchenFull() ? 1 : 0;
  return std::max(0, Prefs::GetInt(counterKey));
}

void DailyChallengeSystem::AddUnlimitedLife(double hours) {
  using Hours = std::chrono::duration<double, std::chrono::hours::period>;
  const DateTime now = LocalNow();
  // Counts on from the later of now and the saved end: with 1 hour left, 2 more end 3 hours from
  // now. It must be saved before WaitForULTimeEnd starts, which reads it back.
  unlimiteLifeDate =
      std::max(now, SavedDate(TimeTillLifeActive)) + std::chrono::round<std::chrono::seconds>(Hours(hours));
  SaveDate(TimeTillLifeActive, unlimiteLifeDate);
  if (now < unlimiteLifeDate) Prefs::SetFlag(isUnlimitedLifeActive, true);
  if (InitScript::Instance) InitScript::Instance->SetHeartImages();
  Start(WaitForULTimeEnd());
}

Routine DailyChallengeSystem::WaitForULTimeEnd() {
  unlimiteLifeDate = SavedDate(TimeTillLifeActive);
  // Looks at the member on each check, so a wait already under way also holds out for an end that
  // AddUnlimitedLife has since moved on.
  co_await Until([this] { return LocalNow() > unlimiteLifeDate; });
  Prefs::SetFlag(isUnlimitedLifeActive, false);
}

}  // namespace zest
