// Runs the routines. Only the engine uses it; components go through Component::Start.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace zest {

class Scheduler {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineId id) const;

  void RunDue();
  void RunEndOfFrame();
  /// Frees the routines that have ended. Never while one is running: it may have stopped itself.
  void Sweep();
  void Clear() { tasks.clear(); }

  /// Called by the running routine as it suspends.
  void Park(std::coroutine_handle<> innermost, const Wait& wait);

 private:
  struct Task {
    RoutineId id;
    const Component* owner;
    Routine routine;
    std::coroutine_handle<> innermost;
    Wait wait{};
    double deadline = 0;
    std::uint64_t parkedInFrame = 0;
    bool ended = false;
  };

  Task* Find(RoutineId id) const;
  bool IsDue(Task& task) const;
  void Resume(Task& task);
  static void Fail(Task& task, const std::exception& error);

  std::vector<std::unique_ptr<Task>> tasks;  ///< In the order of their starts, so by id.
  Task* running = nullptr;
  RoutineId lastId = 0;
};

}  // namespace zest
