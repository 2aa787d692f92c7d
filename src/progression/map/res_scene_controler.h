// The island map between levels. Its statics tell every later scene which restaurant was chosen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/basics.h"
#include "engine/draw/picture.h"

namespace zest {

class ResSceneControler : public Component {
 public:
  static inline Static<Ref<ResSceneControler>> Instance;
  static inline Static<int> resID{-1};  ///< The chosen restaurant.
  static inline Static<int> resIndex;   ///< Its position in the unlock order.
  static inline Static<int> lUR;        ///< The latest unlocked restaurant.
  static inline Static<int> lURIndex;
  static inline Static<std::string> selectedResScene;
  static inline Static<bool> isResSelected;  ///< A level list is open.

  static constexpr std::array<const char*, 9> resSceneNames{
      "0-Dumplings-Restaurant", "1-Fish-Restaurant",     "2-Fastfood-Restaurant",
      "3-Pizza-Restaurant",     "4-Bistro-Restaurant",   "5-Indian-Restaurant",
      "6-Nuggets-Restaurant",   "7-IceCream-Restaurant", "8-Donut-Restaurant"};

  Ref<Object> canvas;
  /// By restaurant. Child 0 is the key indicator, 1 the marker of the next one to open, 2 a decoration.
  std::array<Ref<Object>, 9> restaurants;
  std::array<Picture, 9> activeResImages;
  std::vector<Ref<Object>> AchievementIndication;  ///< The first is on the achievements button.
  Template congratsPopup;
  Ref<Object> madelInfoPopup;
  Ref<Object> newLevelPopp;
  Ref<Object> achievPopup;
  Ref<Object> returnerRewardPopup;
  Ref<Object> ChalLevelBtn;  ///< The first Label below it shows the time left.
  Ref<Object> EObtn;

  /// Opens that restaurant's level list, unless one is open.
  void SelectRestaurant(int resNumber);
  void SetResKeyIndicator(int resNum);
  /// The key popup or, once the game is finished, the congratulations.
  void ShowInfoPopup();

  // The map's buttons.
  void OpenSpecificStore(int id);
  void StoreBtnClicked();
  void BackToMainMenu();
  void KitchenUpgradesClicked();
  void BackClicked();
  void ShowAchievementsWindow();
  void OpenChallengePopup();
  void OpenRecipePopup();
  void RateBtnClick();
  void ConfirmCrossButtonPressed();
  void HideEOButon();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void PlayClick();
  void OpenLevelPopup();
  void OpenUnlockedRestaurants();
  void SetResturant(int resNum);
  Routine HideKitchenUpgradePop();

  // What greets the player: map_greeting.cpp.
  void ShowFirstThingDue();
  bool ReturnerRewardShow();
  static bool ShowAchievementTutorial();

  // The buttons that come and go: map_reminders.cpp.
  void ResumeOfferCountdown();
  void SetChalTime();
  static bool HasAchievementToCollect();
  void ShowAchievementIndication();
  Routine EnableChallengeBtn();
  Routine CheckTimeAfterWait();
  Routine AchivementIndication();

  Ref<Object> upgradeKitchenPopup;
  bool canStartCheckingTime = false;
  RoutineId dayCheck = 0;
};

}  // namespace zest
