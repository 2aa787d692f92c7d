// The driver's language: a command a line, answered by a line of JSON.
#pragma once

#include <string>

#include "driver/driver.h"

namespace zest {

/// The answer holds "ok", "error" where that is false, and "faults" if the game reported any meanwhile.
std::string Answer(Driver& driver, const std::string& line);
/// Every command with its usage, a line each.
std::string CommandList();

}  // namespace zest
