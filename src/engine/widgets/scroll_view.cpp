/*
 * Turns a scroll position from 0 to 1 on each axis into the place of the content. Shift and
 * SetScrollPosition clamp that position and end in Place. OnAnimate follows the drag, glides on
 * after it, and places the content again each time, so that a changed content size takes effect.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/time.h"

namespace zest {

ScrollView& ScrollView::AddTo(Object& object, Vec2 contentSize, bool horizontal, bool vertical) {
  object.clipsChildren = true;
  Object& content = object.AddChild("Content").Sized(contentSize);
  auto& view = object.Add<ScrollView>();
  view.content = content;
  view.horizontal = horizontal;
  view.vertical = vertical;
  view.Place();
  return view;
}

void ScrollView::SetScrollPosition(Vec2 value) {
  position = glm::clamp(value, 0.0f, 1.0f);
  velocity = Vec2(0);
  Place();
}

Vec2 ScrollView::Travel() const {
  return content ? glm::max(content->RectSize() * Vec2(content->localScale) - object().RectSize(), 0.0f)
                 : Vec2(0);
}

void ScrollView::OnAnimate() {
  constexpr float kSpeedLeftAfterASecond = 0.02f;
  constexpr float kStandstill = 8;  // Pixels a second.
  const float seconds = Time::RealDelta();
  if (held && seconds > 0) {
    velocity = Lerp(velocity, draggedThisFrame / seconds, 0.5f);
  } else if (glm::length(velocity) > kStandstill) {
    Shift(velocity * seconds);
    // The elapsed seconds as exponent make the slowdown independent of the frame rate: 1000 pixels
    // a second fall to about 141 in half a second.
    velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
  }
  draggedThisFrame = Vec2(0);
  Place();
}

void ScrollView::Shift(Vec2 pixels) {
  const Vec2 travel = Travel();
  if (horizontal && travel.x > 0) position.x -= pixels.x / travel.x;
  if (vertical && travel.y > 0) position.y -= pixels.y / travel.y;
  position = glm::clamp(position, 0.0f, 1.0f);
  Place();
}

void ScrollView::Place() {
  if (!content) return;
  // With 200 pixels of travel, position 1 gives -100, which lowers the content until the top edges
  // meet.
  Vec2 place = (0.5f - position) * Travel();
  const float spare = object().RectSize().y - content->RectSize().y * content->localScale.y;
  if (vertical && spare > 0) place.y = spare / 2;
  content->At(place);
}

}  // namespace zest
