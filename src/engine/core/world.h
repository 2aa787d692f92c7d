// Every object of a run, and the lists that a frame goes through. Only the engine uses it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scheduler.h"

namespace zest {

/// Objects by name or by tag, each list in the order in which they were built.
class ObjectIndex {
 public:
  void Add(const std::string& key, std::uint64_t serial, Object& object);
  void Remove(const std::string& key, std::uint64_t serial);
  Object* FirstActive(std::string_view key) const;
  std::vector<Ref<Object>> AllActive(std::string_view key) const;

 private:
  std::map<std::string, std::map<std::uint64_t, Object*>, std::less<>> entries;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  /// The scene's root and the root of what is kept alive. They are not part of any path.
  std::array<Object*, 2> Roots() const { return {sceneRoot.get(), keptRoot.get()}; }
  Object& SceneRoot() const { return *sceneRoot; }
  Object& KeptRoot() const { return *keptRoot; }

  // The steps of a frame.
  void StartNewComponents();
  void RunFixedStep() { RunStep(fixedSteppers, &Component::OnFixedStep, &Component::wantsFixedSteps); }
  void RunFrameStep() { RunStep(frameSteppers, &Component::OnFrame, &Component::wantsFrames); }
  void RunAnimation() { RunStep(animators, &Component::OnAnimate, &Component::wantsAnimation); }
  void DestroyDoomed();

  void AnnounceBackground() { Announce(&Component::OnBackground); }
  void AnnounceForeground() { Announce(&Component::OnForeground); }
  void AnnounceQuit() { Announce(&Component::OnQuit); }
  void AnnounceScreenChange() { Announce(&Component::OnScreenChanged); }

  /// Destroys the scene and leaves an empty, inactive root for the next one.
  void ClearScene();
  void ClearEverything();

  Scheduler scheduler;
  ObjectIndex byName;
  ObjectIndex byTag;

 private:
  friend class Component;
  friend class Object;

  void RunStep(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted);
  void Announce(void (Component::*callback)());
  void Created(Component& component);
  void Destroy(const std::vector<Object*>& objects);
  void Bury(Object& object);
  static std::vector<Ref<Component>> ComponentsFrom(const std::vector<Object*>& objects);

  std::uint64_t lastSerial = 0;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> fixedSteppers;
  std::vector<Ref<Component>> frameSteppers;
  std::vector<Ref<Component>> animators;
  std::vector<Ref<Object>> doomed;
  /// Destroyed in this frame. Their memory stays until its end, as their own calls may still be under way.
  std::vector<std::unique_ptr<Object>> buried;
  std::unique_ptr<Object> sceneRoot;
  std::unique_ptr<Object> keptRoot;
};

}  // namespace zest
