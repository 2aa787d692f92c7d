// Where the game finds its assets and keeps the player's progress.
#pragma once

#include <filesystem>

namespace zest {

class Device;

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// assets/ beside the program, or share/zestwick of its installation. Throws if neither is there.
std::filesystem::path FindAssetFolder();
/// $XDG_DATA_HOME/zestwick, or ~/.local/share/zestwick. Throws if neither variable is set.
std::filesystem::path UserDataFolder();

/// Makes a data folder and holds it for one copy of the game, since two would undo each other's saves.
class DataFolderLock {
 public:
  /// Tells the player, and throws, if another copy holds the folder. One that cannot be made is no error: the
  /// game runs unsaved.
  DataFolderLock(const std::filesystem::path& folder, Device& device);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor;
};

}  // namespace zest
