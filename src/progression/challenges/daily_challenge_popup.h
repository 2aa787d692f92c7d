// The page of today's challenges, where they are accepted and their rewards collected.
#pragma once

#include <functional>
#include <vector>

#include "engine/basics.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "progression/challenges/daily_challenge_system.h"
#include "progression/daily/prize_popup.h"

namespace zest {

/// One challenge's bar.
class ChallengeConfig : public Component {
 public:
  Ref<Label> titleTxt, descpTxt, progressTxt, timetxt, collectTxtObj;
  Ref<Image> emblem, progressFiller;
  Ref<PrizeDisplay> prize;
  Ref<Button> collectBtn, acceptChalBtn;
  Ref<Object> giftCollect;  ///< Takes the accept button's place, and holds the collect button.

  void SetBarBtnsStates(bool isAccepted);
  void SetAcceptBtnAction(std::function<void()> action);
  void SetCollectBtnAction(std::function<void()> action);
  /// A full bar can be collected.
  void SetFillImage(float fillAmount);
  void SetCollectBtnState(bool Collected);
};

class RewardChallengePopup : public PrizePopup {
 public:
  Ref<Label> chalngTitle;

  /// Pays and shows the reward of that place in that day's list.
  void GetChalReward(int challDay, int chalngnumber);
};

/// Shares its window with the achievements, which are the page that the window opens on.
class DailyChallengePopup : public Component {
 public:
  Ref<Object> achivScroll, ChallengeScroll;
  Ref<Object> bars;  ///< Shows its children in their order.
  Template barTemplate;
  Ref<Object> advice;  ///< Fills the room that a short list leaves, while there is something to say.
  Ref<Label> adviceTxt;
  Ref<RewardChallengePopup> rewardPopup;
  Ref<Button> chalBtn;  ///< Turns the page.
  Ref<Label> TitleText, ButtonText;

  void ShowChallangePanel() { ShowPage(true); }
  void showAchiev() { ShowPage(false); }
  void TurnPage();

 private:
  void OnEnable() override { chalBtn->interactable = DailyChallengeSystem::AreUnlocked(); }
  void OnDisable() override { showAchiev(); }
  void OnFrame() override;

  void ShowPage(bool challenges);
  void DestroyBars();
  void SetCurrentDailyChallanges();
  void AddBar(const DailyChallengeSystem::Challenges& challenge);
  void ShowAdvice();
  void SetChalAcceptStatus(int chalPrefNum);
  void ShowRewardPopup(int chalngDay, int chalNumber);

  std::vector<Ref<ChallengeConfig>> myChallanges;
  int shownDay = 0;
};

}  // namespace zest
