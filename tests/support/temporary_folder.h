// The files of a test: its temporary folder, and reading and writing them whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/temporary_folder.h"

namespace zest {

/// Empty if there is no such file.
std::string ContentsOf(const std::filesystem::path& file);
void PutContents(const std::filesystem::path& file, std::string_view bytes);
/// A file of the project, as in ProjectFile("remote/index.plist").
std::filesystem::path ProjectFile(std::string_view path);

}  // namespace zest
