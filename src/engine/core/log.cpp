#include "engine/core/log.h"

#include <algorithm>
#include <vector>

#include "engine/core/static.h"
#include "engine/host/host.h"

namespace zest::Log {
namespace {

Static<std::vector<std::string>> faults;

/// Readers and tables are also used by tools and tests that run no engine.
void Write(LogLevel level, std::string_view text) {
  if (HasHost()) CurrentHost().device.Log(level, text);
}

}  // namespace

void Info(std::string_view text) { Write(LogLevel::kInfo, text); }
void Warning(std::string_view text) { Write(LogLevel::kWarning, text); }
void Error(std::string_view text) { Write(LogLevel::kError, text); }

void Fault(std::string_view text) {
  if (std::ranges::find(faults, text) != faults.end()) return;
  faults.emplace_back(text);
  Write(LogLevel::kFault, text);
}

}  // namespace zest::Log
