// A named thing in a scene: it has a place, children and components.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zest {

class Renderer;

/// Points of a parent's rectangle from which a widget is placed.
namespace Anchor {
inline constexpr Vec2 kCentre{0, 0}, kLeft{-1, 0}, kRight{1, 0}, kTop{0, 1}, kBottom{0, -1};
inline constexpr Vec2 kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};
}  // namespace Anchor

/// Shifts what is drawn and leaves the object's own place and scale, and so its taps, alone.
struct Wobble {
  Vec3 position{0};  ///< World units.
  Vec3 scale{0};     ///< Added to the local scale.
  float squeeze = 1;
};

class Object final : public Referent {
 public:
  ~Object();

  // Its place in its parent: world units, or design pixels under a Canvas. y is up and z is away.
  Vec3 localPosition{0};
  Vec3 localScale{1};
  Vec3 localAngles{0};  ///< Degrees, applied about z, then x, then y. Positive z turns anticlockwise.

  // Its rectangle, for widgets: design pixels around its position.
  Vec2 size{0};
  Vec2 anchor = Anchor::kCentre;  ///< The point of the parent's rectangle that localPosition starts from.
  Vec2 stretch{0};                ///< This share of the parent's size is added to `size`.

  std::optional<int> layer;  ///< Higher layers are drawn over lower ones. Empty: the parent's.
  float opacity = 1;         ///< Of everything at and below this object.
  bool takesPresses = true;  ///< False: controls at and below it still stop taps, but do nothing.
  bool clipsChildren = false;
  Wobble wobble;

  // Chainable setters, for builders.
  Object& At(Vec2 position);
  Object& At(float x, float y, float z = 0);
  Object& Sized(Vec2 pixels);
  Object& Sized(float width, float height) { return Sized({width, height}); }
  Object& Scaled(float factor);
  Object& Turned(float degrees);
  Object& Anchored(Vec2 point);
  /// As large as its parent, and `margin` more on every side.
  Object& FillParent(float margin = 0);
  Object& OnLayer(int number);
  Object& Tagged(std::string newTag);
  Object& Hidden();

  const std::string& name() const { return ownName; }
  void SetName(std::string newName);
  const std::string& tag() const { return ownTag; }
  /// The names from the top of the scene, joined by "/".
  std::string Path() const;

  /// Its own switch.
  bool IsSwitchedOn() const { return switchedOn; }
  /// Switched on, as is everything above it.
  bool IsActive() const { return active; }
  void SetActive(bool on);

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Matrix LocalMatrix() const;
  Matrix WorldMatrix() const;
  Vec2 RectSize() const;
  /// Its own units in one design pixel: 1 under a Canvas.
  float UnitsPerPixel() const;

  Object* parent() const { return above; }
  const std::vector<Object*>& children() const { return below; }
  int ChildCount() const { return static_cast<int>(below.size()); }
  /// Throws if there is no such child.
  Object& Child(int index) const;
  /// Follows names joined by "/", through inactive objects too.
  Object* FindChild(std::string_view path) const;
  /// The first object of that name at any depth below, active or not.
  Object* FindBelow(std::string_view wanted) const;
  bool IsWithin(const Object& ancestor) const;

  /// A new last child. Under an active parent its components are created as they are added.
  Object& AddChild(std::string childName);
  /// A new last child that is built whole before any of its components is created.
  Object& BuildChild(std::string childName, const std::function<void(Object&)>& build);
  /// Keeps its local place, so it moves with the change; SetPosition puts it back.
  void SetParent(Object& newParent);
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void BringToFront();

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// Its first component of that kind, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : parts) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// Here or below, active or not.
  template <class T>
  T* GetBelow() const {
    T* match = Get<T>();
    for (auto child = below.begin(); !match && child != below.end(); ++child) match = (*child)->GetBelow<T>();
    return match;
  }

  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> matches;
    ForEach([&](const Object& object) {
      if (T* match = object.Get<T>()) matches.push_back(match);
    });
    return matches;
  }

  /// Here or above.
  template <class T>
  T* GetAbove() const {
    T* match = Get<T>();
    return match || !above ? match : above->GetAbove<T>();
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return parts; }
  /// This object and all below it, parents first. The visit must not move or destroy any of them.
  void ForEach(const std::function<void(const Object&)>& visit) const;

  /// At the end of the frame.
  void Destroy();
  void DestroyNow();
  /// Takes it out of its scene, so that it stays through every scene change.
  void KeepAlive();

 private:
  friend class Canvas;
  friend class DrawOrder;
  friend class World;

  explicit Object(std::string name);

  void Attach(std::unique_ptr<Component> component);
  void Detach();
  /// Brings `active` in line with the switches here and above, and makes the calls that follow from it.
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& affected);
  Vec3 AnchorOffset() const;
  Matrix MatrixWithScale(Vec3 scale) const;

  std::string ownName;
  std::string ownTag;
  std::uint64_t serial;
  bool switchedOn = true;
  bool active = false;
  bool underConstruction = false;
  bool dying = false;
  bool isCanvas = false;
  Object* above = nullptr;
  std::vector<Object*> below;  ///< Owned.
  std::vector<std::unique_ptr<Component>> parts;
  std::vector<Renderer*> renderers;
};

/// Shows or hides an object that may be gone or was never there.
inline void SetActive(Ref<Object> object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace zest
