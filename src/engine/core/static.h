// Statics that go back to their start value at every launch.
#pragma once

#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace zest {

/// Every Static links itself into one list, which the engine walks at launch.
class Resettable {
 public:
  static void ResetAll();

 protected:
  Resettable() : next(std::exchange(first, this)) {}
  Resettable(const Resettable&) = delete;
  ~Resettable() = default;

 private:
  virtual void Restore() = 0;

  static inline Resettable* first = nullptr;
  Resettable* next;
};

/// Use it for every mutable static of the game, and only for statics; it then reads and writes like a T.
///
///     static inline Static<int> levelNum;
///     static inline Static<std::string> mode{"e"};
///     static inline Static<Ref<GameData>> instance;
///
/// `value()` gives the T itself, for `auto`, std::max and other places that deduce a type.
template <class T, bool = std::is_class_v<T>>
class Static final : Resettable {
 public:
  Static(T start = T{}) : current(start), start(start) {}

  T& value() { return current; }
  operator T&() { return current; }
  operator const T&() const { return current; }
  Static& operator=(T other) {
    current = other;
    return *this;
  }
  Static& operator=(const Static& other) { return *this = other.current; }

 private:
  void Restore() override { current = start; }

  T current;
  T start;
};

template <class T>
class Static<T, true> final : public T, Resettable {
 public:
  Static() : T{} {}
  Static(T start) : T(start), start(std::move(start)) {}

  T& value() { return *this; }
  Static& operator=(T other) {
    value() = std::move(other);
    return *this;
  }
  Static& operator=(const Static& other) { return *this = static_cast<const T&>(other); }

 private:
  void Restore() override { value() = start; }

  T start{};
};

}  // namespace zest

template <class T>
struct fmt::formatter<zest::Static<T, false>> : fmt::formatter<T> {};
