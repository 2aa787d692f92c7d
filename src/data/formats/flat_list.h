// The simple property lists that carry levels and remote settings: one dictionary of texts and numbers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zest {

using FlatList = std::map<std::string, std::string, std::less<>>;

/// Nothing unless every key is followed by exactly one string or integer. The text is cut at its tags
/// rather than parsed as XML, so entities stay as they are written: a link may hold a plain "&".
std::optional<FlatList> ReadFlatList(std::string_view text);

/// The value under `key`, or `fallback`.
std::string ValueOr(const FlatList& list, std::string_view key, std::string_view fallback);

}  // namespace zest
