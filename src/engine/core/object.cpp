/*
 * Keeps the scene tree, in which each object owns its children and components, takes its place
 * from its parent and registers its name and tag with the world. A change of activity, whether by
 * switch, new parent or finished construction, runs through RefreshActive, which first marks the
 * subtree and then refreshes the affected components. Places are worked out on each call by
 * walking up the parents, so nothing has to be invalidated when a field changes. A dying object is
 * not put back in the indexes by a new name or tag, and cannot change its parent.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/draw/renderer.h"

namespace zest {

Object::Object(std::string name) : ownName(std::move(name)), serial(++World::Current().lastSerial) {
  World::Current().byName.Add(ownName, serial, *this);
}

Object::~Object() {
  for (const Object* child : below) delete child;
}

Object& Object::At(Vec2 position) { return At(position.x, position.y, localPosition.z); }

Object& Object::At(float x, float y, float z) {
  localPosition = {x, y, z};
  return *this;
}

Object& Object::Sized(Vec2 pixels) {
  size = pixels;
  return *this;
}

Object& Object::Scaled(float factor) {
  localScale = Vec3(factor);
  return *this;
}

Object& Object::Turned(float degrees) {
  localAngles.z = degrees;
  return *this;
}

Object& Object::Anchored(Vec2 point) {
  anchor = point;
  return *this;
}

// The size is added to the full parent size, so the margin counts for both sides: 10 around a
// parent 100 wide gives 120.
Object& Object::FillParent(float margin) {
  stretch = Vec2(1);
  return Sized(Vec2(2 * margin));
}

Object& Object::OnLayer(int number) {
  layer = number;
  return *this;
}

Object& Object::Tagged(std::string newTag) {
  ObjectIndex& index = World::Current().byTag;
  index.Remove(ownTag, serial);
  ownTag = std::move(newTag);
  if (!dying) index.Add(ownTag, serial, *this);
  return *this;
}

Object& Object::Hidden() {
  SetActive(false);
  return *this;
}

void Object::SetName(std::string newName) {
  ObjectIndex& index = World::Current().byName;
  index.Remove(ownName, serial);
  ownName = std::move(newName);
  if (!dying) index.Add(ownName, serial, *this);
}

// The root's name is left out of the paths below it: Bar in Canvas in the root gives "Canvas/Bar".
std::string Object::Path() const { return above && above->above ? above->Path() + "/" + ownName : ownName; }

void Object::SetActive(bool on) {
  switchedOn = on;
  RefreshActive();
}

// All marks are set before the first callback, so that callbacks see a settled tree. The Refs
// allow for a callback that destroys a component listed after it.
void Object::RefreshActive() {
  std::vector<Ref<Component>> affected;
  MarkActive(affected);
  for (const Ref<Component> component : affected) {
    if (component) component->Refresh();
  }
}

void Object::MarkActive(std::vector<Ref<Component>>& affected) {
  // An unchanged object ends the descent, since what is below takes its state from this one.
  if (active == (switchedOn && !dying && !underConstruction && (!above || above->active))) return;
  active = !active;
  for (const auto& component : parts) {
    if (!active) component->StopAllRoutines();
    affected.emplace_back(*component);
  }
  for (Object* child : below) child->MarkActive(affected);
}

Vec3 Object::Position() const {
  const Vec3 local = localPosition + AnchorOffset();
  return above ? TransformPoint(above->WorldMatrix(), local) : local;
}

void Object::SetPosition(Vec3 world) {
  const Matrix parentToWorld = above ? above->WorldMatrix() : Matrix(1);
  // A parent that is scaled to nothing has only one place to offer.
  if (glm::determinant(parentToWorld) == 0) return;
  localPosition = TransformPoint(glm::inverse(parentToWorld), world) - AnchorOffset();
}

Matrix Object::LocalMatrix() const { return MatrixWithScale(localScale); }

Matrix Object::MatrixWithScale(Vec3 scale) const {
  Matrix matrix(1);
  matrix[3] = glm::vec4(localPosition + AnchorOffset(), 1);
  if (localAngles.y != 0) matrix = glm::rotate(matrix, glm::radians(localAngles.y), {0, 1, 0});
  if (localAngles.x != 0) matrix = glm::rotate(matrix, glm::radians(localAngles.x), {1, 0, 0});
  if (localAngles.z != 0) matrix = glm::rotate(matrix, glm::radians(localAngles.z), {0, 0, 1});
  return glm::scale(matrix, scale);
}

Matrix Object::WorldMatrix() const {
  return above && above->above ? above->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Object::RectSize() const {
  return above && stretch != Vec2(0) ? size + stretch * above->RectSize() : size;
}

float Object::UnitsPerPixel() const {
  if (isCanvas) return 1;
  return above ? above->UnitsPerPixel() : 1 / kPixelsPerUnit;
}

// An anchor runs from -1 to 1 across the parent, hence the half: kRight in a parent 200 pixels
// wide under a Canvas gives 100.
Vec3 Object::AnchorOffset() const {
  if (!above || anchor == Anchor::kCentre) return Vec3(0);
  return {anchor * above->RectSize() * (above->UnitsPerPixel() / 2), 0};
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  }
  return *below[index];
}

// A match whose own children do not hold the rest of the path is passed over, and the next sibling
// of that name is tried.
Object* Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : below) {
    if (child->ownName != path.substr(0, slash)) continue;
    if (Object* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Depth first: a match deep below an early child comes before a later direct child.
Object* Object::FindBelow(std::string_view wanted) const {
  for (Object* child : below) {
    if (Object* found = child->ownName == wanted ? child : child->FindBelow(wanted)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (above && above->IsWithin(ancestor));
}

Object& Object::AddChild(std::string childName) {
  Object& child = *below.emplace_back(new Object(std::move(childName)));
  child.above = this;
  // Copied without a refresh, as the new child has no components to notify yet.
  child.active = active;
  if (dying) World::Current().Bury(child);
  return child;
}

Object& Object::BuildChild(std::string childName, const std::function<void(Object&)>& build) {
  Object& child = AddChild(std::move(childName));
  child.active = false;
  // Holds the child inactive even if `build` switches it on, until the refresh below creates its
  // components together.
  child.underConstruction = true;
  build(child);
  child.underConstruction = false;
  child.RefreshActive();
  return child;
}

void Object::SetParent(Object& newParent) {
  // A loop in the tree would send the walks up the parents round without end.
  if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  if (dying || newParent.dying) return;
  Detach();
  above = &newParent;
  newParent.below.push_back(this);
  RefreshActive();
}

void Object::Detach() {
  if (above) std::erase(above->below, this);
  above = nullptr;
}

int Object::SiblingIndex() const {
  return above ? static_cast<int>(std::ranges::find(above->below, this) - above->below.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
  if (!above) return;
  std::erase(above->below, this);
  // The count is taken after the removal: with three children, index 3 is clamped to 2, the last
  // place.
  above->below.insert(above->below.begin() + std::clamp(index, 0, above->ChildCount()), this);
}

void Object::BringToFront() {
  if (above) SetSiblingIndex(above->ChildCount());
}

void Object::ForEach(const std::function<void(const Object&)>& visit) const {
  visit(*this);
  for (const Object* child : below) child->ForEach(visit);
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *parts.emplace_back(std::move(component));
  // Refresh reads the owner and may call OnCreate at once, so the object must be known first.
  added.owner = this;
  if (auto* renderer = dynamic_cast<Renderer*>(&added)) renderers.push_back(renderer);
  added.Refresh();
}

void Object::Destroy() { World::Current().doomed.emplace_back(this); }
void Object::DestroyNow() { World::Current().Destroy({this}); }

void Object::KeepAlive() {
  Object& kept = World::Current().KeptRoot();
  if (!IsWithin(kept)) SetParent(kept);
}

}  // namespace zest
