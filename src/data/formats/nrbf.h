// The bytes of a level cache file: a `BinaryCollector` in the published binary format MS-NRBF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/formats/level_record.h"

namespace zest {

std::string WriteNrbf(const BinaryCollector& collector);

/// Nothing unless the bytes are a whole stream of our two classes and their lists of strings.
std::optional<BinaryCollector> ReadNrbf(std::string_view bytes);

}  // namespace zest
