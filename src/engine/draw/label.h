// Text on the screen.
#pragma once

#include <string>

#include "engine/draw/renderer.h"

namespace zest {

/// Text in its object's rectangle, wrapped and shrunk to fit. `color` tints letters and outline alike.
class Label : public Renderer {
 public:
  explicit Label(std::string text = "", TextStyle style = {}) : text(std::move(text)), style(style) {}

  std::string text;
  TextStyle style;

  void SetNumber(int number) { text = std::to_string(number); }
  /// The height that the text needs at its full size in the object's width, for laying out what scrolls.
  float PreferredHeight() const;

  void Draw(const Brush& brush) const override;
};

}  // namespace zest
