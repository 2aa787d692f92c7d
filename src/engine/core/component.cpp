/*
 * Keeps a component's callbacks and routines in step with its own switch and its object's state.
 * SetEnabled and the object's activation both end in Refresh, which compares the wanted state with
 * `live` and sends the callbacks through Notify. Routines go to the world's scheduler, tied to
 * this component.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace zest {
namespace {

Routine WaitThen(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

void Component::SetEnabled(bool on) {
  enabled = on;
  // Before it is attached a component has no owner; Attach refreshes it once it has one.
  if (owner) Refresh();
}

RoutineId Component::Start(Routine routine) {
  if (!owner->IsActive()) return 0;
  hasRoutines = true;
  return World::Current().scheduler.Start(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) { World::Current().scheduler.Stop(routine); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) World::Current().scheduler.StopAllOf(*this);
}

bool Component::IsRunning(RoutineId routine) const { return World::Current().scheduler.IsRunning(routine); }

RoutineId Component::After(float seconds, std::function<void()> action) {
  return Start(WaitThen(Seconds(seconds), std::move(action)));
}

RoutineId Component::AfterReal(float seconds, std::function<void()> action) {
  return Start(WaitThen(RealSeconds(seconds), std::move(action)));
}

void Component::Refresh() {
  if (!created && owner->IsActive()) {
    // Set before OnCreate runs, so that a Refresh from inside it cannot create twice.
    created = true;
    World::Current().Created(*this);
    Notify(&Component::OnCreate);
  }
  // Asked only now: creating it may have switched it, or its object, off again.
  if (live == (enabled && owner->IsActive())) return;
  // Flipped before the callback, so a nested Refresh compares with the new state.
  live = !live;
  if (live && !started) World::Current().unstarted.emplace_back(this);
  Notify(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Notify(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (const std::exception& error) {
    Log::Fault(fmt::format("A component of {}: {}", owner->Path(), error.what()));
  }
}

}  // namespace zest
