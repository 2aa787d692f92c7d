/*
 * Measures and draws text in its object's rectangle; a box with both sides zero is reported as a
 * fault and not drawn.
 */
#include "engine/draw/label.h"

#include "engine/core/log.h"
#include "engine/host/host.h"

namespace zest {

float Label::PreferredHeight() const {
  return CurrentHost().painter.Measure(text, style, object().RectSize().x).y;
}

void Label::Draw(const Brush& brush) const {
  const Vec2 box = object().RectSize();
  if (box == Vec2(0)) return Log::Fault("The label " + object().Path() + " has no size");
  brush.Text(text, style, box, color);
}

}  // namespace zest
