// The game's three typefaces, opened at whatever size is asked for.
#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/host/painter.h"
#include "platform/handle.h"

namespace zest {

class Fonts {
 public:
  /// Sizes are rounded to this many steps a pixel.
  static constexpr int kStepsPerPixel = 4;

  explicit Fonts(std::filesystem::path folder);
  ~Fonts();

  /// `size` is the em and `outline` the stroke around the letters, in pixels. Good until the next call.
  /// Throws if the font's file cannot be read.
  TTF_Font* Open(Font font, float size, int outline = 0);

 private:
  struct Face {
    Handle<TTF_Font, TTF_CloseFont> font;
    std::uint64_t lastUse = 0;
  };

  struct File {
    Handle<void, SDL_free> bytes;
    std::size_t size = 0;
  };

  TTF_Font* OpenFace(Font font, int steps);

  std::filesystem::path folder;
  std::map<Font, File> files;  ///< Read whole, since opening a face makes thousands of small reads.
  std::map<std::tuple<Font, int, int>, Face> faces;
  std::uint64_t uses = 0;
};

}  // namespace zest
