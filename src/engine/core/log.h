// The debug log. Nothing in it reaches the player.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zest::Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// A mistake in the game itself, which fails any test that meets it. Each text is logged once a run.
void Fault(std::string_view text);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

}  // namespace zest::Log
