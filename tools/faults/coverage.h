// Which of the game's scenes, templates and popups the trials have reached.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace zest {

/// Trials add lines to one file, from which the report is made when they are over.
class Coverage {
 public:
  explicit Coverage(const std::filesystem::path& file) : lines(file, std::ios::app) {}

  /// Notes what the game holds, hidden or not, and what it shows at this moment.
  void Look();

  static void Report(const std::filesystem::path& file);

 private:
  void Note(const std::string& screen, bool isShown);

  std::ofstream lines;
  std::set<std::string> noted;
};

}  // namespace zest
