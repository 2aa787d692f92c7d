// A customer's visit: the walk in, the wait, and the walk out.
#include "level/customer/customer_controller.h"

#include <algorithm>
#include <cmath>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/draw/sprite.h"
#include "engine/io/application.h"
#include "engine/motion/ease.h"
#include "level/customer/candy_rain.h"
#include "level/customer/customer_animation.h"
#include "level/display/top_bar.h"
#include "level/level_controller.h"
#include "level/main_goal.h"
#include "level/new_item_wait.h"
#include "level/popups/save_me_message_popup.h"
#include "level/target_handler.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

constexpr int kPizzaRestaurant = 3;
constexpr int kFramesPerSecond = 60;

// Taken off for each level of the restaurant: level 8 starts with 2 less than level 0.
constexpr float kPatienceLostPerLevel = 0.25f;
// A patience of 30 lasts 25 seconds if nothing freezes or refills it.
constexpr float kPatienceLostPerSecond = 1.2f;
constexpr float kFrozenPollSeconds = 2;
constexpr float kBarWidth = 1.2f;

constexpr float kBobSpeed = 10;
constexpr float kBobHeight = 0.125f;
constexpr float kLeavingDepth = 0.4f;
constexpr float kBubbleFoldDelay = 0.3f, kWalkOutDelay = 0.4f, kLikeSeconds = 0.8f;
/// A wide screen shows both ends of the walk, so the figure fades over this distance from them.
constexpr float kFadeDistance = 0.7f;

// Uses the limits of FollowPatience, and like it counts a share of exactly 0.5 or 0.2 as already
// below, so colour and face change at the same points.
Color BarColor(float share) {
  if (share > CustomerAnimation::kSadBelow) return Color::Hex(0x86e032);
  return share > CustomerAnimation::kAngryBelow ? Color::Hex(0xffc531) : Color::Hex(0xff5140);
}

}  // namespace

// The walk and the folding overwrite these values, so the original ones are kept for Step and
// OnEnable.
void CustomerController::OnCreate() {
  startingPosition = object().localPosition;
  StartingScalePBarBG = patienceBarBG->localScale;
  startingScaleXrequestBubble = requestBubble->localScale.x;
}

// Leave deactivates the customer and does not destroy it, so the same object can come again. What
// a visit has changed and the next one relies on is put back here.
void CustomerController::OnEnable() {
  selectedRestaurantID = ResSceneControler::resID;
  resLevel = NewLevelPopup::resLevel;
  customerPatience =
      IsLikesLevel() ? GameData::CustomerPatienceInLikesLevels : GameData::CustomerPatienceNormal;
  customerPatience -= kPatienceLostPerLevel * static_cast<float>(resLevel);
  if (selectedRestaurantID == kPizzaRestaurant) customerPatience += extraTime;
  currentCustomerPatience = customerPatience;
  // GiveLike compares with this half: out of 30, leaving with 15 earns a like and 14.9 does not.
  patienceForLikes = customerPatience / 2;
  creationTime = Time::Now();

  canShowLeavingMsg = false;
  isOnSeat = isLeaving = isPatiencePause = false;
  totalProductsOrdered = totalProductsReceived = 0;
  customerOrder.clear();
  object().SetName(fmt::format("Customer_{}", Random::Range(100, 10000)));
  Application::SetTargetFrameRate(kFramesPerSecond);

  for (const auto part : {BlackImg, requestBubble, patienceBarBG, patienceBarFG, LikeIconOnPatienceBar}) {
    SetActive(part, false);
  }
  for (const auto icon : products) SetActive(icon, false);
  requestBubble->localScale.x = startingScaleXrequestBubble;
  patienceBarBG->localScale = StartingScalePBarBG;
  DrawPatience();
}

void CustomerController::OnFrame() {
  if (currentCustomerPatience <= patienceForLikes) SetActive(LikeIconOnPatienceBar, false);
}

void CustomerController::StarMovingCustomerTashreef() { Start(goToSeat()); }

Routine CustomerController::goToSeat() {
  // Shifts the phase of the bobbing, so customers walking together need not bob in step.
  timeVariance = Random::Decorative(0, 1);
  for (Step(); object().localPosition.x < destination.x; Step()) co_await NextFrame();
  SitDown();
}

void CustomerController::Step() {
  Vec3& position = object().localPosition;
  position.x += Time::Delta() * speed;
  position.y =
      startingPosition.y + std::sin((Time::Now() + timeVariance) * kBobSpeed) * kBobHeight + additionVal;
  // The nearer end decides: 0.35 away from it, half of kFadeDistance, gives an opacity of 0.5.
  const float toNearestEnd = std::min(position.x - startingPosition.x, kExitX - position.x);
  object().opacity = std::clamp(toNearestEnd / kFadeDistance, 0.0f, 1.0f);
}

// Snaps to the exact seat, as the last step may overshoot or end in mid-bob. Patience starts to
// run only here, so the walk in costs none.
void CustomerController::SitDown() {
  object().localPosition = destination;
  isOnSeat = true;
  PlaySfx(SoundsType::Arive);
  for (const auto part : {requestBubble, patienceBarBG, patienceBarFG}) SetActive(part, true);
  SetActive(LikeIconOnPatienceBar, IsLikesLevel());
  Start(PatienceBar());
}

Routine CustomerController::PatienceBar() {
  auto& looks = *object().Get<CustomerAnimation>();
  while (!isLeaving) {
    // Tested before the freeze, so a customer who has run out leaves even while patience is
    // frozen.
    if (currentCustomerPatience <= 0) {
      GiveUp();
      co_return;
    }
    if (isPatiencePause || Prefs::Flag(SharedPreferences::isPatienceFreezed)) {
      looks.CalmDown();
      // The flags are looked at again only after this pause, so a freeze can outlast its flag by
      // up to 2 seconds.
      co_await Seconds(kFrozenPollSeconds);
    } else if (Prefs::Flag(SharedPreferences::isPatienceFilled)) {
      if (currentCustomerPatience < customerPatience) looks.CalmDown();
      currentCustomerPatience = customerPatience;
    } else {
      currentCustomerPatience -= kPatienceLostPerSecond * Time::Delta();
    }
    DrawPatience();
    co_await NextFrame();
  }
}

// The bar shrinks towards its left end.
void CustomerController::DrawPatience() {
  const float share = std::clamp(PatienceShare(), 0.0f, 1.0f);
  patienceBarFG->localScale.x = share;
  // Moving the middle keeps the left end still: at a share of 0.5 it goes to -0.3, and the
  // half-width bar still begins at -0.6.
  patienceBarFG->localPosition.x = (share - 1) * kBarWidth / 2;
  patienceBarFG->Get<Sprite>()->color = BarColor(share);
}

void CustomerController::GiveUp() {
  if (TargetHandler::nlc != TargetHandler::kNone) ShowCustomerLeavingMsg();
  object().Get<FallingCandyMain>()->SetEnabled(false);
  SetActive(patienceBarFG, false);
  PlaySfx(SoundsType::Angry);
  Start(Leave());
  Prefs::Add(SharedPreferences::AC_LossCust);
  Prefs::Add(SharedPreferences::C_LossCustomer);
  // Costs the level its AC_nlcWin in BoosterWinAchivCheck, even if the goal is met.
  MainGameController::didLossCustomer = true;
}

void CustomerController::ShowCustomerLeavingMsg() {
  const Ref<MainGameController> level = MainGameController::Instance;
  if (!level || !level->ShowSaveMeOffer(SaveMeMessagePopup::kCustomerLeaving)) return;
  canShowLeavingMsg = true;
  SetActive(BlackImg, true);
}

Routine CustomerController::Leave() {
  // A second call ends here, so a visit gives at most one like and lowers the remaining count
  // once. Setting isLeaving also ends the loop in PatienceBar.
  if (std::exchange(isLeaving, true)) co_return;
  isOnSeat = false;
  if (customerID <= 0) NewItemWait::MarkServed(selectedRestaurantID, resLevel);
  GiveLike();
  const int remaining = Prefs::GetInt(SharedPreferences::NoOfRemainingCustomers);
  Prefs::SetInt(SharedPreferences::NoOfRemainingCustomers, std::max(remaining - 1, 0));
  CheckCustomerCoins();

  Start(AnimateChar(patienceBarBG, 0.7f, 0.8f));
  co_await Seconds(kBubbleFoldDelay);
  SetActive(BlackImg, false);
  Start(AnimateChar(requestBubble, 0.75f, 0.95f));
  // The walk out starts 0.7 seconds after the bar began to fold. The bar needs about 0.6, but the
  // bubble, begun at 0.3, is still folding during the first steps.
  co_await Seconds(kWalkOutDelay);

  object().localPosition.z = kLeavingDepth;
  for (Step(); object().localPosition.x < kExitX; Step()) co_await NextFrame();
  // The seat is given back only when the figure has passed kExitX, so nobody is sent to it during
  // the walk out.
  if (MainGameController::Instance) MainGameController::Instance->availableSeatForCustomers.at(mySeat) = true;
  object().Get<FallingCandyMain>()->SetEnabled(false);
  object().SetActive(false);
}

void CustomerController::GiveLike() {
  if (currentCustomerPatience < patienceForLikes) {
    Log::Info("NO LIKES.");
    SetActive(LikeIconOnPatienceBar, false);
    return;
  }
  Prefs::Add(SharedPreferences::LikesFromCustomers);
  Prefs::Add(SharedPreferences::AC_likeCustomers);
  Prefs::Add(SharedPreferences::C_Likes);
  if (TopBar::Instance) TopBar::Instance->FillLikesBar();
  if (IsLikesLevel()) Start(DisableLikeIconOnPatienceBar());
}

// Whoever has had anything leaves coins, and those hold the seat until they are collected.
void CustomerController::CheckCustomerCoins() {
  // Whoever received nothing has the coins marked as collected at once, so the seat does not wait
  // for coins that never come.
  const auto& keys =
      totalProductsReceived > 0 ? SharedPreferences::isCustomerLeaving : SharedPreferences::isCoinsCollected;
  Prefs::SetFlag(keys.at(mySeat), true);
}

// Widens from `in` to `out`, then folds away.
Routine CustomerController::AnimateChar(Ref<Object> part, float in, float out) {
  struct Phase {
    float from, to, seconds;
  };
  // Widening takes 0.1 seconds and folding 0.5. The part ends at a width of 0.01 and is switched
  // off; OnEnable restores its scale.
  const std::array<Phase, 2> phases{{{in, out, 0.1f}, {out, 0.01f, 0.5f}}};
  for (const Phase phase : phases) {
    for (float t = 0; t <= 1;) {
      t += Time::Delta() / phase.seconds;
      part->localScale.x = Lerp(phase.from, phase.to, Eased(Ease::kInOut, t));
      co_await NextFrame();
    }
  }
  part->SetActive(false);
}

Routine CustomerController::DisableLikeIconOnPatienceBar() {
  PunchScale(*LikeIconOnPatienceBar, Vec3(0.3f), 1);
  co_await Seconds(kLikeSeconds);
  SetActive(LikeIconOnPatienceBar, false);
}

}  // namespace zest
