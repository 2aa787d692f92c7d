/*
 * Shows the amount just paid and lets the player watch a second video for double. The second
 * payout comes back through SetDiscriptioTxt, which rewrites this same popup before it closes
 * itself.
 */
#include "services/ads/double_my_reward.h"

#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "services/ads/ads_handler.h"

namespace zest {
namespace {

constexpr float kSecondsToReadDoubledReward = 2;

}  // namespace

// So that the next payout updates this popup and opens no other.
void DoubleMyReward::OnEnable() { Prefs::SetFlag(SharedPreferences::CanShowDRpopup, false); }

void DoubleMyReward::SetDiscriptioTxt(std::string_view rewardType, int coin, int gem, int life) {
  coinAmount->SetNumber(coin);
  gemAmount->SetNumber(gem);
  lifeAmount->text = fmt::format("+{}", life);

  std::string reward;
  // Hides the coin picture before showing the chosen one, so for coins it ends up visible again.
  const auto show = [this](Ref<Object> picture) {
    coinRewardObj->SetActive(false);
    picture->SetActive(true);
  };
  if (rewardType == AdsHandler::kCoinReward) {
    reward = fmt::format("{} Coins.", coin);
    show(coinRewardObj);
  } else if (rewardType == AdsHandler::kGemReward) {
    reward = fmt::format("{} Gem.", gem);
    show(gemRewardObj);
  } else if (rewardType == AdsHandler::kLifeReward) {
    reward = fmt::format("{} Life.", life);
    show(lifeRewardObj);
  } else {
    Log::Error("Not happening");
  }
  TopDiscriptionTxt->text = fmt::format("Congrats! You got {}\nGet 2x more by watching a video Ad.", reward);
}

void DoubleMyReward::ShowVideoAd() {
  PlayClick();
  // Set before the video is requested, since RewardPlayer reads it on closing. The reward type is
  // left alone, so the second video pays the same kind.
  Prefs::SetFlag(SharedPreferences::CanDoubleReward, true);
  AdsHandler::ShowRewardedAds([self = Ref(*this)] {
    if (self) self->Start(self->DisableDoubleBtn());
  });
}

Routine DoubleMyReward::DisableDoubleBtn() {
  dRbtn->interactable = false;
  // The action runs before the payout, so this wait leaves time for the new amount to appear and
  // be read.
  co_await Seconds(kSecondsToReadDoubledReward);
  DistroyThisPopup();
}

void DoubleMyReward::ClosePopup() {
  PlayClick();
  DistroyThisPopup();
}

}  // namespace zest
