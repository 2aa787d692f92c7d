/*
 * Pastes the pictures of a group of objects into one square atlas, points each mesh's uvs at its
 * cell, and joins the static meshes into one renderer on this object. Cells are numbered by the
 * order in which the pictures first appear, and both the pasting and the uv step rely on that
 * numbering. If no atlas can be made, the parts keep their own pictures and meshes. The work is
 * done once, on creation, and changes the parts' renderers in place.
 */
#include "data/view/effects/combine_meshes.h"

#include <algorithm>
#include <optional>

#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/io/application.h"

namespace zest {
namespace {

constexpr int kLongestSide = 8;
constexpr std::ptrdiff_t kBytesPerPixel = 4;

MeshRenderer& RendererOf(Ref<Object> part) { return *Ref(part->Get<MeshRenderer>()); }

/// In the order of their first use, which is the order of their cells.
std::vector<Picture> DistinctPictures(std::span<const Ref<Object>> parts) {
  std::vector<Picture> pictures;
  for (const Ref<Object> part : parts) {
    const Picture picture = RendererOf(part).picture;
    if (std::ranges::count(pictures, picture) == 0) pictures.push_back(picture);
  }
  return pictures;
}

/// Column and row, from the bottom left.
glm::ivec2 CellAt(std::ptrdiff_t number, int side) { return {number % side, number / side}; }

void Paste(const Bitmap& source, Bitmap& atlas, glm::ivec2 cell) {
  // Cells count from the bottom but bitmap rows from the top, so the row is turned over. With
  // pictures 64 pixels high and two cells a side, cell row 0 starts at pixel row 64 and cell row 1
  // at pixel row 0.
  const std::ptrdiff_t top = atlas.height - (cell.y + 1) * source.height;
  const std::ptrdiff_t left = cell.x * source.width;
  const std::ptrdiff_t rowBytes = source.width * kBytesPerPixel;
  for (std::ptrdiff_t row = 0; row < source.height; ++row) {
    std::copy_n(source.pixels.begin() + row * rowBytes, rowBytes,
                atlas.pixels.begin() + ((top + row) * atlas.width + left) * kBytesPerPixel);
  }
}

/// Nothing unless all the pictures exist and are of one size.
std::optional<Picture> MakeAtlas(const std::vector<Picture>& pictures, int side, TextureFormat format) {
  Bitmap atlas;
  // Named after what it holds, so that a scene that is opened again replaces its atlas and adds none.
  std::string name = format == TextureFormat::kRGB24 ? "opaque atlas" : "atlas";
  for (int number = 0; number < std::ssize(pictures); ++number) {
    const std::optional<Bitmap> source = Application::Pictures().PixelsOf(pictures[number].name());
    if (!source) return std::nullopt;
    // The first picture fixes the size that the others must match. The pixels start as zeros, so
    // cells left over stay blank.
    if (number == 0) {
      atlas = {source->width * side, source->height * side,
               std::vector<std::uint8_t>(source->pixels.size() * side * side)};
    }
    if (source->width * side != atlas.width || source->height * side != atlas.height) return std::nullopt;
    Paste(*source, atlas, CellAt(number, side));
    name += ' ' + pictures[number].name();
  }
  if (format == TextureFormat::kRGB24) {
    // Alpha is the last of the four bytes. Setting it throughout makes see-through pixels and
    // unused cells opaque as well.
    for (auto alpha = kBytesPerPixel - 1; alpha < std::ssize(atlas.pixels); alpha += kBytesPerPixel)
      atlas.pixels[alpha] = 255;
  }
  return Picture::FromBitmap(name, std::move(atlas));
}

}  // namespace

int CombineMeshesAndTextures::GetTextureSize(std::span<const Ref<Object>> objects) {
  const auto count = std::ssize(DistinctPictures(objects));
  // The side doubles until the pictures fit, so 5 pictures take a side of 4 and leave 11 cells
  // empty. More than 64 do not fit.
  for (int side = 1; side <= kLongestSide; side *= 2) {
    if (count <= side * side) return side;
  }
  return 0;
}

void CombineMeshesAndTextures::Combine() {
  if (objectsToCombine.size() < 2) return;
  const std::vector<Picture> pictures = DistinctPictures(objectsToCombine);
  const int side = GetTextureSize(objectsToCombine);
  const auto atlas = side > 0 ? MakeAtlas(pictures, side, textureFormat) : std::nullopt;
  if (!atlas) {
    Log::Error("{} is not combined: an atlas takes up to {} pictures, all of one size", object().Path(),
               kLongestSide * kLongestSide);
    return;
  }

  // Copied before the loop, which then gives it to all the parts.
  const Color color = RendererOf(objectsToCombine.front()).color;
  for (const Ref<Object> part : objectsToCombine) {
    MeshRenderer& renderer = RendererOf(part);
    // Its uvs have been scaled into their cell already, and a second pass would shrink them again.
    if (renderer.picture == *atlas) continue;  // It is listed twice.
    const Vec2 cell = CellAt(std::ranges::find(pictures, renderer.picture) - pictures.begin(), side);
    // In cell (1, 0) of a side of 2, uv (0.5, 0.5) becomes (0.75, 0.25). The uvs have to lie
    // between 0 and 1, or they would reach into a neighbouring cell.
    for (Vec2& uv : renderer.mesh.uvs) uv = (cell + uv) / static_cast<float>(side);
    renderer.picture = *atlas;
    renderer.color = color;
  }
  MergeStaticMeshes();
}

void CombineMeshesAndTextures::MergeStaticMeshes() {
  std::vector<Ref<Object>> parts = objectsToCombine;
  // Parts that may move stay out of the merged mesh and go on being drawn by their own renderers,
  // now with the atlas.
  std::erase_if(parts, [](Ref<Object> part) { return !RendererOf(part).isStatic; });
  if (parts.size() < 2) return;
  // A mesh is drawn in the order of its triangles, so the far parts have to come first.
  std::ranges::stable_sort(parts, std::greater{}, [](Ref<Object> part) { return part->Position().z; });

  // The picture and colour are taken from a part before the loop below clears the parts' pictures.
  auto& merged = object().Add<MeshRenderer>(Mesh{}, RendererOf(parts.front()).picture);
  merged.color = RendererOf(parts.front()).color;
  // Takes vertices from world space into this object's own, so the parts stay where they were when
  // the merged mesh is drawn with this object's matrix.
  const Matrix fromWorld = glm::inverse(object().WorldMatrix());
  for (const Ref<Object> part : parts) {
    MeshRenderer& renderer = RendererOf(part);
    // The exchange leaves the part's mesh empty, so a part that is listed twice adds its triangles
    // only once.
    merged.mesh.Append(std::exchange(renderer.mesh, {}), fromWorld * part->WorldMatrix());
    renderer.picture = {};
    renderer.SetEnabled(false);
  }
}

}  // namespace zest
