// Work on pixels in memory. Nothing here touches the screen, so any thread may call it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/host/painter.h"

namespace zest {

inline constexpr int kBytesPerPixel = 4;

/// Pixels whose colours are already multiplied by their alpha. Only those can be averaged, as scaling does,
/// without dark fringes.
struct PremultipliedBitmap : Bitmap {
  bool isOpaque = false;
};

/// Transparent all over.
Bitmap BlankBitmap(int width, int height);

PremultipliedBitmap Premultiplied(Bitmap bitmap);
Bitmap Straightened(PremultipliedBitmap bitmap);
/// Half as wide and high, each pixel the average of four.
PremultipliedBitmap Halved(const PremultipliedBitmap& bitmap);

std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);
/// For PNG or JPEG bytes from outside: the size is checked before any pixel is unpacked.
std::optional<Bitmap> DecodePicture(std::string_view bytes, int maxSide);

}  // namespace zest
