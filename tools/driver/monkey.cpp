/*
 * Plays by random moves drawn from the driver's own chance, so a seed can bring the same moves
 * again. A move picks a point, taps or drags there, pauses and has the pictures checked;
 * MonkeyAround repeats this until the virtual time is used up.
 */
#include "driver/monkey.h"

#include "engine/scene/inspect.h"
#include "engine/scene/screen.h"

namespace zest {
namespace {

/// Blind taps alone would seldom get past a popup's small close button.
constexpr float kAimedShare = 0.7f;
constexpr float kDragShare = 0.12f;
constexpr float kDoubleTapShare = 0.15f;
constexpr float kLongestPause = 0.4f;

}  // namespace

double Monkey::MakeMove() {
  const auto start = driver.device().now;
  const Vec2 point = PointToTry();
  Fraction() < kDragShare ? driver.Drag(point, AnyPoint()) : driver.Tap(point);
  // This may follow a drag as well, and then taps where it began.
  if (driver.IsRunning() && Fraction() < kDoubleTapShare) driver.Tap(point);
  if (driver.IsRunning()) driver.Wait(Fraction() * kLongestPause);
  if (!driver.IsRunning()) driver.Restart();
  driver.CheckPictures();
  return std::chrono::duration<double>(driver.device().now - start).count();
}

Vec2 Monkey::PointToTry() {
  if (Fraction() >= kAimedShare) return AnyPoint();
  const std::vector<ReachableTarget> targets = ReachableTargets();
  if (targets.empty()) return AnyPoint();
  std::vector<double> appeal;
  appeal.reserve(targets.size());
  // A thing tapped 3 times weighs 1/4 and a new one 1, so of these two the new one is picked 4
  // times in 5. Counts go by path, so they still hold when a scene builds its objects again.
  for (const ReachableTarget& target : targets)
    appeal.push_back(1.0 / (1 + tapsByPath[target.object->Path()]));
  const ReachableTarget& chosen =
      targets[std::discrete_distribution(appeal.begin(), appeal.end())(driver.chance())];
  ++tapsByPath[chosen.object->Path()];
  return chosen.point;
}

Vec2 Monkey::AnyPoint() { return Vec2{Fraction(), Fraction()} * Screen::WindowSize(); }

float Monkey::Fraction() { return std::uniform_real_distribution<float>()(driver.chance()); }

int MonkeyAround(Driver& driver, float seconds) {
  Monkey monkey(driver);
  int moves = 0;
  // The last move may run over the time.
  for (double left = seconds; left > 0; ++moves) left -= monkey.MakeMove();
  return moves;
}

}  // namespace zest
