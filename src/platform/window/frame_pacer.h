// Keeps the frame rate by sleeping.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace zest {

class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one.
  float AwaitFrame(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from adding up. A late frame is not made
    // up for.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point due;
  Clock::time_point last = Clock::now();
};

}  // namespace zest
