/*
 * Turns window events into callbacks on the pressed object and movements of the scroll view around
 * it. Press picks both and keeps them across frames, Move feeds the scroll view, and Release
 * decides whether the press was a tap. Each lookup collects the drawn targets afresh, so it
 * follows the scene as it stands at that moment.
 */
#include "engine/io/pointer.h"

#include <ranges>

#include <glm/geometric.hpp>

#include "engine/draw/draw_order.h"
#include "engine/scene/screen.h"
#include "engine/widgets/scroll_view.h"

namespace zest {
namespace {

// Design pixels.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 90;

/// From a movement in the window to one on the canvas.
Vec2 InDesignPixels(Vec2 window) {
  // The minus sign turns the y axis over. On a 1000 by 2000 canvas shown in a 500 by 1000
  // viewport, (10, 10) becomes (20, -20).
  return window * Vec2(1, -1) * Screen::CanvasSize() / Screen::Viewport().Size();
}

TapTarget* TargetAt(Vec2 window) { return TapTargets().At(Camera::Main().WindowToWorld(window)); }

ScrollView* WorkingScrollViewAround(const TapTarget* target) {
  ScrollView* view = target ? target->object().GetAbove<ScrollView>() : nullptr;
  return view && view->IsLive() && view->Responds() ? view : nullptr;
}

}  // namespace

TapTargets::TapTargets() {
  for (const DrawOrder::Entry& drawn : DrawOrder::Collect()) {
    auto* target = dynamic_cast<TapTarget*>(drawn.renderer);
    if (!target) continue;
    const Rect bounds = target->WorldBounds().Intersection(drawn.clip);
    if (!bounds.IsEmpty()) entries.push_back({target, bounds});
  }
}

TapTarget* TapTargets::At(Vec3 world) const {
  for (const auto& [target, bounds] : std::views::reverse(entries)) {
    // The box carries the clipping but is upright, so a turned target also needs the exact test.
    if (bounds.Contains(world) && target->Contains(world)) return target;
  }
  return nullptr;
}

void Pointer::Step(std::vector<Event>& queue) {
  wentDown = wentUp = moved = false;
  auto event = queue.begin();
  for (; event != queue.end() && !wentDown && !wentUp; ++event) {
    // Comes before the kind is looked at, so that Press and Release work from their own event's
    // point.
    Move(event->point);
    if (event->kind == Event::Kind::kPointerDown && !isDown) Press();
    if (event->kind == Event::Kind::kPointerUp && isDown) Release(true);
    if (event->kind == Event::Kind::kWheel) Wheel(event->wheel);
  }
  queue.erase(queue.begin(), event);
  // Told on each later frame of the press, even if the pointer rests, but not on the frame of the
  // press itself.
  if (isDown && !wentDown) Tell(&Component::OnDrag);
}

void Pointer::Cancel() {
  if (isDown) Release(false);
}

void Pointer::Press() {
  isDown = wentDown = true;
  scrolled = false;
  pressedAt = position;
  const TapTarget* target = TargetAt(position);
  scrolling = WorkingScrollViewAround(target);
  if (scrolling) scrolling->held = true;
  pressed = target && target->Responds() ? &target->object() : nullptr;
  Tell(&Component::OnPress);
}

void Pointer::Move(Vec2 to) {
  // Until the threshold is passed, the distance is measured from the press and the view stays put.
  // With moves of 5, 5 and 5 design pixels, the third makes 15, which is over 12, so the view
  // shifts by 15 at once and by single moves from then on.
  const Vec2 from = scrolled ? position : pressedAt;
  moved |= to != position;
  position = to;
  if (!isDown || !scrolling) return;
  const Vec2 shift = InDesignPixels(to - from);
  scrolled |= glm::length(shift) > kDragThreshold;
  if (!scrolled) return;
  scrolling->Shift(shift);
  scrolling->draggedThisFrame += shift;
}

void Pointer::Release(bool mayTap) {
  isDown = false;
  wentUp = true;
  if (scrolling) scrolling->held = false;
  // Settled before OnRelease is told, since a listener there may move or disable what lies under
  // the pointer.
  const TapTarget* target = mayTap && pressed && !scrolled ? TargetAt(position) : nullptr;
  const bool tapped = target && target->Responds() && pressed == &target->object();
  Tell(&Component::OnRelease);
  if (tapped) Tell(&Component::OnTap);
  pressed = nullptr;
}

void Pointer::Wheel(Vec2 notches) const {
  ScrollView* view = WorkingScrollViewAround(TargetAt(position));
  if (!view) return;
  // A view that isn't vertical also takes the vertical wheel as sideways movement: (0, 1) becomes
  // (-1, 1).
  if (!view->vertical) notches.x -= notches.y;
  view->velocity = Vec2(0);
  view->Shift(-notches * kWheelStep);
}

void Pointer::Tell(void (Component::*callback)()) const {
  if (!pressed) return;
  // Those that one of them enables on the way have not been pressed.
  std::vector<Ref<Component>> listeners;
  for (const auto& component : pressed->components()) {
    if (component->IsLive()) listeners.emplace_back(*component);
  }
  for (const Ref<Component> listener : listeners) {
    // Checked again, because an earlier listener may have disabled this one.
    if (listener && listener->IsLive()) listener->Notify(callback);
  }
}

}  // namespace zest
