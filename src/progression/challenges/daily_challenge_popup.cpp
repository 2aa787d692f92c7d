/*
 * Shows today's challenges as bars and turns between them and the achievements. The bars are built
 * anew from the day's active list each time the page is shown or the day changes, and a bar's
 * index is its place in that list. Acceptance is saved by the kind of task, but collection by
 * place, so the two keys must not be mixed up. Accepting and collecting save their flags, from
 * which the next build restores the buttons.
 */
#include "progression/challenges/daily_challenge_popup.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "progression/challenges/challenge_table.h"
#include "progression/daily/game_time_manager.h"

namespace zest {
namespace {

using namespace SharedPreferences;

bool IsAccepted(const DailyChallengeSystem::Challenges& challenge) {
  return Prefs::Flag(Key(ACAccepted, challenge.PrefId));
}

/// Empty once everything of the day has been accepted: then there is nothing to advise.
std::string_view Advice(const std::vector<DailyChallengeSystem::Challenges>& challenges) {
  // This has to come first, since all_of is true for an empty list and would give no advice at
  // all.
  if (challenges.empty()) {
    return GameTimeManager::isTimeOk ? "No challenge for you today, chef. Come back for the next one!"
                                     : "Challenges are on hold until the date on your device is right.";
  }
  if (std::ranges::all_of(challenges, IsAccepted)) return {};
  return "Accept the challenge first. Only what you do after that counts!";
}

}  // namespace

void ChallengeConfig::SetBarBtnsStates(bool isAccepted) {
  giftCollect->SetActive(isAccepted);
  acceptChalBtn->object().SetActive(!isAccepted);
}

void ChallengeConfig::SetAcceptBtnAction(std::function<void()> action) {
  // The buttons swap only after the action has run. An empty action would throw when the button is
  // pressed.
  acceptChalBtn->onClick = [this, action = std::move(action)] {
    action();
    SetBarBtnsStates(true);
  };
}

void ChallengeConfig::SetCollectBtnAction(std::function<void()> action) {
  collectBtn->onClick = std::move(action);
}

void ChallengeConfig::SetFillImage(float fillAmount) {
  progressFiller->SetFillAmount(fillAmount);
  // Progress of 12 out of 12 gives exactly 1 and turns the button on; 11 out of 12 does not.
  collectBtn->interactable = fillAmount >= 1;
}

// Call this after SetFillImage, which would turn the button of a full bar on again. False changes
// nothing, so it cannot undo a collection.
void ChallengeConfig::SetCollectBtnState(bool Collected) {
  constexpr Color kDone = Color::Hex(0xc8f590);
  if (!Collected) return;
  collectTxtObj->text = "Done";
  collectTxtObj->style.color = kDone;
  collectBtn->interactable = false;
}

void RewardChallengePopup::GetChalReward(int challDay, int chalngnumber) {
  Pay(RewardOfChallenge(challDay, chalngnumber));
}

void DailyChallengePopup::TurnPage() {
  PlaySound(Sound::ButtonClick, object());
  achivScroll->IsSwitchedOn() ? ShowChallangePanel() : showAchiev();
}

void DailyChallengePopup::ShowPage(bool challenges) {
  TitleText->text = challenges ? "Challenges" : "Achievements";
  ButtonText->text = challenges ? "Achievements" : "Challenges";
  achivScroll->SetActive(!challenges);
  ChallengeScroll->SetActive(challenges);
  // Turning to the achievements drops the bars, so progress made meanwhile is read afresh on the
  // way back.
  challenges ? SetCurrentDailyChallanges() : DestroyBars();
}

// Yesterday's bars would mark today's rewards as taken.
void DailyChallengePopup::OnFrame() {
  const Ref<DailyChallengeSystem> today = DailyChallengeSystem::instance;
  // The rebuild stores the new day in shownDay, so a change of day rebuilds the bars once and not
  // on every frame.
  if (ChallengeScroll->IsActive() && today && today->chalDay != shownDay) SetCurrentDailyChallanges();
}

void DailyChallengePopup::DestroyBars() {
  // The list is emptied before the bars go, so the next ones count from place 0 again.
  for (const Ref<ChallengeConfig> bar : std::exchange(myChallanges, {})) bar->object().Hidden().Destroy();
}

void DailyChallengePopup::SetCurrentDailyChallanges() {
  DestroyBars();
  if (const Ref<DailyChallengeSystem> today = DailyChallengeSystem::instance) {
    // AddBar looks up rewards by shownDay, so it is set before the first bar is added.
    shownDay = today->chalDay;
    for (const auto& challenge : today->activeChal) AddBar(challenge);
  }
  ShowAdvice();
}

void DailyChallengePopup::ShowAdvice() {
  const Ref<DailyChallengeSystem> today = DailyChallengeSystem::instance;
  adviceTxt->text = today ? Advice(today->activeChal) : Advice({});
  // Two or more bars leave no room for advice. The bars must be in place before this count is
  // taken.
  advice->SetActive(myChallanges.size() <= 1 && !adviceTxt->text.empty());
}

void DailyChallengePopup::AddBar(const DailyChallengeSystem::Challenges& challenge) {
  // Taken before the bar is added, so the first one gets 0. The same number picks the reward and
  // the saved collected flag.
  const int place = static_cast<int>(myChallanges.size());
  const int kind = challenge.PrefId;
  const int progress = DailyChallengeSystem::GetProgressAmount(kind, false);
  // That kind's goal is the number of a restaurant, not an amount.
  const int needed = kind == ChallengeKind::kUpgradeKitchen ? 1 : challenge.AmountNeeded;

  ChallengeConfig& bar = *myChallanges.emplace_back(Instantiate(barTemplate, *bars).Get<ChallengeConfig>());
  bar.object().SetName(fmt::format("Challenge{}", place));
  bar.emblem->picture = RulesOfChallenge(kind).picture;
  bar.titleTxt->text = challenge.ChalTitle;
  bar.descpTxt->text = challenge.ChalDiscp;
  bar.timetxt->text = fmt::format("{}\n  H", challenge.TimeLimit);
  bar.progressTxt->text = fmt::format("{}/{}", progress, needed);
  bar.prize->Show(RewardOfChallenge(shownDay, place));
  bar.SetFillImage(static_cast<float>(progress) / static_cast<float>(needed));
  bar.SetBarBtnsStates(Prefs::Flag(Key(ACAccepted, kind)));
  bar.SetAcceptBtnAction(Call(*this, &DailyChallengePopup::SetChalAcceptStatus, kind));
  bar.SetCollectBtnAction(Call(*this, &DailyChallengePopup::ShowRewardPopup, shownDay, place));
  bar.SetCollectBtnState(Prefs::Flag(Key(ChalRewardCollected, place)));
}

// The flag is saved before ShowAdvice, which reads it back: once the last challenge is accepted,
// the advice disappears.
void DailyChallengePopup::SetChalAcceptStatus(int chalPrefNum) {
  PlaySound(Sound::ButtonClick, object());
  Prefs::SetFlag(Key(ACAccepted, chalPrefNum), true);
  DailyChallengeSystem::GetProgressAmount(chalPrefNum, true);
  ShowAdvice();
}

// The day is the one the bar was built for, so the reward paid is the one that the bar shows.
void DailyChallengePopup::ShowRewardPopup(int chalngDay, int chalNumber) {
  ChallengeConfig& bar = *myChallanges.at(chalNumber);
  PlaySound(Sound::KUSucess, object());
  // The button goes off and the flag is saved before the reward is paid, so a rebuilt bar also
  // shows it as done.
  bar.SetCollectBtnState(true);
  Prefs::SetFlag(Key(ChalRewardCollected, chalNumber), true);
  rewardPopup->object().SetActive(true);
  rewardPopup->chalngTitle->text = bar.titleTxt->text;
  rewardPopup->GetChalReward(chalngDay, chalNumber);
}

}  // namespace zest
