/*
 * Keeps lettered texts as textures, so that a text that stays on screen is not lettered anew each
 * frame. Draw chooses a lettering scale, finds or makes the entry for it and lays its texture on
 * the window as two triangles. EndFrame, called once after a frame's draws, ages the entries and
 * drops the idle ones.
 */
#include "platform/drawing/text_cache.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/drawing/lettering.h"

namespace zest {
namespace {

// A text goes once 120 whole frames have passed without it, as the frame that draws it already
// counts one.
constexpr int kMostIdleFrames = 120;
constexpr float kTolerance = 0.005f;
/// Zoomed text is lettered at powers of two of the window's scale, so that a pulse reuses two bitmaps.
constexpr float kLeastZoomPower = -1, kMostZoomPower = 2;

// Rounds the zoom up to a power of two, from a half to four. At a window scale of 2, an axis of
// length 3 is a zoom of 1.5, so the text is lettered at 4 and shown smaller. The tolerance keeps a
// zoom of 1.002 at power 0.
float LetteringScale(const TextDraw& draw, float windowScale) {
  const float zoom = std::max(glm::length(draw.right), glm::length(draw.down)) / windowScale;
  return windowScale *
         std::exp2(std::clamp(std::ceil(std::log2(zoom) - kTolerance), kLeastZoomPower, kMostZoomPower));
}

}  // namespace

void TextCache::Draw(SDL_Renderer* renderer, const TextDraw& draw, float windowScale) {
  const float scale = LetteringScale(draw, windowScale);
  // Written this way round, the test also catches NaN, which a window scale of 0 can give.
  if (!(scale > 0)) return;
  Entry& entry = EntryFor(renderer, draw, scale);
  entry.idleFrames = 0;
  // A text without pixels keeps its entry, so that it is not lettered again.
  if (!entry.texture) return;

  Vec2 centre = draw.centre, right = draw.right / scale, down = draw.down / scale;
  if (glm::distance(right, Vec2(1, 0)) + glm::distance(down, Vec2(0, 1)) < kTolerance) {
    // Upright at its own size, the text is laid pixel on pixel.
    centre = glm::round(centre);
    right = {1, 0};
    down = {0, 1};
  }
  const auto corner = [&](float u, float v) {
    const Vec2 offset = entry.area.low + entry.area.Size() * Vec2(u, v);
    return Vertex{centre + offset.x * right + offset.y * down, {u, v}, draw.tint};
  };
  const Vertex vertices[] = {corner(0, 0), corner(1, 0), corner(1, 1),
                             corner(0, 0), corner(1, 1), corner(0, 1)};
  entry.texture->Draw(vertices);
}

void TextCache::EndFrame() {
  for (auto& [hash, entry] : entries) ++entry.idleFrames;
  std::erase_if(entries, [](const auto& entry) { return entry.second.idleFrames > kMostIdleFrames; });
}

TextCache::Entry& TextCache::EntryFor(SDL_Renderer* renderer, const TextDraw& draw, float scale) {
  const std::size_t hash = std::hash<std::string_view>()(draw.text);
  for (auto [at, end] = entries.equal_range(hash); at != end; ++at) {
    Entry& entry = at->second;
    // Different texts can share a hash, and one text can have several styles, boxes and scales.
    // The tint is not compared, since Draw puts it on the vertices and a fade can reuse the
    // texture.
    if (entry.scale == scale && entry.box == draw.box && entry.style == draw.style &&
        entry.text == draw.text) {
      return entry;
    }
  }
  const Lettering lettering = Letter(fonts, draw, scale);
  Entry entry{std::string(draw.text), draw.style, draw.box, scale};
  if (!lettering.bitmap.pixels.empty()) entry.texture.emplace(renderer, lettering.bitmap);
  entry.area = {lettering.corner, lettering.corner + Vec2(lettering.bitmap.width, lettering.bitmap.height)};
  return entries.emplace(hash, std::move(entry))->second;
}

}  // namespace zest
