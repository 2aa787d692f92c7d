// One run of the game, from launch to quit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/event.h"
#include "engine/host/host.h"

namespace zest {

class World;

/// Only one exists at a time. Make it, register scenes, templates and services, then Launch and Step.
class Engine {
 public:
  /// Puts every Static back to its start value and reads the preferences.
  explicit Engine(Host host);
  /// Without a Quit before it, this is a kill: the game is told nothing and nothing more is saved.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Opens the scene that was registered first.
  void Launch();
  /// Queues an event for the next step.
  void Post(Event event);
  /// Runs one frame, all but its drawing. In the background only events are handled.
  void Step(float realSeconds);
  /// What the last step left on the screen. Also reports missing pictures as faults.
  const DrawList& Draw();
  /// Tells the game, takes the scene down and saves. Step does this itself when a quit was asked for.
  void Quit();

  bool HasQuit() const { return hasQuit; }
  bool IsInBackground() const { return inBackground; }

 private:
  void HandleEvents();
  void SetBackground(bool background);
  void RunFrame(float realSeconds);

  Host host;
  std::unique_ptr<World> world;
  std::vector<Event> events;
  DrawList frame;
  bool inBackground = false;
  bool hasQuit = false;
};

}  // namespace zest
