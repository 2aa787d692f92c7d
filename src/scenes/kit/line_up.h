// A row or column that follows the order of its children.
#pragma once

#include "engine/core/object.h"

namespace zest::Kit {

/// Keeps the children that are switched on one `step` apart, the first of them at `start`.
class LineUp : public Component {
 public:
  explicit LineUp(Vec2 step, Vec2 start = {}) : step(step), start(start) {}

 private:
  void OnAnimate() override {
    Vec2 place = start;
    for (Object* item : object().children()) {
      if (!item->IsSwitchedOn()) continue;
      item->At(place);
      place += step;
    }
  }

  Vec2 step, start;
};

}  // namespace zest::Kit
