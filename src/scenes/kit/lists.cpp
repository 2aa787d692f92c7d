/*
 * Places things by index and pitch. AddList sizes its content for the expected count, and
 * AddListItem puts each item on that content and lengthens it when needed. Both measure with
 * Length, so they agree on the margin at the ends.
 */
#include "scenes/kit/lists.h"

#include <algorithm>

#include "scenes/kit/widgets.h"

namespace zest::Kit {
namespace {

constexpr float kInsetRim = 7;
constexpr float kEndMargin = 8;

float Length(int count, float pitch) { return static_cast<float>(count) * pitch + 2 * kEndMargin; }

}  // namespace

void CentredRow::OnAnimate() {
  const auto& items = object().children();
  // Counted first, because InRow needs the total: at pitch 100 three items stand at -100, 0 and
  // 100. Items switched off use up no index.
  const int count = static_cast<int>(std::ranges::count_if(items, &Object::IsSwitchedOn));
  int index = 0;
  for (Object* item : items) {
    if (item->IsSwitchedOn()) item->localPosition.x = InRow(index++, count, pitch);
  }
}

Button& AddTab(Object& parent, std::string name, std::string text, Picture icon, Vec2 at, float width,
               std::function<void()> onClick) {
  Button& tab = AddPictureButton(parent, std::move(name), "ui/tab-off", at, {width, 72}, std::move(onClick));
  const float iconSide = icon ? 46 : 0;
  // With an icon the text is narrower and moves right: in a tab 200 wide the icon spans -86 to -40
  // and the text -40 to 86.
  AddLabel(tab.object(), std::move(text), {iconSide / 2, -3}, {width - iconSide - 28, 44}, Outlined(26));
  if (icon) AddIcon(tab.object(), icon, {14 + (iconSide - width) / 2, -3}, iconSide);
  return tab;
}

ScrollView& AddList(Object& parent, Vec2 at, Vec2 size, Direction direction, int count, float pitch) {
  Object& inset = AddImage(parent, "ui/inset", at, size).object();
  Object& view = AddGroup(inset, "List", {0, 0}, size - 2 * kInsetRim);
  const bool across = direction == Direction::kAcross;
  Vec2 contentSize = view.size;
  (across ? contentSize.x : contentSize.y) = Length(count, pitch);
  return ScrollView::AddTo(view, contentSize, across, !across);
}

Object& AddListItem(ScrollView& list, std::string name, int index, float pitch) {
  Object& content = *list.content;
  float& length = list.horizontal ? content.size.x : content.size.y;
  // The content only ever grows here, so items may be added in any order.
  length = std::max(length, Length(index + 1, pitch));
  // The distance from the left or top edge to the item's middle: 58 for item 0 at pitch 100.
  const float along = kEndMargin + (static_cast<float>(index) + 0.5f) * pitch;
  if (list.horizontal) {
    return AddGroup(content, std::move(name), {along, 0}, {pitch, content.size.y}).Anchored(Anchor::kLeft);
  }
  return AddGroup(content, std::move(name), {0, -along}, {content.size.x, pitch}).Anchored(Anchor::kTop);
}

}  // namespace zest::Kit
