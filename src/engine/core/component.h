// A piece of behaviour on an object.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace zest {

class Object;

/// It can be written to from the moment it is built; its object is known once its constructor has returned.
/// An error thrown by a callback or a routine is reported as a fault, and the game goes on.
class Component : public Referent {
 public:
  virtual ~Component() = default;

  Object& object() const { return *owner; }
  bool IsEnabled() const { return enabled; }
  /// Calls OnEnable or OnDisable at once if the object is active. Routines go on either way.
  void SetEnabled(bool on);
  /// Enabled, on an active object.
  bool IsLive() const { return live; }

  /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, and is not
  /// started on an inactive one.
  RoutineId Start(Routine routine);
  void Stop(RoutineId routine);
  void StopAllRoutines();
  bool IsRunning(RoutineId routine) const;
  /// A routine that waits and then does one thing.
  RoutineId After(float seconds, std::function<void()> action);
  RoutineId AfterReal(float seconds, std::function<void()> action);

 protected:
  /// Once, when the object first becomes active, even if this is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after OnEnable and before the first frame step.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}

  // The pointer on this object's collider or control; live components only.
  virtual void OnPress() {}
  /// Each frame while a press that began here is held.
  virtual void OnDrag() {}
  /// A press that began here ended, wherever.
  virtual void OnRelease() {}
  /// A press that began here ended here, and did not scroll anything. Comes after OnRelease.
  virtual void OnTap() {}

  // The application's life; every created component on an active object.
  virtual void OnBackground() {}
  virtual void OnForeground() {}
  virtual void OnQuit() {}
  virtual void OnScreenChanged() {}

 private:
  friend class Object;
  friend class Pointer;
  friend class World;

  // Override these like the rest. The ones below take the component off their step's list, so that a frame
  // costs nothing for those that have no use for it; being private, they cannot be called by an override.
  virtual void OnFixedStep() { wantsFixedSteps = false; }
  virtual void OnFrame() { wantsFrames = false; }
  /// After the routines: for what only moves pictures.
  virtual void OnAnimate() { wantsAnimation = false; }

  /// Makes the calls that bring `live` in line with `enabled` and the object.
  void Refresh();
  void Notify(void (Component::*callback)());

  Object* owner = nullptr;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool hasRoutines = false;
  bool wantsFixedSteps = true;
  bool wantsFrames = true;
  bool wantsAnimation = true;
};

}  // namespace zest
