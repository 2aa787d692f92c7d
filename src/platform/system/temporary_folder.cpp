/*
 * Makes a uniquely named folder and removes it with its contents on destruction.
 */
#include "platform/system/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace zest {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zestwick-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
  folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace zest
