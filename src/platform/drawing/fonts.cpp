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
    const std::filesystem::path file = folder / kFiles[static_cast<int>(font)];
    face.font.reset(TTF_OpenFontDPI(file.c_str(), steps, kDotsPerInch, kDotsPerInch));
    if (!face.font) throw std::runtime_error("the font " + file.string() + " cannot be read");
    // Hinting would change the widths from size to size, and with them the line breaks.
    TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(face.font.get(), outline);
  }
  return face.font.get();
}

}  // namespace zest
