// The one copy of a component that stays through every scene.
#pragma once

#include "engine/core/object.h"

namespace zest {

/// For OnCreate: the first copy becomes `instance` and is kept alive; a later one destroys its object.
/// Returns whether `self` is the one that stays.
template <class T>
bool KeepOnlyFirst(Ref<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    self.object().Destroy();
    return false;
  }
  instance = self;
  self.object().KeepAlive();
  return true;
}

}  // namespace zest
