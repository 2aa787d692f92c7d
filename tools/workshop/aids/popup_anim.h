// A bench for trying out how a popup might open: a light, a fade to black on the key A, and a springy size.
#pragma once

#include "engine/draw/sprite.h"

namespace zest {

class PopupAnim : public Component {
 public:
  Ref<Image> mImage;
  float sizeOfGUI = 600;
  // The rectangle that BubbleAnimation grows.
  float xpos = 0, ypos = 0, xlength = 0, ylength = 0;

  /// Grows the rectangle to `sizeOfGUI`, lets it sag a little and grows it again.
  Routine BubbleAnimation();
  void ResetValues();

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine PerformFadding(float time);
  /// `gear` is 1 to grow and -1 to shrink.
  void AnimController(float ammount, float gear);

  float rate = 0;
};

}  // namespace zest
