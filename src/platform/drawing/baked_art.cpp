/*
 * Looks up baked pictures by "sheet/name", reading a sheet's index on first use and answering from
 * memory afterwards.
 */
#include "platform/drawing/baked_art.h"

#include <fstream>

#include <fmt/format.h>

namespace zest {

const BakedArt::Pictures& BakedArt::Sheet(std::string_view sheet) {
  if (const auto known = sheets.find(sheet); known != sheets.end()) return known->second;

  // The entry is made before the file is opened, so a missing sheet is remembered as empty and not
  // sought again.
  Pictures& pictures = sheets[std::string(sheet)];
  std::ifstream index(folder / sheet / "index.txt");
  std::string name;
  Vec2 size;
  Borders borders;
  while (index >> name >> size.x >> size.y >> borders.left >> borders.top >> borders.right >>
         borders.bottom) {
    pictures[fmt::format("{}/{}", sheet, name)] = {size, borders};
  }
  return pictures;
}

std::optional<PictureInfo> BakedArt::Describe(std::string_view picture) {
  // "menu/app-icon" is sought in the sheet "menu", but under its full name.
  const Pictures& pictures = Sheet(picture.substr(0, picture.find('/')));
  const auto found = pictures.find(picture);
  return found == pictures.end() ? std::nullopt : std::optional(found->second);
}

std::filesystem::path BakedArt::FileOf(std::string_view picture) const {
  return folder / fmt::format("{}.png", picture);
}

}  // namespace zest
