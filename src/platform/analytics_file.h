// The desktop's stand-in for an analytics service: events go into a file, and never leave the machine.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/host/analytics.h"

namespace zest {

/// One line of JSON for each event, in "analytics.jsonl". A full file becomes "analytics.old.jsonl", in the
/// place of the one before it.
class AnalyticsFile : public Analytics {
 public:
  static constexpr std::uintmax_t kUsualMaxBytes = 512 * 1024;

  explicit AnalyticsFile(const std::filesystem::path& folder, std::uintmax_t maxBytes = kUsualMaxBytes)
      : path(folder / "analytics.jsonl"), maxBytes(maxBytes) {}

  void Initialize() override { initialized = true; }
  bool IsInitialized() const override { return initialized; }
  void LogAppEvent(std::string_view name, float valueToSum,
                   const std::vector<Parameter>& parameters) override;

 private:
  std::filesystem::path path;
  std::uintmax_t maxBytes;
  bool initialized = false;
};

}  // namespace zest
