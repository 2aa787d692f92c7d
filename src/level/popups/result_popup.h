// What the win and the loss popup have in common: the level's number, its coins and the ways on.
#pragma once

#include "data/view/popup.h"
#include "engine/draw/label.h"

namespace zest {

/// It never closes; it goes with its scene.
class ResultPopup : public Popup {
 public:
  Ref<Label> levelNumber;
  Ref<Label> CoinsCount;

  void ReturnToLevelScreen();

 protected:
  static bool HasOpened();
  void ShowResult(int shownLevelNumber);
  /// Of the level that is now the chosen one.
  void ShowLevelDescription();

 private:
  Ref<Object> levelDiscriptionPopup;
};

}  // namespace zest
