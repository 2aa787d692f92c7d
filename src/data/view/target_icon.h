// The picture that stands for each kind of level target.
#pragma once

#include <string_view>

#include "engine/draw/picture.h"

namespace zest {

inline constexpr const char *coinsImg = "icons/coin", *likesImg = "icons/like", *dishesImg = "icons/dish";
inline constexpr const char *nlcImg = "icons/no-lost-customer", *burnImg = "icons/no-burn";
inline constexpr const char *trashImg = "icons/no-trash", *timeImg = "icons/clock";

/// Empty for a name that is no target's.
inline Picture TargetIcon(std::string_view target) {
  if (target == "coins") return coinsImg;
  if (target == "likes") return likesImg;
  if (target == "dishes") return dishesImg;
  if (target == "nlc") return nlcImg;
  if (target == "burn") return burnImg;
  if (target == "trash") return trashImg;
  if (target == "time") return timeImg;
  return {};
}

/// What the icon of a rule means, in a word or two. Empty for any other.
inline std::string_view RuleCaption(Picture icon) {
  if (icon == Picture(nlcImg)) return "Serve all";
  if (icon == Picture(trashImg)) return "No trash";
  return icon == Picture(burnImg) ? "No burning" : "";
}

}  // namespace zest
