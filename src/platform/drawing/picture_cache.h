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

std::span<const Vertex> VerticesOf(const PictureDraw& draw, const DrawList& frame);

class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path artFolder) : art(std::move(artFolder)) {}

  std::optional<PictureInfo> Describe(std::string_view picture);
  std::optional<Bitmap> PixelsOf(std::string_view picture);
  void Store(std::string_view picture, Bitmap bitmap);

  void Prefetch(std::string_view sheet);
  bool IsPrefetching() const { return decoder.IsBusy(); }
  void SceneChanged();
  bool IsLoadingScene() const { return framesOfScene < kLoadingFrames || IsPrefetching(); }

  bool IsBeforeFirstFrame() const { return framesOfScene == 0; }
  /// Frees the others, but for the loading screen's.
  void KeepOnlyPicturesOf(const DrawList& frame);
  /// Starts decoding, side by side, all that the frame lacks.
  void BeginFrame(const DrawList& frame);
  /// For a draw of that frame.
  void Draw(SDL_Renderer* renderer, const PictureDraw& draw, std::span<const Vertex> vertices);

 private:
  static constexpr int kMostHalvings = 3;
  static constexpr int kLoadingFrames = 10;

  struct Entry {
    std::string name;  ///< Empty while nothing is loaded.
    PictureInfo info;
    bool isStored = false;
    /// The first scene is the loading screen, which comes back between all the others.
    bool isOfFirstScene = false;
    /// By the number of halvings.
    std::array<std::optional<Texture>, kMostHalvings + 1> textures;
  };

  void Announce(const PictureDraw& draw, std::span<const Vertex> vertices);
  /// Empty if there is nothing to show.
  std::optional<int> HalvingsFor(const Entry& entry, std::span<const Vertex> vertices) const;
  int HalvingsFor(const PictureInfo& info, float shownScale) const;
  PremultipliedBitmap Load(const Entry& entry, int halvings);

  BakedArt art;
  PictureDecoder decoder;
  std::map<std::string, Bitmap, std::less<>> stored;
  std::vector<Entry> entries;  ///< By picture id.
  float windowScale = 1;       ///< Window pixels to a design pixel.
  int scenesShown = 0;
  int framesOfScene = 0;  ///< Counted as far as kLoadingFrames.
};

}  // namespace zest
