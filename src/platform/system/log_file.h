// The log: a rotating file in the data folder, and a console that only hears of faults.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/host/host.h"

namespace spdlog {
class logger;
}

namespace zest {

class LogFile {
 public:
  /// If the file cannot be written, one line on the console says so.
  explicit LogFile(const std::filesystem::path& dataFolder);

  void Write(LogLevel level, std::string_view text);

 private:
  std::shared_ptr<spdlog::logger> logger;
};

}  // namespace zest
