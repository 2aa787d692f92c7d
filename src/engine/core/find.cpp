/*
 * Looks objects up in the world's name and tag indexes, or walks the tree by path.
 */
#include "engine/core/find.h"

#include "engine/core/world.h"

namespace zest {

Object* FindByName(std::string_view name) { return World::Current().byName.FirstActive(name); }
Object* FindByTag(std::string_view tag) { return World::Current().byTag.FirstActive(tag); }
std::vector<Ref<Object>> FindAllByTag(std::string_view tag) { return World::Current().byTag.AllActive(tag); }

// Tries the whole path below each root first, then from an active object that bears its first
// name.
Object* FindByPath(std::string_view path) {
  for (const Object* root : World::Current().Roots()) {
    if (Object* found = root->FindChild(path)) return found;
  }
  const std::size_t slash = path.find('/');
  Object* first = FindByName(path.substr(0, slash));
  return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
}

}  // namespace zest
