// The chef who explains the map, the level list, a level's targets and the first upgrade, a step at a time.
#pragma once

#include <array>
#include <vector>

#include "engine/basics.h"

namespace zest {

class Label;
class ScrollView;
class SelectLevelPopup;

class TutorialLevelScreen : public Component {
 public:
  /// Saved games hold these numbers.
  enum Step : int {
    kWelcome,
    kFirstRestaurant,
    kSecondLevel,
    kCoinTarget,
    kNoLostCustomerTarget,
    kLikesTarget,
    kNoTrashTarget,
    kNoBurnTarget,
    kKeysMatter,
    kDishesTarget,
    kTimeLimit,
    kMissedKey,
    kStarsForKey,
    kLostLife,
    kOutOfLives,
    kTooFewKeys,
    kBurnProofBooster,
    kFastHandBooster,
    kDoubleCreditBooster,
    kUpgradeButton,
    kUpgradeItem,
    kUpgradeDetails,
    kFreeUpgrade,
    kNewRestaurant,
    kAchievement,
    kChallenge,
    kStepCount
  };

  static inline Static<Ref<TutorialLevelScreen>> Instance;
  static inline Static<int> tutorialID{-1};  ///< The step on the screen, or the last one shown.
  static inline Static<bool> isTutorialActive;
  static inline Static<bool> isAchievTutorialActive;

  Ref<Object> TutMsgBox;
  Ref<Label> tutMsgText;
  Ref<Object> continueTxtObj;
  Ref<Object> tutIndicationLayer;  ///< Lies over what the step explains. Its first child is a frame.
  Ref<Object> tapGuard;            ///< Keeps taps from everything else.
  Ref<Object> resTutBlackLayer;
  std::vector<Ref<Object>> ObjectsToDisable1;  ///< The first is the key bar.
  Ref<ScrollView> worldScrollRect;
  Ref<Object> LevelSelectionPopup, KitchenUpgradeScreen;
  Ref<SelectLevelPopup> mLevelPopup;

  // What the steps point at.
  Ref<Object> firstResObj, latestResObj, secondLevelObj;
  Ref<Object> Star1Obj, timerObj, targetObj, upgradeBtnObj;
  Ref<Object> burnProofObj, fastHandObj, doubleCreditObj;
  Ref<Object> kitchenItemObj, kitchenInfoArea, kitchenBuyObj;
  Ref<Object> medalBarObj, lifeBarObj, achivementBtnObj, challengeBtn;

  bool FinishedTyping = false;  ///< The message has been up long enough to be answered.

  /// Does nothing more than hide the present step if that one has been seen.
  void ShowThisTutorial(int id);
  /// Explains what is new on the level description that has just opened.
  void ShowLevelSelectTut();
  void ShowKitchenMessage();
  void onChalkButton();
  void onTutorialImageButton();
  void DisableAll();

  static bool HasSeen(int id);
  static void MarkSeen(int id);
  /// Whether the step waits for a tap on a restaurant.
  static bool AsksForRestaurant() { return tutorialID == kFirstRestaurant || tutorialID == kNewRestaurant; }
  /// Whether the upgrade lesson has come as far as its free upgrade, and that has not been taken.
  static bool AwaitsFreeUpgrade();
  static void FinishUpgradeLesson();
  /// Whether the step leaves this point of the world to the map below.
  bool LetsThrough(Vec3 world) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAnimate() override;
  Routine ShowTutorial();
  Routine ShowChallengeWhenInView();
  void Begin(int id);
  void Prepare();
  Routine Reveal();
  void ShowControls(bool shown);
  void ReleaseMap();
  bool GiveNewBooster();
  void ExplainNewTarget();
  void ActOnMap(int step);
  void ActOnLevelDescription(int step);
  void BuyFreeUpgrade();

  // tutorial_steps.cpp
  std::string Message() const;
  static float WaitTime();
  Ref<Object> Subject() const;
  void PlaceMessageBox();
  void PlaceIndicator();

  int lUR = 0;
  RoutineId revealing = 0;
};

}  // namespace zest
