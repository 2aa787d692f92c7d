/*
 * Turns a frame's list of draw commands into SDL calls: first the background and the bars around
 * the viewport, then the commands in their order, so that later ones cover earlier ones. Texts go
 * through the text cache, pictures through the picture cache, and shapes without a picture
 * straight to the renderer. Paint works on whichever target is current, which lets Capture reuse
 * it for an off-screen texture. Measuring uses the text layout alone and needs no renderer.
 */
#include "platform/drawing/sdl_painter.h"

#include <cmath>
#include <stdexcept>

#include "platform/drawing/text_layout.h"

namespace zest {
namespace {

constexpr Color kBarColor = Color::Hex(0x1c0e07);

SDL_Rect WholePixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int left = round(rect.low.x), top = round(rect.low.y);
  return {left, top, round(rect.high.x) - left, round(rect.high.y) - top};
}

void UseColor(SDL_Renderer* renderer, Color color) {
  const SDL_Color bytes = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

/// Clearing is much cheaper than filling, so the background is cleared and only the bars are filled.
void PaintBackground(SDL_Renderer* renderer, const DrawList& frame) {
  // The frame before leaves its last command's clip behind, which would cut the bars.
  SDL_RenderSetClipRect(renderer, nullptr);
  UseColor(renderer, frame.background);
  SDL_RenderClear(renderer);

  const Vec2 size = frame.windowSize;
  const Rect& view = frame.viewport;
  UseColor(renderer, kBarColor);
  // Left, right, top and bottom. If a window of 1000 by 600 has its view from 100 to 900 across at
  // full height, two bars are 100 wide and the other two are empty and skipped.
  for (const Rect& bar : {Rect{{0, 0}, {view.low.x, size.y}}, Rect{{view.high.x, 0}, size},
                          Rect{{0, 0}, {size.x, view.low.y}}, Rect{{0, view.high.y}, size}}) {
    const SDL_Rect area = WholePixels(bar);
    if (!SDL_RectEmpty(&area)) SDL_RenderFillRect(renderer, &area);
  }
}

/// A graphics driver holds on to destroyed textures until it has drawn something else.
void ReleaseDestroyedTextures(SDL_Renderer* renderer) {
  constexpr SDL_Rect kCorner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderFillRect(renderer, &kCorner);
  // Reading back makes SDL carry out what it has queued; the pixel itself is not used.
  SDL_RenderReadPixels(renderer, &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace

SdlPainter::SdlPainter(const std::filesystem::path& assetFolder, std::function<SDL_Renderer*()> renderer)
    : renderer(std::move(renderer)), fonts(assetFolder / "fonts"), pictures(assetFolder / "art") {}

void SdlPainter::Paint(const DrawList& frame) {
  SDL_Renderer* const target = renderer();
  if (pictures.IsBeforeFirstFrame()) {
    // So that the new scene's pictures take the room of the old one's.
    pictures.KeepOnlyPicturesOf(frame);
    // Comes before the background, which then covers the corner that this fills.
    ReleaseDestroyedTextures(target);
  }
  pictures.BeginFrame(frame);
  PaintBackground(target, frame);
  for (const DrawCommand& command : frame.commands) {
    const SDL_Rect clip = WholePixels(command.clip);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(target, &clip);
    if (const auto* text = std::get_if<TextDraw>(&command.what)) {
      texts.Draw(target, *text, frame.scale);
      continue;
    }
    const auto& draw = std::get<PictureDraw>(command.what);
    const std::span<const Vertex> vertices = VerticesOf(draw, frame);
    if (draw.picture.empty()) {
      DrawPlain(target, vertices);
    } else {
      pictures.Draw(target, draw, vertices);
    }
  }
  texts.EndFrame();
}

void SdlPainter::Prefetch(std::span<const std::string> sheets) {
  for (const std::string& sheet : sheets) pictures.Prefetch(sheet);
}

std::optional<Bitmap> SdlPainter::Decode(std::string_view bytes, int maxSide) {
  return DecodePicture(bytes, maxSide);
}

Bitmap SdlPainter::Capture(const DrawList& frame) {
  SDL_Renderer* const target = renderer();
  Bitmap bitmap = BlankBitmap(static_cast<int>(frame.windowSize.x), static_cast<int>(frame.windowSize.y));
  const Handle<SDL_Texture, SDL_DestroyTexture> canvas(SDL_CreateTexture(
      target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height));
  if (!canvas || SDL_SetRenderTarget(target, canvas.get()) != 0) {
    throw std::runtime_error(std::string("the screen cannot be captured: ") + SDL_GetError());
  }
  Paint(frame);
  // Must come before the target is reset, because SDL reads from the current one.
  SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       bitmap.width * kBytesPerPixel);
  SDL_SetRenderTarget(target, nullptr);
  return bitmap;
}

bool SdlPainter::SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  return WritePng(bitmap, file);
}

// Does not shrink the text: three lines at size 20 are 3 * 1.2 * 20 = 72 high, in design pixels.
Vec2 SdlPainter::Measure(std::string_view text, const TextStyle& style, float width) {
  const TextLayout layout = WrapText(fonts, text, style, width);
  return {layout.width, layout.Height()};
}

}  // namespace zest
