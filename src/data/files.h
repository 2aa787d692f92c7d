// Whole files in the player's data folder, written so that a failure never costs the old content.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zest {

/// Nothing if the file is missing, cannot be read or is longer than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Writes beside `path` and renames, creating the folder if need be. False leaves the old file as it was.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zest
