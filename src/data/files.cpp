/*
 * Reads and replaces whole files, reporting failure through the return value. New content goes to
 * a draft beside the target and takes its name only once fully written.
 */
#include "data/files.h"

#include <fstream>
#include <system_error>

namespace zest {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code error;
  // The size is checked before memory is set aside for it. A file that has shrunk since then fails
  // the read below and gives nothing.
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);

  const auto draft = std::filesystem::path(path) += ".new";
  std::ofstream file(draft, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Buffered bytes may be written only on closing, so the stream is tested after it; otherwise a
  // full disk could go unnoticed and a cut-off draft replace the old file.
  file.close();
  if (file) {
    std::filesystem::rename(draft, path, error);
    if (!error) return true;
  }
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace zest
