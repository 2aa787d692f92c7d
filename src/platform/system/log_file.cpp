/*
 * Sends each message to a size-limited file and to standard error, where a level filter lets only
 * critical ones through. The sinks do no locking, so Write must not run on two threads at once.
 */
#include "platform/system/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace zest {
namespace {

constexpr std::size_t kMostBytes = 512 * 1024;
// With the current file this makes at most two, about 1 MiB together.
constexpr std::size_t kOlderFiles = 1;
/// In the order of LogLevel.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                 spdlog::level::critical};

}  // namespace

LogFile::LogFile(const std::filesystem::path& dataFolder) {
  const auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
  console->set_pattern("zestwick: %v");
  console->set_level(spdlog::level::critical);
  logger = std::make_shared<spdlog::logger>("zestwick", console);
  // Info is the lowest level in kLevels, so each message is flushed and survives a crash.
  logger->flush_on(spdlog::level::info);
  auto warnOnce = [dataFolder, hasWarned = false](const std::string&) mutable {
    if (std::exchange(hasWarned, true)) return;
    std::fprintf(stderr, "zestwick: %s cannot be written to, so progress may not be saved\n",
                 dataFolder.c_str());
  };
  logger->set_error_handler(warnOnce);
  try {
    // The sink opens its file on construction and throws if it cannot; the logger then goes on
    // with the console alone.
    logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
        (dataFolder / "zestwick.log").string(), kMostBytes, kOlderFiles));
  } catch (const spdlog::spdlog_ex& error) {
    warnOnce(error.what());
  }
}

void LogFile::Write(LogLevel level, std::string_view text) {
  logger->log(kLevels[static_cast<int>(level)], text);
}

}  // namespace zest
