/*
 * Finds out what the present screen offers: targets that a tap would reach, texts that are drawn
 * and objects that are active. Both tap queries take a new TapTargets and try points on each entry
 * through PointOn, which asks the same set who would receive the tap. ShownTexts records a frame
 * into a draw list of its own and picks out the text commands.
 */
#include "engine/scene/inspect.h"

#include <array>

#include "engine/core/world.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/label.h"
#include "engine/io/pointer.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

/// The middle if a tap there reaches the target, or else some other point that does.
std::optional<Vec2> PointOn(const TapTargets::Entry& entry, const TapTargets& targets) {
  // Tried row by row, up to 25 points: across bounds from 0 to 100 they lie at 50, 30, 70, 10 and
  // 90. A target that is uncovered only between these points counts as out of reach.
  constexpr std::array kShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  if (!entry.target->Responds()) return std::nullopt;
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec3 point(entry.bounds.low + entry.bounds.Size() * Vec2(x, y), 0);
      // The test runs in world units, but the result is in window pixels.
      if (targets.At(point) == entry.target) return Camera::Main().WorldToWindow(point);
    }
  }
  return std::nullopt;
}

std::string FirstTextOn(const Object& object) {
  for (const Label* label : object.GetAllBelow<Label>()) {
    if (label->IsLive() && !label->text.empty()) return label->text;
  }
  return "";
}

}  // namespace

std::vector<ReachableTarget> ReachableTargets() {
  const TapTargets targets;
  const Matrix projection = Camera::Main().Projection();
  std::vector<ReachableTarget> reachable;
  for (const TapTargets::Entry& entry : targets.all()) {
    const std::optional<Vec2> point = PointOn(entry, targets);
    if (!point) continue;
    Object& object = entry.target->object();
    // A view has no label of its own: the texts in it belong to what it scrolls.
    const std::string label = object.clipsChildren ? "" : FirstTextOn(object);
    reachable.push_back({object, label, *point, entry.bounds.Transformed(projection)});
  }
  return reachable;
}

std::optional<Vec2> PointToTap(const Object& object) {
  const TapTargets targets;
  for (const TapTargets::Entry& entry : targets.all()) {
    // An object may have several entries, so the search goes on if the first cannot be reached.
    if (&entry.target->object() != &object) continue;
    if (const std::optional<Vec2> point = PointOn(entry, targets)) return point;
  }
  return std::nullopt;
}

std::vector<std::string> ShownTexts() {
  DrawList frame;
  DrawOrder::Record(frame);
  std::vector<std::string> texts;
  for (const DrawCommand& command : frame.commands) {
    if (const auto* text = std::get_if<TextDraw>(&command.what)) texts.emplace_back(text->text);
  }
  return texts;
}

std::vector<Ref<Object>> ActiveObjects() {
  std::vector<Ref<Object>> objects;
  // The lambda is passed to itself because it has no name to call. An inactive child is skipped
  // with everything below it.
  const auto collect = [&](const auto& self, const Object& parent) -> void {
    for (Object* child : parent.children()) {
      if (!child->IsActive()) continue;
      objects.emplace_back(child);
      self(self, *child);
    }
  };
  // The roots themselves are not listed, only what is below them.
  for (const Object* root : World::Current().Roots()) collect(collect, *root);
  return objects;
}

}  // namespace zest
