// The country the player is in, as a lookup service answers it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zest {

struct IPData {
  static constexpr std::string_view kSuccess = "success";

  std::string countryCode;
  std::string status;
};

/// Nothing unless the reply is a JSON object that says "success" and names a two-letter country.
std::optional<IPData> ReadCountryReply(std::string_view reply);

}  // namespace zest
