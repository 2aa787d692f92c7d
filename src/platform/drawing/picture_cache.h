// The pictures on screen, each held at no more than the size that it is shown at.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/drawing/baked_art.h"
#include "platform/drawing/picture_decoder.h"
#include "platform/drawing/texture.h"

namespace zest {

class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path artFolder) : art(std::move(artFolder)) {}

  std::optional<PictureInfo> Describe(std::string_view picture);
  std::optional<Bitmap> PixelsOf(std::string_view picture);
  void Store(std::string_view picture, Bitmap bitmap);

  void Prefetch(std::string_view sheet);
  bool IsPrefetching() const { return decoder.IsBusy(); }
  void SceneChanged();

  /// `scale` is window pixels to a design pixel.
  void BeginFrame(float scale);
  void Draw(SDL_Renderer* renderer, const PictureDraw& draw, std::span<const Vertex> vertices);
  /// Frees what the last scene showed and the first frame of this one did not.
  void EndFrame();

 private:
  static constexpr int kMostHalvings = 3;

  struct Entry {
    std::string name;  ///< Empty while nothing is loaded.
    PictureInfo info;
    bool isStored = false;
    bool isShownInScene = false;
    /// By the number of halvings.
    std::array<std::optional<Texture>, kMostHalvings + 1> textures;
  };

  int HalvingsFor(const PictureInfo& info, float shownScale) const;
  PremultipliedBitmap Load(const Entry& entry, int halvings);

  BakedArt art;
  PictureDecoder decoder;
  std::map<std::string, Bitmap, std::less<>> stored;
  std::vector<Entry> entries;  ///< By picture id.
  float windowScale = 1;
  bool isNewScene = false;
};

}  // namespace zest
