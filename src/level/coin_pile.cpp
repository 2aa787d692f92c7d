/*
 * Clears a seat's coins by flagging the seat as collected, which CreateCustomer requires before it
 * seats anyone there; a tap adds a sound and a flying coin.
 */
#include "level/coin_pile.h"

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"

namespace zest {

void CollectCoins::Collect(const Template& sparkle) {
  Prefs::SetFlag(SharedPreferences::isCoinsCollected.at(coinsID - 1), true);
  Instantiate(sparkle, Scenes::Root()).SetPosition(object().Position());
  object().SetActive(false);
}

void CollectCoins::OnPress() {
  PlaySound(Sound::CoinCollect, *flightPath);
  Instantiate(flyingCoin, *flightPath);
  Collect(AnimSparkle);
}

}  // namespace zest
