// The maker's other games, as the promotion's info list names them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zest {

struct CustomAdInfo {
  float adVersion = 0;  ///< Of the picture.
  bool isFramed = true;
  std::string adStoreLink;
  std::string adSsLink;  ///< The picture.

  bool operator==(const CustomAdInfo&) const = default;
};

struct AdInfo {
  bool allowCustomAds = false;
  std::vector<CustomAdInfo> allAdsDic;  ///< By slot.

  bool operator==(const AdInfo&) const = default;
};

/// Nothing if the list is malformed or holds a value of the wrong kind. A list that does not open by allowing
/// the promotion names no games; with `alwaysAllowed` its answer is taken for a yes.
std::optional<AdInfo> ReadAdInfo(std::string_view list, bool alwaysAllowed = false);
/// An info list that reads back as `info`.
std::string WriteAdInfo(const AdInfo& info);

}  // namespace zest
