// The picture that stands for each kind of level target.
#pragma once

#include <string_view>

#include "engine/draw/picture.h"

namespace zest {

/// Empty for a name that is no target's.
inline Picture TargetIcon(std::string_view target) {
  if (target == "coins") return "icons/coin";
  if (target == "likes") return "icons/like";
  if (target == "dishes") return "icons/dish";
  if (target == "nlc") return "icons/no-lost-customer";
  if (target == "burn") return "icons/no-burn";
  if (target == "trash") return "icons/no-trash";
  if (target == "time") return "icons/clock";
  return {};
}

}  // namespace zest
