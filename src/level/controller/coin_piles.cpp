// The coins that a paying customer leaves, which keep the seat from the next one until they are cleared.
#include "data/shared_preferences.h"
#include "level/coin_pile.h"
#include "level/level_controller.h"

namespace zest {
namespace {

constexpr float kRoundSeconds = 4.5f;
constexpr float kGraceSeconds = 1.1f;

}  // namespace

void MainGameController::ShowCoinsWhenCustomerLeft() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!Prefs::Flag(SharedPreferences::isCustomerLeaving[seat])) continue;
    Prefs::SetFlag(SharedPreferences::isCustomerLeaving[seat], false);
    SetActive(CollectableCoins[seat], true);
    return;
  }
}

Routine MainGameController::ShowMsgtoPickCoins() {
  while (true) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (CollectableCoins[seat]->IsActive()) Start(RemoveCoinsIfUserDontPick(seat + 1));
    }
    co_await Seconds(kRoundSeconds);
  }
}

Routine MainGameController::RemoveCoinsIfUserDontPick(int id) {
  co_await Seconds(kGraceSeconds);
  CollectableCoins.at(id - 1)->Get<CollectCoins>()->Collect(AnimSparkle);
}

}  // namespace zest
