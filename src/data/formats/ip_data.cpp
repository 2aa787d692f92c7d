/*
 * Picks the country code out of a JSON reply and accepts it only if the status and the code's form
 * are right.
 */
#include "data/formats/ip_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace zest {

std::optional<IPData> ReadCountryReply(std::string_view reply) {
  // With exceptions off, malformed text gives a discarded value in which find meets no field, so
  // it ends as an empty status and is refused.
  const auto json = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
  const auto text = [&](const char* field) {
    const auto found = json.find(field);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };

  IPData country{.countryCode = text("countryCode"), .status = text("status")};
  if (country.status != IPData::kSuccess) return std::nullopt;
  if (country.countryCode.size() != 2 || !std::ranges::all_of(country.countryCode, isLetter))
    return std::nullopt;
  return country;
}

}  // namespace zest
