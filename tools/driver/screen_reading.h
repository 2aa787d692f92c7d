// Finds things on the screen by the names that a script or a test calls them.
//
// An object answers to its name and to the end of its path, with or without "(copy)".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/inspect.h"

namespace zest {

/// The first active object of that name, or null.
Object* FindShown(std::string_view name);
/// Whether that is the present scene, an active object or the whole of a text on the screen.
bool IsShown(std::string_view name);
/// The front-most thing that a tap would reach and that has that name, else that label, else that lies within
/// an object of that name.
std::optional<ReachableTarget> FindTarget(std::string_view name,
                                          const std::vector<ReachableTarget>& targets = ReachableTargets());
/// The scene and all that a tap would reach, for an error message.
std::string DescribeScreen();

}  // namespace zest
