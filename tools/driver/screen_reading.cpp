/*
 * Matches the names that scripts use against the live object tree, the texts on the screen and the
 * targets that a tap can reach. Object names all go through one recursive comparison, which takes
 * a path from its last part backwards while climbing from object to parent. Nothing is kept
 * between calls, so an answer holds only for the moment it was asked.
 */
#include "driver/screen_reading.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/scenes.h"

namespace zest {
namespace {

// For "Shop/Buy" and an object "Buy(copy)", "Buy" is cut off the end, and the parent must then
// answer to "Shop". "xBuy" fails, as what is left does not end in a slash.
bool AnswersTo(const Object* object, std::string_view path) {
  constexpr std::string_view kCopy = "(copy)";
  if (!object) return false;
  std::string_view name = object->name();
  // A path that itself ends in "(copy)" keeps the suffix in play, so it finds copies only, while
  // the plain name finds both.
  if (name.ends_with(kCopy) && !path.ends_with(kCopy)) name.remove_suffix(kCopy.size());
  if (!path.ends_with(name)) return false;
  path.remove_suffix(name.size());
  if (path.empty()) return true;
  return path.ends_with('/') && AnswersTo(object->parent(), path.substr(0, path.size() - 1));
}

bool LiesWithin(const Object* object, std::string_view name) {
  return object && (AnswersTo(object, name) || LiesWithin(object->parent(), name));
}

}  // namespace

Object* FindShown(std::string_view name) {
  for (const Ref<Object>& object : ActiveObjects()) {
    if (AnswersTo(&*object, name)) return &*object;
  }
  return nullptr;
}

bool IsShown(std::string_view name) {
  return Scenes::CurrentName() == name || FindShown(name) || std::ranges::count(ShownTexts(), name) > 0;
}

std::optional<ReachableTarget> FindTarget(std::string_view name,
                                          const std::vector<ReachableTarget>& targets) {
  const std::function<bool(const ReachableTarget&)> ways[] = {
      [&](const ReachableTarget& target) { return AnswersTo(&*target.object, name); },
      [&](const ReachableTarget& target) { return target.label == name; },
      [&](const ReachableTarget& target) { return LiesWithin(&*target.object, name); },
  };
  // The kind of match outranks depth: an object of that name at the back wins over a mere label in
  // front. Within one kind, the search from the end finds the front-most.
  for (const auto& matches : ways) {
    const auto found = std::find_if(targets.rbegin(), targets.rend(), matches);
    if (found != targets.rend()) return *found;
  }
  return std::nullopt;
}

std::string DescribeScreen() {
  std::string text = Scenes::CurrentName() + " offers";
  for (const ReachableTarget& target : ReachableTargets()) text += ' ' + target.object->name();
  return text;
}

}  // namespace zest
