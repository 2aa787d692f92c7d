#include "platform/drawing/texture.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace zest {
namespace {

/// From this size on, an unscaled texture is laid on whole pixels, which is crisper and far quicker than
/// filtering it. Smaller things drift and bob, and would be seen to step.
constexpr float kSceneryPixels = 500'000;

/// Unlike the blend mode, this goes to the graphics driver at once.
void SetScaleMode(SDL_Texture* texture, SDL_ScaleMode wanted) {
  SDL_ScaleMode mode = wanted;
  SDL_GetTextureScaleMode(texture, &mode);
  if (mode != wanted) SDL_SetTextureScaleMode(texture, wanted);
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// If the triangles show a texture of this size upright and unscaled: how far that is from lying pixel on
/// pixel.
std::optional<Vec2> OffsetFromPixels(std::span<const Vertex> vertices, Vec2 size) {
  constexpr float kTolerance = 0.25f;
  const auto origin = [&](const Vertex& vertex) { return vertex.position - vertex.uv * size; };
  const Vec2 first = origin(vertices.front());
  for (const Vertex& vertex : vertices) {
    if (glm::distance(origin(vertex), first) > kTolerance) return std::nullopt;
  }
  return first - glm::round(first);
}

void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                   bool premultiplies, Vec2 shift = Vec2(0)) {
  static std::vector<SDL_Vertex> converted;  // Kept so that drawing allocates nothing.
  converted.clear();
  for (const Vertex& vertex : vertices) {
    const float weight = premultiplies ? std::clamp(vertex.color.a, 0.0f, 1.0f) : 1;
    // SDL refuses the whole batch for one coordinate that rounding has pushed off the texture.
    const Vec2 uv(std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f));
    converted.push_back({{vertex.position.x + shift.x, vertex.position.y + shift.y},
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
      size(bitmap.width, bitmap.height),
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
  const std::optional<Vec2> offset =
      size.x * size.y >= kSceneryPixels ? OffsetFromPixels(vertices, size) : std::nullopt;
  SetScaleMode(texture.get(), offset ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  DrawTriangles(renderer, texture.get(), vertices, isPremultiplied, -offset.value_or(Vec2(0)));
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
