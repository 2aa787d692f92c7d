/*
 * Runs routines as tasks: Start runs one at once up to its first wait, Park records that wait, and
 * RunDue or RunEndOfFrame resumes the task when it is over. Stopping or failing only marks a task
 * as ended; its coroutine frame lives on until Sweep or Clear, so a routine may stop itself.
 * Resume sets `running`, which tells Park whose wait it is given.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace zest {
namespace {

/// Sums of frame times miss a round figure by a hair, which must not cost a wait one more frame.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
  World::Current().scheduler.Park(routine, *this);
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  const std::coroutine_handle<> frame = routine.frame;
  // Tasks are held by pointer, so this reference survives a nested Start that makes the vector
  // grow.
  Task& task = *tasks.emplace_back(new Task{++lastId, &owner, std::move(routine), frame});
  Resume(task);
  return task.id;
}

void Scheduler::Stop(RoutineId id) {
  if (Task* task = Find(id)) task->ended = true;
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks) task->ended |= task->owner == &owner;
}

bool Scheduler::IsRunning(RoutineId id) const {
  const Task* task = Find(id);
  return task && !task->ended;
}

void Scheduler::RunDue() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (IsDue(*tasks[i])) Resume(*tasks[i]);
  }
}

void Scheduler::RunEndOfFrame() {
  // The count is fixed beforehand, so a routine started during this pass that waits for EndOfFrame
  // goes on in the next pass.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (!tasks[i]->ended && tasks[i]->wait.kind == Wait::Kind::kEndOfFrame) Resume(*tasks[i]);
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::Park(std::coroutine_handle<> innermost, const Wait& wait) {
  const double now = wait.kind == Wait::Kind::kRealTime ? Time::ExactReal() : Time::Exact();
  running->innermost = innermost;
  running->wait = wait;
  // A wait of 0.5 parked at 2.0 gets the deadline 2.49999.
  running->deadline = now + wait.seconds - kTimeSlack;
  running->parkedInFrame = Time::Frame();
}

Scheduler::Task* Scheduler::Find(RoutineId id) const {
  // Ids only rise and Sweep keeps the order, so a binary search works.
  const auto found = std::ranges::lower_bound(tasks, id, {}, [](const auto& task) { return task->id; });
  return found != tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

bool Scheduler::IsDue(Task& task) const {
  if (task.ended || task.parkedInFrame == Time::Frame()) return false;
  switch (task.wait.kind) {
    case Wait::Kind::kFrame: return true;
    case Wait::Kind::kGameTime: return Time::Exact() >= task.deadline;
    case Wait::Kind::kRealTime: return Time::ExactReal() >= task.deadline;
    case Wait::Kind::kEndOfFrame: return false;
    case Wait::Kind::kCondition: break;
  }
  try {
    return task.wait.holds(task.wait.condition);
  } catch (const std::exception& error) {
    Fail(task, error);
    return false;
  }
}

void Scheduler::Resume(Task& task) {
  // A routine may start another, whose Resume runs inside this one, so the outer task is put back
  // afterwards.
  Task* const interrupted = std::exchange(running, &task);
  // Resumes the deepest awaited routine. When that ends it hands control to its caller, so only
  // the outermost frame shows whether the task is done.
  task.innermost.resume();
  running = interrupted;
  if (!task.routine.frame.done()) return;
  task.ended = true;
  try {
    task.routine.await_resume();
  } catch (const std::exception& error) {
    Fail(task, error);
  }
}

void Scheduler::Fail(Task& task, const std::exception& error) {
  task.ended = true;
  Log::Fault(fmt::format("A routine of {}: {}", task.owner->object().Path(), error.what()));
}

}  // namespace zest
