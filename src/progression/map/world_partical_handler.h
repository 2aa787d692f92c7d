// Rests the map's smoke and glitter while a popup covers them.
#pragma once

#include <vector>

#include "engine/basics.h"

namespace zest {

class WorldParticalHandler : public Component {
 public:
  static inline Static<Ref<WorldParticalHandler>> instance;

  std::vector<Ref<Object>> particalobj;
  std::vector<Ref<Object>> popuptoCheck;

  /// Forgets the popups that are gone.
  bool IsAnyPopupEnable();

 private:
  void OnCreate() override { instance = Ref(this); }
  void OnStart() override { Start(Watch()); }
  Routine Watch();
};

}  // namespace zest
