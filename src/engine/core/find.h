// Finding objects. Searches by name and tag see active objects only, in the order in which they were built.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace zest {

Object* FindByName(std::string_view name);
Object* FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);
/// "Canvas/Timers/Bar": the first name is a top-level or an active object; the rest may be inactive.
Object* FindByPath(std::string_view path);

/// The T of each active object with that tag.
template <class T>
std::vector<Ref<T>> FindAllByTag(std::string_view tag) {
  std::vector<Ref<T>> found;
  for (const Ref<Object> object : FindAllByTag(tag)) {
    if (T* component = object->Get<T>()) found.emplace_back(component);
  }
  return found;
}

}  // namespace zest
