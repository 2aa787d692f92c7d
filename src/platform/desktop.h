// The desktop as the game's host: its window, loudspeaker, network and saved game, and the frame loop.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "platform/curl_web.h"
#include "platform/drawing/sdl_painter.h"
#include "platform/mixer_output.h"
#include "platform/preference_database.h"
#include "platform/system/desktop_device.h"
#include "platform/system/folders.h"
#include "platform/system/memory.h"
#include "platform/window/window.h"

namespace zest {

class Desktop {
 public:
  /// Throws, with a sentence for the player, if the game cannot run here.
  explicit Desktop(const std::filesystem::path& dataFolder);

  Host AsHost();
  /// Runs frames at the game's frame rate until it quits.
  void Run(Engine& engine);
  /// Events, one step and its picture, with no waiting.
  void RunFrame(Engine& engine, float realSeconds);

 private:
  WarmHeap heap;
  std::filesystem::path assetFolder = FindAssetFolder();
  std::filesystem::path dataFolder;
  std::unique_ptr<Window> window;  ///< Opened last, but outlives the painter.
  DesktopDevice device{dataFolder, [this] { return window ? window->handle() : nullptr; }};
  DataFolderLock lock{dataFolder, device};  ///< Taken before the window opens, so a second copy shows none.
  SdlPainter painter{assetFolder, [this] { return window->renderer(); }};
  MixerOutput sound{assetFolder, device};
  CurlWeb web;
  PreferenceDatabase preferences{dataFolder, device};
};

}  // namespace zest
