// Tells the rest of the game its title and store page, and notes each time the player leaves or comes back.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/static.h"

namespace zest {

class PluginsIdSetter : public Component {
 public:
  static inline Static<Ref<PluginsIdSetter>> Instance;

  std::string packageURL;
  std::string privacyLink;

 private:
  void OnCreate() override;
  void OnBackground() override { NoteLeavingOrReturning(); }
  void OnForeground() override { NoteLeavingOrReturning(); }
  void OnQuit() override { NoteLeavingOrReturning(); }
  static void NoteLeavingOrReturning();
};

}  // namespace zest
