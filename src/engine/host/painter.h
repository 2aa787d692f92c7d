// What the engine hands over to be drawn, and the platform's side of pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace zest {

/// Pixels in memory: rows from the top, four bytes (red, green, blue, straight alpha) each.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// The edges of a picture that keep their size when it is stretched, in design pixels.
struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct PictureInfo {
  Vec2 size{0};  ///< Design pixels.
  Borders borders;
};

struct Vertex {
  Vec2 position;  ///< Window pixels from the top left.
  Vec2 uv;        ///< 0 to 1 from the picture's top left.
  Color color;
};

/// Triangles, three vertices each, of one picture.
struct PictureDraw {
  std::uint32_t pictureId = 0;  ///< Small, dense, and the same for one name throughout the process.
  std::string_view picture;     ///< "sheet/name", or a name given to Painter::Store. Empty: plain colour.
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

enum class Font { kBlack, kBold, kScript };
enum class Align { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

/// Lengths are in design pixels.
struct TextStyle {
  Font font = Font::kBlack;
  float size = 28;  ///< The text wraps, and then shrinks, until it fits its box.
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = Color::Hex(0x4a2511);
  Align align = Align::kCentre;
  VerticalAlign verticalAlign = VerticalAlign::kMiddle;
  bool wraps = true;

  bool operator==(const TextStyle&) const = default;
};

struct TextDraw {
  std::string_view text;  ///< UTF-8; "\n" breaks a line.
  TextStyle style;
  Vec2 box{0};  ///< Design pixels.
  Color tint;   ///< Multiplies letters and outline alike.
  /// The point (x, y) of the box, in design pixels from its centre with y downwards, is drawn at
  /// centre + x × right + y × down, in window pixels.
  Vec2 centre{0}, right{1, 0}, down{0, 1};
};

struct DrawCommand {
  Rect clip;  ///< Window pixels; never reaches outside the viewport.
  std::variant<PictureDraw, TextDraw> what;
};

/// One frame, back to front. Its texts are views, valid until the engine steps again.
struct DrawList {
  Vec2 windowSize{0};
  Rect viewport;    ///< Where the game is shown; the rest of the window is bars.
  float scale = 1;  ///< Window pixels to a design pixel.
  Color background;
  std::vector<Vertex> vertices;
  std::vector<DrawCommand> commands;
};

/// Knows the baked art and turns draw lists into pixels. Showing them in a window is the platform's own
/// affair.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Loads no pixels. Empty if there is no such picture.
  virtual std::optional<PictureInfo> Describe(std::string_view picture) = 0;
  /// Starts decoding these sheets' pictures for a scene that is about to be shown.
  virtual void Prefetch(std::span<const std::string> sheets) = 0;
  virtual bool IsPrefetching() const = 0;
  /// A new scene has replaced the old one: what only the old one showed can be freed.
  virtual void SceneChanged() = 0;

  /// Makes (or replaces) a picture from pixels, one design pixel each.
  virtual void Store(std::string_view picture, Bitmap bitmap) = 0;
  /// The full-size pixels of a baked or stored picture.
  virtual std::optional<Bitmap> PixelsOf(std::string_view picture) = 0;
  /// Empty if the bytes are not a PNG or JPEG, or either side is longer than `maxSide`.
  virtual std::optional<Bitmap> Decode(std::string_view bytes, int maxSide) = 0;
  virtual Bitmap Capture(const DrawList& frame) = 0;
  virtual bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;

  /// The room that `text` takes at the style's full size, wrapped at `width`, in design pixels.
  virtual Vec2 Measure(std::string_view text, const TextStyle& style, float width) = 0;
};

}  // namespace zest
