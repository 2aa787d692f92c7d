#include "platform/drawing/picture_cache.h"

#include <algorithm>
#include <cmath>

namespace zest {
namespace {

/// From this area in design pixels on, a picture is too slow to decode to be loaded at several sizes.
constexpr float kLargeArea = 320 * 320;
/// Below this area a picture is small: food, faces and icons.
constexpr float kSmallArea = 160 * 160;
/// In halvings. A small picture keeps more pixels than it covers, and so stays crisp between pixels and in a
/// pulse. A large one is rather stretched a little than given four times the memory.
constexpr float kSmallBias = -0.1f, kLargeBias = 0.15f;

bool IsSmall(const PictureInfo& info) { return info.size.x * info.size.y < kSmallArea; }
bool IsLarge(const PictureInfo& info) { return info.size.x * info.size.y >= kLargeArea; }

bool IsSliced(const PictureInfo& info) {
  return info.borders.left + info.borders.top + info.borders.right + info.borders.bottom > 0;
}

float Spanned(Vec2 a, Vec2 b) { return std::abs(a.x * b.y - a.y * b.x); }

/// Window pixels to a design pixel of the picture, as these triangles show it. 0 if they show nothing.
float ShownScale(std::span<const Vertex> vertices, Vec2 pictureSize) {
  float onScreen = 0, inPicture = 0;
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    onScreen +=
        Spanned(vertices[1].position - vertices[0].position, vertices[2].position - vertices[0].position);
    inPicture += Spanned(vertices[1].uv - vertices[0].uv, vertices[2].uv - vertices[0].uv);
  }
  inPicture *= pictureSize.x * pictureSize.y;
  return onScreen > 0 ? std::sqrt(onScreen / std::max(inPicture, 1.0f)) : 0;
}

}  // namespace

std::span<const Vertex> VerticesOf(const PictureDraw& draw, const DrawList& frame) {
  return std::span(frame.vertices).subspan(draw.firstVertex, draw.vertexCount);
}

std::optional<PictureInfo> PictureCache::Describe(std::string_view picture) {
  const auto found = stored.find(picture);
  if (found == stored.end()) return art.Describe(picture);
  return PictureInfo{.size = Vec2(found->second.width, found->second.height)};
}

std::optional<Bitmap> PictureCache::PixelsOf(std::string_view picture) {
  if (const auto found = stored.find(picture); found != stored.end()) return found->second;
  return art.Describe(picture) ? ReadPng(art.FileOf(picture)) : std::nullopt;
}

void PictureCache::Store(std::string_view picture, Bitmap bitmap) {
  stored.insert_or_assign(std::string(picture), std::move(bitmap));
  for (Entry& entry : entries) {
    if (entry.name == picture) entry = {};
  }
}

void PictureCache::Prefetch(std::string_view sheet) {
  for (const auto& [picture, info] : art.Sheet(sheet)) {
    // Most of a sheet's small pictures are not shown at once, and each is quickly decoded when it is.
    if (!IsLarge(info) || std::ranges::count(entries, picture, &Entry::name) > 0) continue;
    decoder.DecodeAhead({art.FileOf(picture), HalvingsFor(info, windowScale)});
  }
}

void PictureCache::SceneChanged() {
  decoder.DropUnclaimed();
  ++scenesShown;
  framesOfScene = 0;
}

void PictureCache::BeginFrame(const DrawList& frame) {
  windowScale = frame.scale;
  framesOfScene = std::min(framesOfScene + 1, kLoadingFrames);
  for (const DrawCommand& command : frame.commands) {
    const auto* draw = std::get_if<PictureDraw>(&command.what);
    if (draw && !draw->picture.empty()) Announce(*draw, VerticesOf(*draw, frame));
  }
}

void PictureCache::KeepOnlyPicturesOf(const DrawList& frame) {
  std::vector<bool> isShown(entries.size());
  for (const DrawCommand& command : frame.commands) {
    const auto* draw = std::get_if<PictureDraw>(&command.what);
    if (draw && draw->pictureId < isShown.size()) isShown[draw->pictureId] = true;
  }
  for (std::size_t id = 0; id < entries.size(); ++id) {
    if (!isShown[id] && !entries[id].isOfFirstScene) entries[id] = {};
  }
}

void PictureCache::Announce(const PictureDraw& draw, std::span<const Vertex> vertices) {
  if (draw.pictureId >= entries.size()) entries.resize(draw.pictureId + 1);
  Entry& entry = entries[draw.pictureId];
  if (entry.name.empty()) {
    const std::optional<PictureInfo> info = Describe(draw.picture);
    if (!info) return;
    entry = {std::string(draw.picture), *info, stored.contains(draw.picture), scenesShown == 1};
  }
  const std::optional<int> halvings = HalvingsFor(entry, vertices);
  if (halvings && !entry.isStored && !entry.textures[*halvings]) {
    decoder.DecodeAhead({art.FileOf(entry.name), *halvings});
  }
}

void PictureCache::Draw(SDL_Renderer* renderer, const PictureDraw& draw, std::span<const Vertex> vertices) {
  Entry& entry = entries.at(draw.pictureId);
  const std::optional<int> halvings = HalvingsFor(entry, vertices);
  if (!halvings) return;
  std::optional<Texture>& texture = entry.textures[*halvings];
  if (!texture) texture.emplace(renderer, Load(entry, *halvings));
  texture->Draw(vertices);
}

std::optional<int> PictureCache::HalvingsFor(const Entry& entry, std::span<const Vertex> vertices) const {
  const float shownScale = ShownScale(vertices, entry.info.size);
  if (entry.name.empty() || shownScale == 0) return std::nullopt;
  return entry.isStored ? 0 : HalvingsFor(entry.info, shownScale);
}

int PictureCache::HalvingsFor(const PictureInfo& info, float shownScale) const {
  // The corners of a sliced picture keep the window's scale, however far its middle is stretched.
  const float scale = IsLarge(info) || IsSliced(info) ? windowScale : shownScale;
  const float exact = std::log2(BakedArt::kScale / scale);
  // One in between, such as a customer, is spared only its most costly size.
  const bool savesMemory = IsLarge(info) || (!IsSmall(info) && exact < 1 - kSmallBias);
  const float halvings = exact + (savesMemory ? kLargeBias : kSmallBias);
  return static_cast<int>(std::clamp<float>(halvings, 0, kMostHalvings));
}

PremultipliedBitmap PictureCache::Load(const Entry& entry, int halvings) {
  if (entry.isStored) return Premultiplied(stored.at(entry.name));
  std::optional<PremultipliedBitmap> bitmap = decoder.Take({art.FileOf(entry.name), halvings});
  if (bitmap) return std::move(*bitmap);
  SDL_Log("The picture %s cannot be read", entry.name.c_str());
  return {BlankBitmap(1, 1)};
}

}  // namespace zest
