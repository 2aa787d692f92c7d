/*
 * Shows the driver's frames in a real window and collects how long they take. The stage hands each
 * frame to RunFrame, and `pace`, which the two timing calls set around the caller's function,
 * decides whether it is only stepped or also drawn and added to `times`.
 */
#include "bench/windowed_game.h"

#include "bench/gauges.h"

namespace zest {

// Members are initialised in the order of their declaration: the stage needs the desktop, and the
// driver needs the stage. The stage also keeps `this`, so the object has to stay where it was
// made.
WindowedGame::WindowedGame()
    : stage{desktop.AsHost().painter, desktop.AsHost().sound, std::bind_front(&WindowedGame::RunFrame, this)},
      ownDriver({.dataFolder = folder.path() / "game", .stage = &stage}) {}

// `turn` must lead to at least one drawn frame now and then, or the loop does not end.
std::vector<double> WindowedGame::TimeFrames(std::size_t frames, const std::function<void()>& turn) {
  pace = Pace::kFlatOut;
  while (times.size() < frames) turn();
  pace = Pace::kUnseen;
  // Leaves `times` empty, since the next call would otherwise count these frames as its own.
  return std::exchange(times, {});
}

std::vector<double> WindowedGame::TimeInRealTime(const std::function<void()>& play) {
  pace = Pace::kReal;
  play();
  pace = Pace::kUnseen;
  return std::exchange(times, {});
}

void WindowedGame::RunFrame(Engine& engine, float seconds) {
  if (pace == Pace::kUnseen) return engine.Step(seconds);
  // The wait comes before the clock starts, so a frame's time holds its work and not its idling.
  if (pace == Pace::kReal) pacer.AwaitFrame(Driver::kFramesPerSecond);
  times.push_back(MillisecondsOf([&] { desktop.RunFrame(engine, seconds); }));
}

}  // namespace zest
