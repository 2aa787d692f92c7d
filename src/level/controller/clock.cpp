// The level's clock, and what happens as it runs out.
#include <cmath>

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"

namespace zest {
namespace {

constexpr int kTickingSeconds = 10;
constexpr float kTutorialBonusSeconds = 15;

bool IsClockStopped() { return Prefs::Flag(SharedPreferences::isTimerStopped); }

}  // namespace

int MainGameController::SecondsLeft() const {
  return static_cast<int>(std::ceil(gameTimer - Time::SinceSceneLoad()));
}

// The ticking has an object of its own, the controller's only child, so that other sounds do not cut it off.
void MainGameController::TickLastSeconds() {
  const int left = SecondsLeft();
  const bool shouldTick = !gameIsFinished && left >= 1 && left <= kTickingSeconds;
  const bool isTicking = object().ChildCount() > 0;
  if (shouldTick && !isTicking) PlaySound(Sound::TimeEndClockTick, object().AddChild("ClockTick"));
  if (!shouldTick && isTicking) object().Child(0).Destroy();
}

void MainGameController::ManageClock() {
  if (IsClockStopped()) {
    gameTimer += Time::Delta();
    return;
  }
  seconds = std::max(SecondsLeft(), 0);
  minutes = seconds / 60;
  remainingTime = std::to_string(seconds);

  if (!isTargetAchieved()) {
    // One offer at a time: the game runs on for a moment under that of more customers.
    if (seconds > 1 || (outOfCustomersPopup && outOfCustomersPopup->IsActive())) return;
    Time::SetScale(0);
    SetActive(addTimePopup, true);
    return;
  }
  if (IsReachedThreeStars()) {
    ShowReataurantClosedBoard();
    canCreateNewCustomer = false;
  }
  if (seconds == 0 || !FindByTag(CustomerController::kTag)) gameIsFinished = true;
}

void MainGameController::ManageGuiTexts() { timeText->text = IsClockStopped() ? "Freezed" : remainingTime; }

void MainGameController::StopTimeAndPatience(bool stop) {
  Prefs::SetFlag(SharedPreferences::isPatienceFreezed, stop);
  Prefs::SetFlag(SharedPreferences::isTimerStopped, stop);
}

void MainGameController::PauseTimeDuringTutorial() {
  gameTimer += kTutorialBonusSeconds;
  Prefs::SetFlag(SharedPreferences::isTimerStopped, true);
}

// The board swings for as long as it is shown.
void MainGameController::ShowReataurantClosedBoard() { SetActive(restaurantClosedBoard, true); }

}  // namespace zest
