/*
 * Keeps one level record per name as a .pld file in the application's data folder, written as NRBF
 * and read back through the same path.
 */
#include "data/lists/plist_binary_handler.h"

#include "data/files.h"
#include "data/formats/nrbf.h"
#include "engine/core/log.h"
#include "engine/io/application.h"

namespace zest::PlistBinaryHandler {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 22;

std::filesystem::path PathOf(const std::string& name) { return persistantPath() / (name + ".pld"); }

}  // namespace

const std::filesystem::path& persistantPath() { return Application::DataFolder(); }

bool SavePlistBinary(const PlistRawBinaryVar& data, const std::string& name) {
  const bool saved = ReplaceFile(PathOf(name), WriteNrbf({data}));
  if (!saved) Log::Error("Failed To Save Data to: {}", PathOf(name).string());
  return saved;
}

std::optional<BinaryCollector> LoadPlistBinary(const std::string& name) {
  // Bytes that are read but do not parse also end as nothing, though without the log line below,
  // which covers only a failed read.
  if (const auto bytes = ReadFile(PathOf(name), kMaxFileBytes)) return ReadNrbf(*bytes);
  Log::Error("File not found Here: {}", PathOf(name).string());
  return std::nullopt;
}

}  // namespace zest::PlistBinaryHandler
