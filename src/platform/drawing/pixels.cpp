/*
 * Converts pictures between files, encoded bytes and RGBA bitmaps of four bytes a pixel, with rows
 * packed tightly. Baked art comes in through ReadPng, is premultiplied and may then be halved;
 * Straightened undoes the premultiplying. DecodePicture takes PNG or JPEG bytes from memory and
 * checks their declared size before unpacking them. Failures come back as an empty optional or
 * false.
 */
#include "platform/drawing/pixels.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <SDL_image.h>
#include <png.h>

#include "platform/handle.h"

namespace zest {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kAlpha = 3;
constexpr int kFull = 255;

/// SDL_image would set itself up on first use, which two threads must not do at once.
void PrepareCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::optional<Bitmap> BitmapOf(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Catches both a picture that did not load and a conversion that failed.
  if (!surface) return std::nullopt;
  // Rows of four-byte pixels have no padding.
  const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{
      surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->pitch) * surface->h}};
}

/// 0 past the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  // Callers lean on this 0: it is no segment start, so it ends the walk through a truncated JPEG.
  if (at + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  // The bytes 0x01 0x90 give 400. Without the cast, a signed char above 0x7f would fill the upper
  // bits with ones.
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

/// The longer side that a PNG or JPEG header declares.
std::optional<std::uint32_t> DeclaredSide(std::string_view bytes) {
  // The length is given because the literal contains zero bytes, at the first of which it would
  // otherwise end.
  constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  if (bytes.starts_with(kPngStart)) {
    return std::max(BigEndian(bytes, kPngStart.size(), 4), BigEndian(bytes, kPngStart.size() + 4, 4));
  }
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // A JPEG is a run of segments: 0xff, a marker, a length. Baseline, extended and progressive frames open
  // with their precision, height and width.
  constexpr std::uint32_t kFirstFrameMarker = 0xc0, kLastFrameMarker = 0xc2;
  // A segment's length counts its own two bytes but not the marker's two: one at 2 with length 16
  // is followed by one at 20.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
  }
  return std::nullopt;
}

}  // namespace

Bitmap BlankBitmap(int width, int height) {
  return {width, height,
          std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kBytesPerPixel)};
}

PremultipliedBitmap Premultiplied(Bitmap bitmap) {
  bool isOpaque = true;
  std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += kBytesPerPixel) {
    if (pixel[kAlpha] == kFull) continue;
    isOpaque = false;
    // Adding half the divisor rounds to nearest: 200 at alpha 130 becomes 102, where plain
    // division would give 101.
    for (int part = 0; part < kAlpha; ++part) pixel[part] = (pixel[part] * pixel[kAlpha] + kFull / 2) / kFull;
  }
  return {std::move(bitmap), isOpaque};
}

Bitmap Straightened(PremultipliedBitmap bitmap) {
  std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += kBytesPerPixel) {
    // A clear pixel has no colour to recover, and its alpha would be a division by zero.
    if (pixel[kAlpha] == 0) continue;
    // 102 at alpha 130 returns to 200. The limit matters where a colour exceeds its alpha, which
    // would overflow the byte.
    for (int part = 0; part < kAlpha; ++part)
      pixel[part] = std::min(kFull, pixel[part] * kFull / pixel[kAlpha]);
  }
  return {bitmap.width, bitmap.height, std::move(bitmap.pixels)};
}

// Averages each block of two by two pixels. Premultiplied input is needed here, since clear pixels
// then add no colour of their own to the edges.
PremultipliedBitmap Halved(const PremultipliedBitmap& bitmap) {
  // Rounded up, so 5 columns become 3 and a side of 1 stays 1. An opaque picture stays opaque, as
  // the mean of four full alphas is full.
  PremultipliedBitmap half{BlankBitmap((bitmap.width + 1) / 2, (bitmap.height + 1) / 2), bitmap.isOpaque};
  const std::size_t pitch = static_cast<std::size_t>(bitmap.width) * kBytesPerPixel;
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < bitmap.height; y += 2) {
    const std::uint8_t* upper = bitmap.pixels.data() + y * pitch;
    // The last row of an odd height is paired with itself, as is the last column below, so nothing
    // is read past the end.
    const std::uint8_t* lower = y + 1 < bitmap.height ? upper + pitch : upper;
    for (int x = 0; x < bitmap.width; x += 2) {
      const int left = x * kBytesPerPixel;
      const int right = x + 1 < bitmap.width ? left + kBytesPerPixel : left;
      for (int part = 0; part < kBytesPerPixel; ++part) {
        *out++ =
            (upper[left + part] + upper[right + part] + lower[left + part] + lower[right + part] + 2) / 4;
      }
    }
  }
  return half;
}

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
  // Straight into the bitmap: through SDL_image a backdrop would be copied twice more.
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  // Must be set between the two calls: the first fills in the size, and the second converts to
  // this format whatever the file holds.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = BlankBitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  PrepareCodecs();
  // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
  // The cast only satisfies SDL's signature, since saving just reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, kBytesPerPixel * 8,
      bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes, int maxSide) {
  const std::optional<std::uint32_t> side = DeclaredSide(bytes);
  // Refused before any unpacking, so a small file that declares huge sides costs no memory. Bytes
  // with neither a PNG nor a JPEG start are refused too.
  if (!side || std::cmp_greater(*side, maxSide)) return std::nullopt;
  PrepareCodecs();
  // The final 1 has SDL_image close the stream, which reads the caller's bytes in place.
  return BitmapOf(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

}  // namespace zest
