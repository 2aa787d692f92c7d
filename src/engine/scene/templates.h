// Templates, which the game copies into its scenes, and the other resources that come with it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace zest {

/// How to build an object. A component may hold one as a field; shared ones are registered by resource path.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }
};

/// A copy named after the template and "(copy)", built whole and created inside the call. Throws if the
/// template is empty.
Object& Instantiate(const Template& original, Object& parent);
/// The same for a registered template; throws if there is none.
Object& Instantiate(std::string_view path, Object& parent);

/// Resource paths ignore case.
namespace Resources {

/// The template takes the last name of its path. A second one at the same path replaces the first.
void Register(std::string_view path, std::function<void(Object&)> build);
/// Empty if there is none.
Template FindTemplate(std::string_view path);

/// A file below the asset folder.
std::optional<std::string> ReadText(std::string_view file);
/// The paths of the files in a folder below the asset folder, by name, ready for ReadText.
std::vector<std::string> List(std::string_view folder);

}  // namespace Resources
}  // namespace zest
