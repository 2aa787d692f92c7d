// What a player can see and reach, for tools that play through the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace zest {

struct ReachableTarget {
  Ref<Object> object;
  std::string label;  ///< The first text shown on it.
  Vec2 point;         ///< Window pixels: a tap here reaches it.
  Rect bounds;        ///< Window pixels.
};

/// Every collider and working control that some tap would reach, back to front.
std::vector<ReachableTarget> ReachableTargets();
/// A point at which a tap reaches this object's collider or working control, if there is one.
std::optional<Vec2> PointToTap(const Object& object);
/// Every label on the screen, back to front, also those behind a popup.
std::vector<std::string> ShownTexts();
/// Every active object of the scene and of those kept alive, parents first.
std::vector<Ref<Object>> ActiveObjects();
/// All that are registered.
std::vector<std::string> SceneNames();
std::vector<std::string> TemplateNames();

}  // namespace zest
