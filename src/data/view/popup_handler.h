// Clears the screen behind a popup for as long as the popup is shown.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace zest {

class PopupHandler : public Component {
 public:
  std::vector<Ref<Object>> ObjectsToDisable;

 private:
  void OnEnable() override { ShowOthers(false); }
  void OnDisable() override { ShowOthers(true); }

  void ShowOthers(bool shown) const {
    for (const Ref<Object> other : ObjectsToDisable) SetActive(other, shown);
  }
};

}  // namespace zest
