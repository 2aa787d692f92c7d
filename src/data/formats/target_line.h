// What a level asks of the player, and what an upgrade costs, as a level list writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zest {

/// A line such as "T=250+T=likes+ET=20+M=m+K=2". A part that the line leaves out stays empty.
struct TargetLine {
  std::vector<std::string> targets;  ///< "coins" for a leading T, then the value of each further T.
  std::optional<int> coins;
  std::optional<int> extraSeconds;  ///< ET
  std::optional<std::string> mode;  ///< M: "e", "m" or "h"
  std::optional<int> starsForKey;   ///< K
};

/// Bounds the number of dishes that a list can make the generator draw.
inline constexpr int kMaxCoinTarget = 100000;

/// Nothing if a known part lacks its value or its number, or the coins are not 1 to `kMaxCoinTarget`.
/// Unknown parts are skipped.
std::optional<TargetLine> ParseTargetLine(std::string_view line);

struct UpgradePrice {
  int toLevel2 = 0;
  int toLevel3 = 0;
};

/// Nothing unless the text is two amounts, neither negative, joined by a comma: "120,300".
std::optional<UpgradePrice> ParseUpgradePrice(std::string_view text);

}  // namespace zest
