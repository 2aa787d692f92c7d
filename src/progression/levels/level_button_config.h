// One level in the level list: under a cloche while locked, then a plate with its number, stars and key.
#pragma once

#include "engine/basics.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"

namespace zest {

class MedalAnimator;

class LevelButtonConfig : public Component {
 public:
  int levelIndex = 0;  ///< Global.
  int slabNumber = 0;
  bool isKeyMissing = false;

  Ref<Object> StarsHolder;  ///< Its children are the stars.
  Ref<Object> medalIcon;    ///< Shown while the key is still to be won.
  Ref<Object> tickIcon;
  Ref<Image> selectedBgImage;
  Ref<Image> IconBg;
  Ref<Label> levelNumber;
  Ref<Button> levelBtn;
  Ref<MedalAnimator> m_anim;

  bool popThisBtn = false;
  float yPop = 0.4f;
  float timeToPopup = 2;

  void LockThisBtn(Picture lockSprite);
  void UnlockThisBtn(Picture unlockSprite, int levelNum, int stars);
  /// The glow and the bounce of the level to play next.
  void Highlight(bool on);

 private:
  void OnFrame() override;
  void SetStarsAndCap(int stars);
  void DisableStarsAndCap();
};

}  // namespace zest
