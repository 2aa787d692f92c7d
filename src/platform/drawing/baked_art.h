// The pictures that the build has baked: which there are, how large, and where.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/painter.h"

namespace zest {

class BakedArt {
 public:
  /// Baked pixels along one design pixel.
  static constexpr float kScale = 2;

  /// By "sheet/name".
  using Pictures = std::map<std::string, PictureInfo, std::less<>>;

  explicit BakedArt(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Empty if there is no such sheet.
  const Pictures& Sheet(std::string_view sheet);
  std::optional<PictureInfo> Describe(std::string_view picture);
  std::filesystem::path FileOf(std::string_view picture) const;

 private:
  std::filesystem::path folder;
  std::map<std::string, Pictures, std::less<>> sheets;
};

}  // namespace zest
