// The bar above a level: the progress towards its goal and its stars, who is still to come, and its rules.
#pragma once

#include <string_view>

#include "engine/basics.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/particles.h"

namespace zest {

class TopBar : public Component {
 public:
  static inline Static<Ref<TopBar>> Instance;

  Ref<Image> m_TargetIcon;
  Ref<Image> t1_icon, t2_icon, t3_icon;  ///< For the secondary targets.
  Ref<Image> FillingBar, starFillBar;
  Ref<Particles> starGlints;
  Ref<Label> customerTxt, targetTxt;
  Picture img_coins, img_likes, img_dishes, img_NLC, img_NoBurn, img_NoTrash;

  // Each kind moves the bar at most once a frame, and only on a level that has an amount for it.
  void FillCoinsBar(int amount);
  void FillLikesBar();
  void FillDishesBar();
  /// Lets every kind move the bar again.
  static void AllowFilling();

  /// For developers.
  void SetFillBarForDebugWin() { FillingBar->SetFillAmount(1); }
  void PauseBtnPressed();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override { SetTargetText(); }

  void SetTargetsImages();
  void UpdateTargetImg(Picture picture);
  void SetTargetText();
  void Fill(std::string_view filledThisFrame, int amount, int target);
  Routine AllowFillingNextFrame();
  void CheckForStarsStatus();
};

}  // namespace zest
