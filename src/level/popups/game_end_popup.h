// The congratulations that the map shows after the last restaurant, until the player has answered them.
#pragma once

#include "data/view/popup.h"
#include "engine/core/static.h"

namespace zest {

class GameEndPopup : public Popup {
 public:
  static inline Static<Ref<GameEndPopup>> instance;

  GameEndPopup() : Popup({"PopUpClose", 0.9f, Clock::kGame, Then::kDestroy}) {}

  void EmailUs();
  void NothanksBtnPressed();

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace zest
