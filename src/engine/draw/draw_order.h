// The order in which things are drawn, and in whose reverse they take taps. Only the engine uses it.
#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace zest {

class DrawOrder {
 public:
  struct Entry {
    Renderer* renderer;
    Matrix toWorld;
    Rect clip;  ///< World units.
    int layer;
    float depth;
    float opacity;
    float unitsPerPixel;
  };

  /// Every live renderer, back to front.
  static std::vector<Entry> Collect();
  /// Fills the frame as the main camera sees the world, at `magnification` times the window's size.
  static void Record(DrawList& frame, float magnification = 1);

 private:
  static void Visit(const Object& object, Entry inherited, bool inCanvas, std::vector<Entry>& entries);
};

}  // namespace zest
