// A button that leads to the game's store page.
#pragma once

#include "engine/core/component.h"

namespace zest {

class AppstoreHandler : public Component {
 public:
  void OpenAppInStore();
  void appstoreClosed();

 private:
  void OnForeground() override;

  bool isInStore = false;
};

}  // namespace zest
