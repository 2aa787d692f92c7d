// Timed behaviour, written as coroutines that wait and go on.
//
//     Routine Oven::Bake(float seconds) {  // Parameters by value.
//       co_await Seconds(seconds);
//       co_await Until([this] { return doorOpen; });
//       co_await Ring();                   // Another routine, to its end.
//     }
//     Start(Bake(5));
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace zest {

/// Names a started routine, to stop it. 0 is none.
using RoutineId = std::uint64_t;

/// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { kFrame, kGameTime, kRealTime, kCondition, kEndOfFrame };

  Kind kind = Kind::kFrame;
  float seconds = 0;
  bool (*holds)(const void* condition) = nullptr;
  const void* condition = nullptr;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const {}
};

/// Does nothing until it is given to Component::Start or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        return ended.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

// Every wait but EndOfFrame lasts at least until the next frame, so no loop of waits can spin.
inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::kGameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::kRealTime, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }

/// Waits until the predicate holds, asking once a frame.
template <class Predicate>
class Until {
  // g++ 12 destroys such a lambda twice when it is written inside a co_await expression.
  static_assert(std::is_trivially_destructible_v<Predicate>,
                "Capture strings and the like by reference to the routine's own locals.");

 public:
  explicit Until(Predicate predicate) : predicate(predicate) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> routine) const {
    const auto holds = [](const void* self) { return bool(static_cast<const Until*>(self)->predicate()); };
    Wait{Wait::Kind::kCondition, 0, holds, this}.await_suspend(routine);
  }
  void await_resume() const {}

 private:
  Predicate predicate;
};

}  // namespace zest
