/*
 * Builds one bar for each achievement and fills it from the saved level, state and counter, so new
 * values must be saved before a bar is redrawn. Collecting pays the reward, raises the saved
 * level, redraws the bar and starts the manager's watch for the next level. When that level is
 * reached, the watch comes back to the same redraw.
 */
#include "progression/achievements/achievement_popup.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "data/text.h"
#include "progression/achievements/achievement_manager.h"
#include "services/ads/ads_handler.h"

namespace zest {
namespace {

using namespace SharedPreferences;

constexpr float kTop = 1;

struct Reward {
  int amount;
  bool isGems;
};

// "10_Gem" splits into "10" and "Gem" and gives 10 gems. An amount that does not parse gives 0,
// and a level past 2 throws.
Reward RewardOf(int id, int level) {
  const auto parts = Split(AchievementById(id).rewardTxt.at(level), '_');
  return {ParseInt(parts.front()).value_or(0), parts.back() == "Gem"};
}

}  // namespace

void AchvmntConfig::SetTrophysAndStars(int achivLevel, Picture trophy) {
  trophyImg->picture = trophy;
  trophyImg->object().SetActive(true);
  for (int star = 0; star < achivLevel; ++star) stars.at(star)->SetActive(true);
}

void AchvmntConfig::SetBtnClickFunction(std::function<void()> action) {
  if (action) collectBtn->onClick = std::move(action);
}

void AchievementPopup::OnEnable() {
  scrollView->SetVerticalPosition(kTop);
  // On the first opening the list is still empty, and OnStart builds and fills the bars itself.
  if (!achivements.empty()) Start(SortBars());
}

void AchievementPopup::OnStart() {
  for (int id = 1; id <= kAchievementCount; ++id) {
    Object& bar = Instantiate(barTemplate, *scrollView->content);
    bar.SetName(fmt::format("Achievement{}", id));
    achivements.emplace_back(bar.Get<AchvmntConfig>());
    Bar(id).SetBtnClickFunction(Call(*this, &AchievementPopup::CollectBtnPressed, id));
    SetAchievemntUI(id);
  }
}

Routine AchievementPopup::SortBars() {
  co_await NextFrame();
  // Each collectable bar goes to the top in turn, so with ids 3 and 7 ready, 7 ends above 3.
  for (int id = 1; id <= kAchievementCount; ++id) CheckCollectability(id);
  scrollView->SetVerticalPosition(kTop);
}

void AchievementPopup::SetAchievemntUI(int i) {
  if (achivements.empty()) return;  // Shown, but not started yet.
  const Achievement& achievement = AchievementById(i);
  const int collected = LevelsCollected(i);
  const int level = std::min(collected, kAchievementLevels - 1);  // A complete one keeps showing its last.
  const int target = achievement.aL_Target.at(level);
  // Collecting does not reset the counter: if id 1 is collected at exactly 1000, its bar goes on
  // from 1000/5000.
  const int progress = std::max(0, Prefs::GetInt(achievement.counter));
  const Reward reward = RewardOf(i, level);

  AchvmntConfig& bar = Bar(i);
  bar.id = i;
  if (collected > 0) bar.SetTrophysAndStars(collected, trophies.at(collected - 1));
  bar.emblem->picture = achievement.picture;
  bar.myTitle->text = achievement.achvmntTitleTxt;
  bar.myDiscp->text = FillIn(achievement.descpTxt, "TAV", target);
  bar.progressTxt->text = fmt::format("{}/{}", progress, target);
  bar.progressFiller->SetFillAmount(static_cast<float>(progress) / static_cast<float>(target));
  bar.rewardTxt->SetNumber(reward.amount);
  bar.rewardImg->picture = reward.isGems ? gemIcon : coinIcon;
  CheckCollectability(i);
}

void AchievementPopup::CheckCollectability(int achiv) {
  const std::string state = Prefs::GetString(Key(A_Collectable, achiv));
  // The manager writes these three. The "false" and "NO" written on collecting turn the button
  // off.
  const bool reached = state == "true1" || state == "true2" || state == "true3";
  Bar(achiv).collectBtn->interactable = reached;
  if (reached) Bar(achiv).object().SetSiblingIndex(0);
}

void AchievementPopup::CollectBtnPressed(int achivID) {
  const int level = LevelsCollected(achivID);
  // There is no fourth reward, so RewardOf would throw for this level.
  if (level == kAchievementLevels) return;
  PlaySound(Sound::KUSucess);
  const Reward reward = RewardOf(achivID, level);
  const bool complete = level + 1 == kAchievementLevels;
  --CollectableAchievements.value();
  Prefs::SetInt(Key(AchievementLevel, achivID), level + 1);
  Prefs::SetString(Key(A_Collectable, achivID), complete ? "NO" : "false");
  Prefs::Add(reward.isGems ? diamondsCount : coinsCount, reward.amount);
  Prefs::Add(C_CollectAchiev);
  Prefs::Save();

  SetAchievemntUI(achivID);
  PunchScale(Bar(achivID).trophyImg->object(), Vec3(0.8f), 1);
  // On the manager, so that the watch outlasts this window.
  const Ref<AchievementManager> manager = AchievementManager::instance;
  // If the counter already stands at 6000 and the next target is 5000, the new watch ends at once
  // and the bar can be collected again.
  if (!complete && manager) manager->Start(manager->CheckMyStatus(achivID, true));
}

void AchievementPopup::CloseAchivePopup() {
  PlayClick();
  Close(AdsHandler::ShowPopupsAds);
}

// The member hides the free function of the same name, so the call has to name the namespace.
void AchievementPopup::PlaySound(Sound name) { zest::PlaySound(name, object()); }

}  // namespace zest
