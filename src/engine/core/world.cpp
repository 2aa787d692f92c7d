/*
 * Owns the object trees and takes their components through starting, stepping and destruction. The
 * step lists hold checked references, so a component that goes during a walk reads as empty.
 * Destruction has two stages: Destroy disables, notifies and detaches objects and empties the
 * references to them, while their memory moves to `buried`, which DestroyDoomed frees later.
 */
#include "engine/core/world.h"

#include <stdexcept>

namespace zest {
namespace {

World* current = nullptr;

}  // namespace

void ObjectIndex::Add(const std::string& key, std::uint64_t serial, Object& object) {
  if (!key.empty()) entries[key][serial] = &object;
}

void ObjectIndex::Remove(const std::string& key, std::uint64_t serial) {
  const auto found = entries.find(key);
  if (found == entries.end()) return;
  found->second.erase(serial);
  if (found->second.empty()) entries.erase(found);
}

Object* ObjectIndex::FirstActive(std::string_view key) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  // Entries are ordered by serial, so among active objects with the same key the lowest serial
  // wins.
  for (const auto& [serial, object] : found->second) {
    if (object->IsActive()) return object;
  }
  return nullptr;
}

std::vector<Ref<Object>> ObjectIndex::AllActive(std::string_view key) const {
  std::vector<Ref<Object>> active;
  if (const auto found = entries.find(key); found != entries.end()) {
    for (const auto& [serial, object] : found->second) {
      if (object->IsActive()) active.emplace_back(object);
    }
  }
  return active;
}

World::World() {
  current = this;
  sceneRoot.reset(new Object(""));
  keptRoot.reset(new Object(""));
  keptRoot->RefreshActive();
}

World::~World() {
  // Routines go first, while the objects that their frames may use still exist. `current` stays
  // set until both trees are gone, so whatever their destruction runs can still call Current.
  scheduler.Clear();
  buried.clear();
  sceneRoot.reset();
  keptRoot.reset();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

void World::StartNewComponents() {
  // Starting one may enable others, which join the list.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].get();
    if (!component || !component->live || component->started) continue;
    // Set before the call, so a second entry for the same component does not start it again.
    component->started = true;
    component->Notify(&Component::OnStart);
  }
  unstarted.clear();
}

void World::RunStep(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted) {
  StartNewComponents();
  bool hasLeavers = false;
  // Components that join the list during this pass are left for the next one.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].get();
    if (component && component->live && component->started) component->Notify(step);
    // Leavers are only noted here and erased after the loop, so the indexes stay right while
    // callbacks run.
    hasLeavers |= !component || !(component->*wanted);
  }
  if (hasLeavers) std::erase_if(list, [&](Ref<Component> each) { return !each || !(each.get()->*wanted); });
  StartNewComponents();
}

void World::DestroyDoomed() {
  // The size is read anew each time, so an object added while another is being destroyed goes in
  // this same call.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (Object* object = doomed[i].get()) Destroy({object});
  }
  doomed.clear();
  // Ended routines are freed before the buried objects, because destroying a coroutine frame runs
  // the destructors of its locals, which may still refer to those objects.
  scheduler.Sweep();
  buried.clear();
}

void World::ClearScene() {
  Destroy(std::vector(sceneRoot->below));
  sceneRoot->SetActive(false);
  Destroy(std::vector(sceneRoot->below));  // Whatever the leavers made on their way out.
  DestroyDoomed();
}

void World::ClearEverything() {
  ClearScene();
  Destroy(std::vector(keptRoot->below));
  DestroyDoomed();
}

void World::Announce(void (Component::*callback)()) {
  for (const Ref<Component> component : ComponentsFrom({keptRoot.get(), sceneRoot.get()})) {
    if (component && component->created && component->object().IsActive()) component->Notify(callback);
  }
}

// Every new component joins all three lists; RunStep drops it from a list once it finds that
// list's `wanted` flag false.
void World::Created(Component& component) {
  fixedSteppers.emplace_back(component);
  frameSteppers.emplace_back(component);
  animators.emplace_back(component);
}

/// All of them are disabled before any is destroyed, and destroyed before any reference to them is emptied.
void World::Destroy(const std::vector<Object*>& objects) {
  std::vector<Object*> leaving;
  std::vector<Ref<Component>> affected;
  for (Object* object : objects) {
    // Marked at once, so an object that is listed twice, or destroyed again from a callback, is
    // handled only once.
    if (std::exchange(object->dying, true)) continue;
    leaving.push_back(object);
    object->MarkActive(affected);
  }
  for (const Ref<Component> component : affected) {
    if (component) component->Refresh();
  }
  for (const Ref<Component> component : ComponentsFrom(leaving)) {
    // `created` is cleared before the call, so OnDestroy cannot repeat, and a component that was
    // never created gets none.
    if (component && std::exchange(component->created, false)) component->Notify(&Component::OnDestroy);
  }
  for (Object* object : leaving) {
    object->Detach();
    Bury(*object);
    // From here `buried` owns the object.
    buried.emplace_back(object);
  }
}

void World::Bury(Object& object) {
  object.dying = true;
  byName.Remove(object.ownName, object.serial);
  byTag.Remove(object.ownTag, object.serial);
  object.Expire();
  for (const auto& component : object.parts) component->Expire();
  for (Object* child : object.below) Bury(*child);
}

std::vector<Ref<Component>> World::ComponentsFrom(const std::vector<Object*>& objects) {
  std::vector<Ref<Component>> components;
  for (const Object* top : objects) {
    top->ForEach([&](const Object& object) {
      for (const auto& component : object.components()) components.emplace_back(*component);
    });
  }
  return components;
}

}  // namespace zest
