// A folder that is gone, with all that it holds, when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zest {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return folder; }

 private:
  std::filesystem::path folder;
};

/// Empty if there is no such file.
std::string ContentsOf(const std::filesystem::path& file);
void PutContents(const std::filesystem::path& file, std::string_view bytes);
/// A file of the project, as in ProjectFile("remote/index.plist").
std::filesystem::path ProjectFile(std::string_view path);

}  // namespace zest
