// A window onto something larger.
#pragma once

#include "engine/io/tap_target.h"

namespace zest {

/// Shows `content` through its object's rectangle, moved by dragging and by the wheel. A drag that starts on
/// a button inside it scrolls too, and then does not click.
class ScrollView : public Control {
 public:
  /// Gives the object a view and a child "Content" of that size. It starts at the top left; content that is
  /// too small to scroll stays at the top, centred sideways.
  static ScrollView& AddTo(Object& object, Vec2 contentSize, bool horizontal, bool vertical);

  Ref<Object> content;  ///< Its size may be changed at any time.
  bool horizontal = false;
  bool vertical = true;

  /// x from 0 (left) to 1; y from 0 (bottom) to 1 (top).
  Vec2 ScrollPosition() const { return position; }
  void SetScrollPosition(Vec2 value);
  void SetVerticalPosition(float value) { SetScrollPosition({position.x, value}); }
  /// How far the content can move, in design pixels.
  Vec2 Travel() const;

 private:
  friend class Pointer;

  void OnEnable() override { SetScrollPosition(position); }
  void OnAnimate() override;
  /// Moves the content by design pixels.
  void Shift(Vec2 pixels);
  void Place();

  Vec2 position{0, 1};
  Vec2 velocity{0};
  Vec2 draggedThisFrame{0};
  bool held = false;
};

}  // namespace zest
