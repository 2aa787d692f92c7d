// The level list of one restaurant. Its statics carry the chosen level into the kitchen.
#pragma once

#include <array>
#include <vector>

#include "data/view/popup.h"
#include "engine/basics.h"
#include "engine/draw/picture.h"

namespace zest {

class Button;
class Label;
class LevelButtonConfig;
class ScrollView;

class NewLevelPopup : public Popup {
 public:
  NewLevelPopup() : Popup({"LevelPopupClose", 0.85f, Clock::kGame}) {}

  static inline Static<int> levelNum;  ///< The chosen level, counted from 0 over all restaurants.
  static inline Static<int> resLevel;  ///< The same level, counted from 0 inside its restaurant.
  static inline Static<int> hUL;       ///< The highest unlocked global level.
  static inline Static<bool> ispopupLoaded;

  static constexpr int kLevelsInRow = 3;

  /// A row: three level buttons and then one child that is not a button. Its height spaces the rows.
  Template levelSlabBarPref;
  Ref<Object> levelDescpPopup;
  std::array<Picture, 3> levelStateIcons;  ///< Locked, open, current.
  Ref<Label> restuName;
  Ref<Label> findBtnTxt;
  Ref<ScrollView> scrollerView;

  /// `currentLevel` is global.
  void SelectedLevel(int currentLevel);
  void FindBtnPressed();
  void CloseThisPopup();
  static void LockAllLevelsForRestaurants();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetLevelBtns();
  void FillButton(LevelButtonConfig& button);
  void SetFindKeyBtn();
  int GetLevelIndex(int level) const;
  void ScrollNow();
  void HideThisPopup() { Close(); }
  Routine ShowFirstTut();
  Routine SetScrollerPosition();
  Routine FindMissingKey();
  Routine DisplayMedalAnim();

  int restId = 0;
  int resindex = 0;
  int levelsinRes = 0;
  int uLSN = -1;  ///< The row of the highlighted button, if there is one.
  int keysHave = 0;
  std::vector<Ref<Object>> slabsAreas;
  std::vector<Ref<LevelButtonConfig>> levelBtns;
};

}  // namespace zest
