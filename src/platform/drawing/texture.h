// Pixels that the renderer holds, ready to be drawn.
#pragma once

#include <span>

#include <SDL.h>

#include "platform/drawing/pixels.h"
#include "platform/handle.h"

namespace zest {

class Texture {
 public:
  Texture(SDL_Renderer* renderer, const PremultipliedBitmap& bitmap);

  /// Draws triangles of this texture. Draws nothing if the renderer had no room for it.
  void Draw(std::span<const Vertex> vertices) const;

 private:
  SDL_Renderer* renderer;
  Handle<SDL_Texture, SDL_DestroyTexture> texture;
  Vec2 size;
  bool isOpaque;
  /// SDL's own software renderer, the last resort, can only blend straight colours.
  bool isPremultiplied = true;
};

/// Draws triangles of plain colour.
void DrawPlain(SDL_Renderer* renderer, std::span<const Vertex> vertices);

SDL_Color ToSdl(Color color);

}  // namespace zest
