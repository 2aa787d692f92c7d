#include "platform/drawing/fonts.h"

#include <algorithm>
#include <stdexcept>

namespace zest {
namespace {

/// In the order of Font.
constexpr const char* kFiles[] = {"Mplus2-Black.otf", "Mplus2-Bold.otf", "LeckerliOne-Regular.ttf"};
/// Each open face has a glyph cache of its own.
constexpr std::size_t kMostFaces = 16;
/// At 72 dots an inch a point is a pixel; a coarser resolution makes it a step.
constexpr unsigned kDotsPerInch = 72 / Fonts::kStepsPerPixel;

}  // namespace

Fonts::Fonts(std::filesystem::path folder) : folder(std::move(folder)) { TTF_Init(); }

Fonts::~Fonts() {
  faces.clear();
  TTF_Quit();
}

TTF_Font* Fonts::Open(Font font, float size, int outline) {
  const int steps = std::max(kStepsPerPixel, static_cast<int>(std::lround(size * kStepsPerPixel)));
  const std::tuple key(font, steps, outline);
  if (!faces.contains(key) && faces.size() >= kMostFaces) {
    faces.erase(std::ranges::min_element(faces, {}, [](const auto& entry) { return entry.second.lastUse; }));
  }
  Face& face = faces[key];
  face.lastUse = ++uses;
  if (!face.font) {
    face.font.reset(OpenFace(font, steps));
    // Hinting would change the widths from size to size, and with them the line breaks.
    TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(face.font.get(), outline);
  }
  return face.font.get();
}

TTF_Font* Fonts::OpenFace(Font font, int steps) {
  const std::filesystem::path path = folder / kFiles[static_cast<int>(font)];
  File& file = files[font];
  if (!file.bytes) file.bytes.reset(SDL_LoadFile(path.c_str(), &file.size));
  SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes.get(), static_cast<int>(file.size));
  TTF_Font* face = TTF_OpenFontDPIRW(bytes, SDL_TRUE, steps, kDotsPerInch, kDotsPerInch);
  if (!face) throw std::runtime_error("the font " + path.string() + " cannot be read");
  return face;
}

}  // namespace zest
