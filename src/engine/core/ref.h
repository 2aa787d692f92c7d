// Checked handles: a reference that reads as empty once its target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace zest {

/// The base of whatever a Ref can point to.
class Referent {
 public:
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

  /// Identifies one referent for good: its slot is reused, but with a new generation.
  struct Ticket {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsValid() const { return generation != 0 && generations[slot] == generation; }
  };

  Ticket ticket() const { return own; }

 protected:
  Referent();
  ~Referent() { Expire(); }
  /// Empties every Ref to this. The memory may stay a little longer, for calls that are still under way.
  void Expire();

 private:
  static inline const std::uint32_t* generations = nullptr;
  Ticket own;
};

[[noreturn]] void ThrowEmptyReference(const char* where);

/// Free to copy and trivially destructible. Going through an empty one throws, which the engine reports as a
/// fault, so test whatever may be gone: `if (customer) customer->Leave();`.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* pointer) : target(pointer), ticket(pointer ? pointer->ticket() : Referent::Ticket{}) {}
  Ref(T& referent) : Ref(&referent) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return ticket.IsValid() ? target : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!ticket.IsValid()) ThrowEmptyReference(__PRETTY_FUNCTION__);
    return *target;
  }
  explicit operator bool() const { return ticket.IsValid(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target = nullptr;
  Referent::Ticket ticket;
};

}  // namespace zest
