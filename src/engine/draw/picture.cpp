/*
 * Turns picture names into small numbers and keeps, by number, what the host's painter says of
 * each picture. The constructor gives a new name the next number and finds a known one again.
 * Exists and Info go through Description, which asks the painter when it has no answer yet.
 * Numbers outlive an engine, while descriptions are reset with it.
 */
#include "engine/draw/picture.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/host/host.h"

namespace zest {
namespace {

/// Numbers last for the whole process, as tables of pictures are made before any engine is.
struct Names {
  // The empty name holds number 0, the default Picture, so other names count from 1. The map's
  // keys are views into the deque's strings, which appending never moves.
  std::deque<std::string> byNumber{""};
  std::unordered_map<std::string_view, std::uint32_t> numbers{{"", 0}};
};

Names& AllNames() {
  static Names names;
  return names;
}

/// By number; a deque, so that what Info hands out stays where it is.
Static<std::deque<std::optional<PictureInfo>>> described;

std::optional<PictureInfo>& Description(Picture picture) {
  if (picture.id() >= described.size()) described.resize(picture.id() + 1);
  std::optional<PictureInfo>& info = described[picture.id()];
  // A missing picture stays empty, so the painter is asked again at the next call.
  if (!info && picture) info = CurrentHost().painter.Describe(picture.name());
  return info;
}

}  // namespace

Picture::Picture(std::string_view name) {
  Names& names = AllNames();
  if (const auto known = names.numbers.find(name); known != names.numbers.end()) {
    number = known->second;
    return;
  }
  number = static_cast<std::uint32_t>(names.byNumber.size());
  names.numbers.emplace(names.byNumber.emplace_back(name), number);
}

Picture Picture::FromBitmap(std::string_view name, Bitmap bitmap) {
  const Picture picture(name);
  // The size has to be read before the bitmap is moved away.
  Description(picture) = PictureInfo{Vec2(bitmap.width, bitmap.height), {}};
  CurrentHost().painter.Store(name, std::move(bitmap));
  return picture;
}

const std::string& Picture::name() const { return AllNames().byNumber[number]; }
bool Picture::Exists() const { return Description(*this).has_value(); }

const PictureInfo& Picture::Info() const {
  static const PictureInfo kNothing;
  const std::optional<PictureInfo>& info = Description(*this);
  if (!info && *this) Log::Fault("There is no picture \"" + name() + "\"");
  return info ? *info : kNothing;
}

}  // namespace zest
