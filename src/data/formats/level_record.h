// One restaurant's levels and upgrade prices, wherever they came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/formats/flat_list.h"

namespace zest {

inline constexpr int kKitchenItemCount = 6;
inline constexpr int kProductCount = 4;

struct PlistRawBinaryVar {
  /// The version of the built-in lists. As a stored version it means that there is no cache file.
  static constexpr std::string_view kNoVersion = "V0.0";
  static constexpr std::string_view kIncomplete = "null";

  std::string version{kNoVersion};
  std::vector<std::string> plistTargets;   ///< Target lines for levels not yet won.
  std::vector<std::string> plistTargets2;  ///< Target lines for replays.
  std::vector<std::string> kitchenUpgradePrices;
  std::vector<std::string> productUpgradePrices;

  bool operator==(const PlistRawBinaryVar&) const = default;
};

/// The content of a cache file.
struct BinaryCollector {
  PlistRawBinaryVar plstDatVar;
};

struct LevelListReading {
  PlistRawBinaryVar record;
  std::optional<std::string> lastMissingKey;  ///< A value that does not parse counts as missing.
};

LevelListReading ReadLevelList(const FlatList& list, int levelCount);

/// Whether the record has every line and price of a restaurant with that many levels, and all parse.
bool IsComplete(const PlistRawBinaryVar& record, int levelCount);

}  // namespace zest
