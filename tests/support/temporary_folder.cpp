/*
 * Reads and writes whole files as raw bytes, and finds the project's files from the program's
 * folder.
 */
#include "support/temporary_folder.h"

#include <fstream>
#include <sstream>

#include "platform/system/folders.h"

namespace zest {

std::string ContentsOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // A missing file adds nothing, which leaves the text empty.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void PutContents(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::filesystem::path ProjectFile(std::string_view path) { return ProgramFolder() / "source" / path; }

}  // namespace zest
