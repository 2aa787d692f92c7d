/*
 * Drops candies on the customer's seat through an endless routine that goes from lane to lane.
 * Each candy then falls by a routine of its own and destroys itself below the floor, so stopping
 * the rain does not remove those already in the air.
 */
#include "level/customer/candy_rain.h"

#include <array>

#include "level/customer/customer_controller.h"

namespace zest {
namespace {

constexpr std::array kLanes{0.8f, 0.2f, -0.2f, -0.6f};
constexpr float kCandyInterval = 0.1f;
/// Behind the counter.
constexpr float kFloorY = -1;

}  // namespace

void FallingCandyMain::OnEnable() {
  Log::Info("Corrutine for candies fallingis running");
  rain = Start(StartCandyAnim());
}

void FallingCandyMain::OnDisable() {
  Log::Info("Disabling the corrutine for falling candies");
  Stop(rain);
}

Routine FallingCandyMain::StartCandyAnim() {
  while (true) {
    for (const float lane : kLanes) {
      co_await Seconds(kCandyInterval);
      CreateCandy(lane);
    }
  }
}

void FallingCandyMain::CreateCandy(float x) {
  const auto kind = static_cast<std::size_t>(Random::Decorative(0, static_cast<float>(Candy.size())));
  // Needs at least one kind of candy. Should the draw return its upper end, the remainder brings
  // it back into range: with 3 kinds, 3 becomes 0.
  auto& candy = *Instantiate(Candy[kind % Candy.size()], Scenes::Root()).Get<FallingCandy>();
  candy.TargetPos = destination.at(object().Get<CustomerController>()->mySeat) + Vec3(x, 0, 0);
  candy.ResetPosition();
}

Routine FallingCandy::goToSeat() {
  // The routine starts as the candy is created, before CreateCandy has set TargetPos; this pause
  // gives it the time.
  co_await Seconds(kCandyInterval);
  Vec3& position = object().localPosition;
  position.x = TargetPos.x;
  while (position.y >= kFloorY) {
    position.y -= Time::Delta() * speed;
    co_await NextFrame();
  }
  object().Destroy();
}

}  // namespace zest
