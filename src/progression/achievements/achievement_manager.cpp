/*
 * Runs a watch for each achievement id: it waits until the saved statistic meets the next level's
 * target, marks that level as collectable and shows the banner for two seconds. A watch ends after
 * one level, and the popup starts the next one when the reward is collected.
 */
#include "progression/achievements/achievement_manager.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "progression/achievements/achievement_popup.h"
#include "progression/achievements/achievement_table.h"

namespace zest {

void AchievementManager::OnCreate() {
  if (KeepOnlyFirst(instance, *this)) achivBaner = object().Child(0);
}

void AchievementManager::OnStart() {
  // A second manager starts no watches, or each level reached would be counted twice.
  if (instance.get() != this) return;
  totalAchiev = (kAchievementCount + 1) * kAchievementLevels;
  for (int id = 1; id <= kAchievementCount; ++id) Start(CheckMyStatus(id, false));
}

std::string_view AchievementManager::GetStringById(int achiv_ID) { return AchievementById(achiv_ID).counter; }

Routine AchievementManager::CheckMyStatus(int achivId, bool updateUI) {
  co_await EndOfFrame();
  const int collected = LevelsCollected(achivId);
  if (collected == kAchievementLevels) {
    completedAchie.value() += kAchievementLevels;
  } else {
    const std::string_view counter = GetStringById(achivId);
    const int target = AchievementById(achivId).aL_Target.at(collected);
    co_await Until([counter, target] { return Prefs::GetInt(counter) >= target; });
    // The popup compares this text word for word: with no level collected it is "true1", with two
    // it is "true3".
    Prefs::SetString(Key(SharedPreferences::A_Collectable, achivId), Key("true", collected + 1));
    ++AchievementPopup::CollectableAchievements.value();
    achivBaner->SetActive(true);
    Start(HideBanner());
  }
  if (updateUI && AchievementPopup::Instance) AchievementPopup::Instance->SetAchievemntUI(achivId);
}

Routine AchievementManager::HideBanner() {
  constexpr float kBannerSeconds = 2;
  co_await Seconds(kBannerSeconds);
  achivBaner->SetActive(false);
}

}  // namespace zest
