// The list of achievements on the map, where their rewards are collected.
#pragma once

#include <array>
#include <vector>

#include "data/sound/sounds_names.h"
#include "data/view/popup.h"
#include "engine/basics.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "progression/achievements/achievement_table.h"

namespace zest {

/// One achievement's bar.
class AchvmntConfig : public Component {
 public:
  int id = 0;
  Ref<Label> myTitle, myDiscp, rewardTxt, progressTxt;
  Ref<Image> emblem, rewardImg, progressFiller, trophyImg;
  std::array<Ref<Object>, kAchievementLevels> stars;
  Ref<Button> collectBtn;

  void SetTrophysAndStars(int achivLevel, Picture trophy);
  void SetBtnClickFunction(std::function<void()> action);
};

class AchievementPopup : public Popup {
 public:
  static inline Static<Ref<AchievementPopup>> Instance;
  static inline Static<int> CollectableAchievements;  ///< Levels reached and not yet collected.

  AchievementPopup() : Popup({"AchievementPopupClose", 0.9f, Clock::kGame}) {}

  Ref<ScrollView> scrollView;  ///< Its content shows its children in their order.
  Template barTemplate;
  Picture coinIcon, gemIcon;
  std::array<Picture, kAchievementLevels> trophies;

  void SetAchievemntUI(int i);
  /// A bar with something to collect moves to the top.
  void CheckCollectability(int achiv);
  void CollectBtnPressed(int achivID);
  void CloseAchivePopup();
  void PlaySound(Sound name);

 private:
  void OnCreate() override { Instance = Ref(this); }
  void OnEnable() override;
  void OnStart() override;
  Routine SortBars();
  AchvmntConfig& Bar(int id) { return *achivements.at(id - 1); }

  std::vector<Ref<AchvmntConfig>> achivements;
};

}  // namespace zest
