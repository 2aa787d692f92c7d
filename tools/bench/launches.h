// What is measured in a process of its own: the floor, and the way from launch to the first picture.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zest {

/// The words of a command, as the system wants them.
std::vector<char*> ArgumentsOf(std::vector<std::string>& words);

struct FloorRun {
  double firstPictureMs = 0;
  double frameMs = 0;  ///< The median.
  double peakMb = 0;
};

FloorRun RunFloor(int frames);

/// The option with which the benchmark starts itself, to call ShowFirstPicture with the folder that follows.
inline constexpr const char* kFirstPictureOption = "--first-picture";
/// From before a new process is started until the game in it has shown its first frame.
double GameFirstPictureMs();
/// Starts the game as its own main() does, and prints a line after the first frame.
void ShowFirstPicture(const std::filesystem::path& dataFolder);

}  // namespace zest
