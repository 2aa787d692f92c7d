/*
 * Run paces the loop and RunFrame carries one frame through: events into the engine, one step,
 * then the picture onto the window. In the background the step still runs but nothing is painted.
 */
#include "platform/desktop.h"

#include <random>

#include "engine/host/notifications.h"
#include "engine/io/application.h"
#include "platform/window/frame_pacer.h"

namespace zest {
namespace {

/// How long a signal may go unnoticed while the game is minimised.
constexpr std::chrono::milliseconds kLongestNap(250);

}  // namespace

Desktop::Desktop(const std::filesystem::path& dataFolder) : dataFolder(dataFolder) {
  // The loading screen's backdrop is decoded while the graphics driver starts.
  painter.Prefetch(std::array<std::string, 1>{"menu"});
  // The painter and the device look the window up through this pointer only when they need it, so
  // nothing before this line may ask the painter for its renderer.
  window = std::make_unique<Window>(assetFolder / "art/menu/app-icon.png");
}

Host Desktop::AsHost() {
  return {device,     painter,        sound,
          web,        preferences,    assetFolder,
          dataFolder, window->Size(), std::random_device()()};
}

void Desktop::Run(Engine& engine) {
  FramePacer pacer;
  while (!engine.HasQuit()) {
    if (engine.IsInBackground()) window->AwaitEvent(kLongestNap);
    RunFrame(engine, pacer.AwaitFrame(device.frameRate()));
  }
}

void Desktop::RunFrame(Engine& engine, float realSeconds) {
  while (std::optional<Event> event = window->NextEvent()) engine.Post(std::move(*event));
  engine.Step(realSeconds);
  if (auto* notifications = Service<Notifications>::Get()) notifications->DeliverDue();
  sound.SetSuspended(engine.IsInBackground());
  // Returns only after the step, so game time, due notifications and the sound's suspension keep
  // up without a picture.
  if (engine.IsInBackground() || engine.HasQuit()) return;
  heap.SetLoading(painter.IsLoadingScene());
  painter.Paint(engine.Draw());
  window->Present();
}

}  // namespace zest
