/*
 * Keeps the game, real and fixed-step clocks. BeginFrame moves the first two, and repeated calls
 * of BeginFixedStep then bring the third up to game time. Game time follows real time multiplied
 * by the scale, and stands still while a cover exists.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <vector>

#include "engine/core/static.h"
#include "engine/core/time_hold.h"
#include "engine/host/host.h"

namespace zest::Time {
namespace {

struct Clocks {
  double game = 0;
  double real = 0;
  double fixed = 0;
  double atSceneLoad = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  bool inFixedStep = false;
  std::uint64_t frame = 0;
};

Static<Clocks> clocks;
Static<std::vector<Ref<Referent>>> covers;

}  // namespace

float Delta() { return clocks.inFixedStep ? kFixedStep : clocks.delta; }
float RealDelta() { return clocks.realDelta; }
float Now() { return static_cast<float>(clocks.game); }
float RealNow() { return static_cast<float>(clocks.real); }
float SinceSceneLoad() { return static_cast<float>(clocks.game - clocks.atSceneLoad); }
std::uint64_t Frame() { return clocks.frame; }
float Scale() { return clocks.scale; }
void SetScale(float scale) { clocks.scale = std::max(scale, 0.0f); }
std::chrono::system_clock::time_point WallClock() { return CurrentHost().device.Now(); }

double Exact() { return clocks.game; }
double ExactReal() { return clocks.real; }

void HoldFor(Referent& cover) { covers.emplace_back(cover); }

void BeginFrame(float realSeconds) {
  clocks.realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
  // An expired cover compares equal to nullptr, so it drops out here and game time moves again in
  // this same frame.
  std::erase(covers.value(), nullptr);
  clocks.delta = covers.empty() ? clocks.realDelta * clocks.scale : 0;
  clocks.real += clocks.realDelta;
  clocks.game += clocks.delta;
  ++clocks.frame;
}

bool BeginFixedStep() {
  // With `fixed` at 0.04 and `game` at 0.07, one step brings `fixed` to 0.06; the next would need
  // 0.08, so the remainder waits for a later frame.
  clocks.inFixedStep = clocks.fixed + kFixedStep <= clocks.game;
  if (clocks.inFixedStep) clocks.fixed += kFixedStep;
  return clocks.inFixedStep;
}

void MarkSceneLoad() { clocks.atSceneLoad = clocks.game; }

}  // namespace zest::Time
