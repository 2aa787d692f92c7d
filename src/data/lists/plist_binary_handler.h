// The files that keep downloaded levels for the next start, online or not.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/formats/level_record.h"

namespace zest::PlistBinaryHandler {

const std::filesystem::path& persistantPath();

/// Writes `name`.pld. False leaves an earlier file as it was.
[[nodiscard]] bool SavePlistBinary(const PlistRawBinaryVar& data, const std::string& name);

/// Nothing if the file is missing or damaged.
std::optional<BinaryCollector> LoadPlistBinary(const std::string& name);

}  // namespace zest::PlistBinaryHandler
