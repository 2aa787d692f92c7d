#include "platform/drawing/texture.h"

#include <algorithm>
#include <vector>

namespace zest {
namespace {

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                   bool premultiplies) {
  static std::vector<SDL_Vertex> converted;  // Kept so that drawing allocates nothing.
  converted.clear();
  for (const Vertex& vertex : vertices) {
    const float weight = premultiplies ? std::clamp(vertex.color.a, 0.0f, 1.0f) : 1;
    // SDL refuses the whole batch for one coordinate that rounding has pushed off the texture.
    const Vec2 uv(std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f));
    converted.push_back({{vertex.position.x, vertex.position.y},
                         ToSdl(vertex.color * Color{weight, weight, weight, 1}),
                         {uv.x, uv.y}});
  }
  SDL_RenderGeometry(renderer, texture, converted.data(), static_cast<int>(converted.size()), nullptr, 0);
}

}  // namespace

Texture::Texture(SDL_Renderer* renderer, const PremultipliedBitmap& bitmap)
    : renderer(renderer),
      texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                bitmap.height)),
      isOpaque(bitmap.isOpaque) {
  if (!texture) return;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  isPremultiplied = SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend()) == 0;
  const int pitch = bitmap.width * kBytesPerPixel;
  if (isPremultiplied) {
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), pitch);
  } else {
    SDL_UpdateTexture(texture.get(), nullptr, Straightened(bitmap).pixels.data(), pitch);
  }
}

void Texture::Draw(std::span<const Vertex> vertices) const {
  if (!texture) return;
  // Blending a backdrop would be most of a frame's work on a machine without a graphics card.
  const bool covers =
      isOpaque && std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a >= 1; });
  const SDL_BlendMode blend = isPremultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture.get(), covers ? SDL_BLENDMODE_NONE : blend);
  DrawTriangles(renderer, texture.get(), vertices, isPremultiplied);
}

void DrawPlain(SDL_Renderer* renderer, std::span<const Vertex> vertices) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  DrawTriangles(renderer, nullptr, vertices, false);
}

SDL_Color ToSdl(Color color) {
  const auto byte = [](float part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace zest
