// Rows, tabs and scrolling lists.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace zest::Kit {

/// Where item `index` of `count` stands in a row that is centred on 0.
constexpr float InRow(int index, int count, float pitch) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

/// Keeps the children that are switched on side by side, centred on its object, whichever they are.
class CentredRow : public Component {
 public:
  explicit CentredRow(float pitch) : pitch(pitch) {}

 private:
  void OnAnimate() override;

  float pitch;
};

/// A tab, 72 high, that stands on the top edge of an inset. Its object's Image shows "ui/tab-off"; the game
/// gives the chosen one "ui/tab-on".
Button& AddTab(Object& parent, std::string name, std::string text, Picture icon, Vec2 at, float width,
               std::function<void()> onClick = {});

enum class Direction { kDown, kAcross };

/// An inset that scrolls, with room for `count` items `pitch` apart. Items go into its `content`.
ScrollView& AddList(Object& parent, Vec2 at, Vec2 size, Direction direction, int count, float pitch);
/// An empty item in place `index` of a list made by AddList; the list grows to hold it.
Object& AddListItem(ScrollView& list, std::string name, int index, float pitch);

}  // namespace zest::Kit
