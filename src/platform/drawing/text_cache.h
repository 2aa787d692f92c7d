// The texts on screen, each lettered once at the size that it is shown at.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/drawing/fonts.h"
#include "platform/drawing/texture.h"

namespace zest {

class TextCache {
 public:
  explicit TextCache(Fonts& fonts) : fonts(fonts) {}

  /// `windowScale` is window pixels to a design pixel.
  void Draw(SDL_Renderer* renderer, const TextDraw& draw, float windowScale);
  /// Frees the texts that have not been shown for a while.
  void EndFrame();

 private:
  struct Entry {
    std::string text;
    TextStyle style;
    Vec2 box;
    float scale;
    std::optional<Texture> texture;
    Rect area;  ///< In the texture's pixels from the centre of the box.
    int idleFrames = 0;
  };

  Entry& EntryFor(SDL_Renderer* renderer, const TextDraw& draw, float scale);

  Fonts& fonts;
  std::unordered_multimap<std::size_t, Entry> entries;  ///< By the hash of the text.
};

}  // namespace zest
