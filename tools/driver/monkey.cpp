#include "driver/monkey.h"

#include "engine/scene/inspect.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

/// Blind taps alone would seldom get past a popup's small close button.
constexpr float kAimedShare = 0.7f;
constexpr float kDragShare = 0.12f;
constexpr float kLongestPause = 0.4f;

float Fraction(Driver& driver) { return std::uniform_real_distribution<float>()(driver.chance()); }

Vec2 AnyPoint(Driver& driver) { return Vec2{Fraction(driver), Fraction(driver)} * Screen::WindowSize(); }

Vec2 PointToTry(Driver& driver) {
  const std::vector<ReachableTarget> targets = ReachableTargets();
  if (targets.empty() || Fraction(driver) >= kAimedShare) return AnyPoint(driver);
  return targets[driver.chance()() % targets.size()].point;
}

}  // namespace

int MonkeyAround(Driver& driver, float seconds) {
  const auto end = driver.device().now + std::chrono::duration<double>(seconds);
  int taps = 0;
  for (; driver.device().now < end; ++taps) {
    const Vec2 point = PointToTry(driver);
    Fraction(driver) < kDragShare ? driver.Drag(point, AnyPoint(driver)) : driver.Tap(point);
    if (driver.IsRunning()) driver.Wait(Fraction(driver) * kLongestPause);
    if (!driver.IsRunning()) driver.Restart();
    driver.CheckPictures();
  }
  return taps;
}

}  // namespace zest
