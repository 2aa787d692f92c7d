// One attempt to break the game. Each runs in a process of its own, so that a crash or a hang ends only it.
#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace zest {

struct Trial {
  std::string name;
  /// Is given an empty folder, and throws or crashes if it finds a fault.
  std::function<void(const std::filesystem::path& folder)> run;
};

/// Runs `jobs` trials at a time, each in a folder below `scratch`, prints those that fail and counts them.
int RunTrials(const std::vector<Trial>& trials, const std::filesystem::path& scratch, int jobs);

template <class... Values>
void Require(bool holds, fmt::format_string<Values...> complaint, Values&&... values) {
  if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Values>(values)...));
}

/// From `least` to `most`, both included.
inline int Roll(std::mt19937_64& chance, int least, int most) {
  return std::uniform_int_distribution(least, most)(chance);
}

const auto& OneOf(std::mt19937_64& chance, const auto& choices) {
  return choices[chance() % std::size(choices)];
}

}  // namespace zest
