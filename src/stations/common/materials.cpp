/*
 * Keeps one table of pictures by resource path. Registering and loading both build their key with
 * ResourcePath, so the same restaurant and name meet again.
 */
#include "stations/common/materials.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace zest {
namespace {

Static<std::map<std::string, Picture>> materials;

}  // namespace

std::string ResourcePath(int restaurant, std::string_view name) {
  return fmt::format("Prefabs/Restaurant-{}/{}", restaurant, name);
}

void RegisterMaterial(int restaurant, std::string_view name, Picture picture) {
  // Registering the same name again replaces its picture.
  materials[ResourcePath(restaurant, name)] = picture;
}

Picture LoadMaterial(int restaurant, std::string_view name) {
  if (name.empty()) return {};
  const std::string path = ResourcePath(restaurant, name);
  // A search with find adds no empty entry for a missing name, as operator[] would.
  const auto found = materials.find(path);
  if (found != materials.end()) return found->second;
  Log::Fault(fmt::format("There is no material \"{}\"", path));
  return {};
}

}  // namespace zest
