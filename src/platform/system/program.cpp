/*
 * Runs a program's work and turns an escaping std::exception into a line on standard error and a
 * failing exit status.
 */
#include "platform/system/program.h"

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

namespace zest {

int RunProgram(std::string_view name, const std::function<int()>& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace zest
