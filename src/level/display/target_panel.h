// The panel that names a level's targets as it opens.
#pragma once

#include "engine/core/object.h"

namespace zest {

class MainGameTarget : public Component {
 public:
  /// Its children are the rows "Coins", "NLC", "Likes", "Trash", "Burn", "Time" and "Dishes". Those with an
  /// amount have its Label on the first child of their second child.
  Ref<Object> InGameUI;

  void SetTarget();

 private:
  void OnEnable() override { SetTarget(); }
};

}  // namespace zest
