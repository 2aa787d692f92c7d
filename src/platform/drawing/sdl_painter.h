// Paints the engine's frames, into the window or into a picture.
#pragma once

#include <functional>

#include "engine/host/painter.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/picture_cache.h"
#include "platform/drawing/text_cache.h"

namespace zest {

class SdlPainter : public Painter {
 public:
  /// `renderer` is not called before something is painted. It always gives the same renderer, which outlives
  /// the painter.
  SdlPainter(const std::filesystem::path& assetFolder, std::function<SDL_Renderer*()> renderer);

  /// Paints onto the renderer's current target.
  void Paint(const DrawList& frame);
  /// While pictures are decoded ahead, and in the first frames of a scene.
  bool IsLoadingScene() const { return pictures.IsLoadingScene(); }

  std::optional<PictureInfo> Describe(std::string_view picture) override {
    return pictures.Describe(picture);
  }
  void Prefetch(std::span<const std::string> sheets) override;
  bool IsPrefetching() const override { return pictures.IsPrefetching(); }
  void SceneChanged() override { pictures.SceneChanged(); }
  void Store(std::string_view picture, Bitmap bitmap) override { pictures.Store(picture, std::move(bitmap)); }
  std::optional<Bitmap> PixelsOf(std::string_view picture) override { return pictures.PixelsOf(picture); }
  std::optional<Bitmap> Decode(std::string_view bytes, int maxSide) override;
  Bitmap Capture(const DrawList& frame) override;
  bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) override;
  Vec2 Measure(std::string_view text, const TextStyle& style, float width) override;

 private:
  std::function<SDL_Renderer*()> renderer;
  Fonts fonts;
  PictureCache pictures;
  TextCache texts{fonts};
};

}  // namespace zest
