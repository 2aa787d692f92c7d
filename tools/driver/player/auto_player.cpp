/*
 * Plays a level with the limits of a human hand: it looks, lets a reaction time pass, and keeps to
 * its pace. PlayLevel takes turns until a win or a loss shows, and a turn deals with popups first,
 * then the tutorial, then the cooking. `readyAt` is when the hand is free again; TapLate and Make
 * set it, and the next turn waits by it.
 */
#include "driver/player/auto_player.h"

#include <algorithm>
#include <stdexcept>

#include "driver/screen_reading.h"
#include "engine/basics.h"
#include "engine/scene/screen.h"
#include "level/level_controller.h"

namespace zest {
namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr float kLongestLevelSeconds = 600;

bool ShowsWin() { return FindByName("GameWinPopup(copy)"); }
bool ShowsLoss() { return FindByName("EndGamePopup(copy)"); }

std::optional<Vec2> PointToTap(std::string_view name) {
  const Object* object = FindByName(name);
  return object ? PointToTap(*object) : std::nullopt;
}

/// For the report only: no move is based on it.
LevelOutcome OutcomeAfter(float seconds) {
  const bool won = ShowsWin();
  return {won, won ? MainGameController::Instance->starsGained : 0, MainGameController::isMedalCollected,
          MainGameController::totalMoneyMade, seconds};
}

}  // namespace

AutoPlayer::AutoPlayer(Driver& driver, float tapsPerSecond) : driver(driver), tapSeconds(1 / tapsPerSecond) {
  // Written as a negation so that NaN is refused too.
  if (!(tapsPerSecond > 0)) throw std::runtime_error("the pace must be above 0");
}

bool AutoPlayer::IsInKitchen() { return FindByTag("GameController"); }

bool AutoPlayer::SeesResult() { return ShowsWin() || ShowsLoss(); }

LevelOutcome AutoPlayer::PlayLevel() {
  driver.RequireRunning();
  if (!IsInKitchen()) throw std::runtime_error("no level is being played");
  const float start = Time::RealNow();
  while (!SeesResult()) {
    // Keeps a level that is stuck from holding the loop forever.
    if (Time::RealNow() - start > kLongestLevelSeconds)
      throw std::runtime_error("the level never ended: " + DescribeScreen());
    TakeTurn();
  }
  return OutcomeAfter(Time::RealNow() - start);
}

void AutoPlayer::TakeTurn() {
  // Looks one reaction time before the hand is free, since that time passes again before the tap.
  // If the reaction took 0.2 seconds and the hand were free at 10, it would look at 9.8 and tap at
  // 10.
  driver.Wait(std::max(readyAt - kReactionSeconds - Time::RealNow(), 0.0f));
  if (!WaveAway() && !FollowTutorial()) Cook();
}

bool AutoPlayer::WaveAway() {
  for (const char* button : {"GiveUpBtn", "ResumeBtn", "CloseAdBtn"}) {
    // One tap a turn, for the first button in the list that can be tapped.
    if (const std::optional<Vec2> point = PointToTap(button)) {
      TapLate(*point);
      return true;
    }
  }
  return false;
}

/// Taps where the hand points; where there is no hand, or that changed nothing, the message's button.
bool AutoPlayer::FollowTutorial() {
  const Object* hand = FindByName("TutorialHand");
  const std::optional<Vec2> button = PointToTap("TutorialOk");
  const bool pressesButton = button && (!hand || triedTheHand);
  // With both a hand and a button on show, turns alternate: the first taps at the hand and sets
  // this, the next presses the button and clears it.
  triedTheHand = button && !pressesButton;
  if (pressesButton) {
    TapLate(*button);
  } else if (hand) {
    TapLate(Camera::Main().WorldToWindow(hand->Position()));
  } else {
    return false;
  }
  return true;
}

void AutoPlayer::Cook() {
  const float glancedAt = Time::RealNow();
  Make(ChooseMoves(LookAtKitchen()));
  // When there was nothing to tap, no time has passed, and PlayLevel would look at the same frame
  // forever.
  if (Time::RealNow() == glancedAt) driver.Wait(kGlanceSeconds);
}

void AutoPlayer::Make(const std::vector<Move>& moves) {
  // A hand that is quicker than the eye fits several moves into one glance.
  const auto most = static_cast<std::size_t>(std::max(kReactionSeconds / tapSeconds + 1, 1.0f));
  std::vector<std::pair<Vec2, int>> taps;
  for (const Move& move : moves) {
    if (taps.size() == most) break;
    // The points are fixed before the reaction time passes, so a thing that moves meanwhile is
    // tapped where it was seen.
    if (const std::optional<Vec2> point = PointToTap(*move.target)) taps.emplace_back(*point, move.taps);
  }
  if (!taps.empty()) driver.Wait(kReactionSeconds);
  for (const auto& [point, count] : taps) {
    driver.Wait(std::max(readyAt - Time::RealNow(), 0.0f));
    // A move of 3 taps keeps the hand busy for three times as long, counted from its first tap.
    readyAt = Time::RealNow() + tapSeconds * static_cast<float>(count);
    for (int i = 0; i < count; ++i) driver.Tap(point);
  }
}

void AutoPlayer::TapLate(Vec2 point) {
  driver.Wait(kReactionSeconds);
  readyAt = Time::RealNow() + tapSeconds;
  driver.Tap(point);
}

}  // namespace zest
