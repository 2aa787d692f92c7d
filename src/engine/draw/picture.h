// A picture, by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/host/painter.h"

namespace zest {

/// "sheet/name": a symbol of assets/art/sheet.svg. Cheap to copy and compare, and holds no pixels. Drawing
/// one that does not exist is a fault.
class Picture {
 public:
  constexpr Picture() = default;
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}

  /// A picture made while the game runs, one design pixel to a pixel. A second call with a name replaces it.
  static Picture FromBitmap(std::string_view name, Bitmap bitmap);

  const std::string& name() const;
  std::uint32_t id() const { return number; }
  bool Exists() const;
  const PictureInfo& Info() const;
  /// Design pixels.
  Vec2 Size() const { return Info().size; }

  explicit operator bool() const { return number != 0; }
  friend bool operator==(Picture a, Picture b) { return a.number == b.number; }

 private:
  std::uint32_t number = 0;
};

}  // namespace zest
