// The player's saved game: one SQLite table of keys and values.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/host.h"

namespace zest {

/// Never destroys what it cannot read. A damaged file is set aside under another name; while a sound file
/// cannot be opened, or a damaged one cannot be moved, nothing is written. The player is told of a damaged
/// file, and of the first of a run of failed saves.
class PreferenceDatabase : public PreferenceFile {
 public:
  static constexpr const char* kFileName = "preferences.db";

  PreferenceDatabase(const std::filesystem::path& dataFolder, Device& device);
  ~PreferenceDatabase() override;

  std::vector<PreferenceEntry> Load() override;
  bool Write(const std::vector<PreferenceEntry>& changes) override;

 private:
  class Connection;

  std::vector<PreferenceEntry> LoadWithoutWriting();
  /// Where the damaged file is now: the file itself if it could not be moved.
  std::filesystem::path SetAside();

  std::filesystem::path file;
  Device& device;
  std::unique_ptr<Connection> connection;
  bool mayWrite = true;
  bool isFailing = false;  ///< A run of failed saves is logged once.
};

}  // namespace zest
