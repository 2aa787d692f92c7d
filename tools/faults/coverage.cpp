/*
 * Keeps a text file with one signed line for each screen that is held or shown, and sums it up at
 * the end. Looking is meant to be repeated: a set drops lines that this object has already
 * written, and the report merges duplicates from separate trials that appended to the same file.
 */
#include "faults/coverage.h"

#include <map>

#include "engine/basics.h"
#include "engine/core/world.h"
#include "engine/scene/inspect.h"

namespace zest {
namespace {

constexpr char kShown = '+', kHeld = '-';

}  // namespace

void Coverage::Look() {
  // The present scene is noted on each look, so the set is empty only at the first, and the full
  // lists are written once.
  if (noted.empty()) {
    for (const std::string& scene : SceneNames()) Note(scene, false);
    for (const std::string& name : TemplateNames()) Note(name + "(copy)", false);
  }
  Note(Scenes::CurrentName(), true);
  for (const Object* root : World::Current().Roots()) {
    root->ForEach([this](const Object& object) {
      // The kit gives every popup a child of this name.
      const bool isPopup = object.name() == "Window";
      const Object& screen = isPopup ? *object.parent() : object;
      if (isPopup || object.name().ends_with("(copy)")) Note(screen.name(), object.IsActive());
    });
  }
}

void Coverage::Note(const std::string& screen, bool isShown) {
  // The sign is the first character, which the report cuts off again. Flushing at once keeps the
  // line even if the process dies next.
  const std::string line = (isShown ? kShown : kHeld) + screen + '\n';
  if (noted.insert(line).second) lines << line << std::flush;
}

void Coverage::Report(const std::filesystem::path& file) {
  std::map<std::string, bool> wasShown;
  std::ifstream lines(file);
  // Shown once is enough: "-Map" and "+Map" in either order give true, while a lone "-Map" counts
  // as missed.
  for (std::string line; std::getline(lines, line);) wasShown[line.substr(1)] |= line[0] == kShown;
  std::vector<std::string> missed;
  for (const auto& [screen, shown] : wasShown) {
    if (!shown) missed.push_back(screen);
  }
  // A kind of trial that never looks leaves no file, which reads as empty and prints nothing.
  if (wasShown.empty()) return;
  fmt::print("Reached {} of {} scenes, templates and popups.\n", wasShown.size() - missed.size(),
             wasShown.size());
  if (!missed.empty()) fmt::print("Not reached: {}\n", fmt::join(missed, ", "));
}

}  // namespace zest
