/*
 * Shows progress towards the level's main goal, its extra rules and the stars earned. OnStart
 * empties both bars and sets the icons; after that, each coin, like or dish reported goes through
 * Fill, which moves the main bar and then checks the stars. Flags kept in Prefs hold each kind to
 * one filling a frame.
 */
#include "level/display/top_bar.h"

#include <algorithm>
#include <array>

#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "level/level_controller.h"
#include "level/main_goal.h"
#include "level/popups/pause_manager.h"
#include "level/target_handler.h"

namespace zest {
namespace {

constexpr std::string_view kFilledByCoins = "DontCallItTwiceForCoins";
constexpr std::string_view kFilledByLikes = "DontCallItTwiceForLikes";
constexpr std::string_view kFilledByDishes = "DontCallItTwiceForDishes";
/// By the number of stars.
constexpr std::array kStarFill{0.0f, 0.34f, 0.68f, 1.0f};

}  // namespace

// An icon that is switched off counts as free in UpdateTargetImg, so all three must be off before
// the targets are set.
void TopBar::OnCreate() {
  for (const auto icon : {t1_icon, t2_icon, t3_icon}) icon->object().SetActive(false);
}

void TopBar::OnStart() {
  Instance = this;
  FillingBar->SetFillAmount(0);
  starFillBar->SetFillAmount(0);
  SetTargetsImages();
}

void TopBar::SetTargetsImages() {
  if (const auto goal = MainGoal::Current()) {
    // The pictures must stand in the order of the goal's kinds, as the kind is used as the index.
    m_TargetIcon->picture = std::array{img_coins, img_dishes, img_likes}[static_cast<int>(goal->kind)];
  }
  if (TargetHandler::nlc != TargetHandler::kNone) UpdateTargetImg(img_NLC);
  if (TargetHandler::trash != TargetHandler::kNone) UpdateTargetImg(img_NoTrash);
  if (TargetHandler::burn != TargetHandler::kNone) UpdateTargetImg(img_NoBurn);
}

// Takes the first free icon, and switching it on marks it as taken for the next call.
void TopBar::UpdateTargetImg(Picture picture) {
  const auto isFree = [](Ref<Image> icon) { return !icon->object().IsSwitchedOn(); };
  const Ref<Image> activeTarget = isFree(t1_icon) ? t1_icon : isFree(t2_icon) ? t2_icon : t3_icon;
  activeTarget->picture = picture;
  activeTarget->object().SetActive(true);
}

void TopBar::SetTargetText() {
  // Behind the result, where the next level's description replaces the targets.
  if (Prefs::Flag(SharedPreferences::isGameCompleted)) return;
  if (const auto goal = MainGoal::Current())
    targetTxt->text = fmt::format("{}/{}", goal->score, goal->target);
  customerTxt->SetNumber(Prefs::GetInt(SharedPreferences::NoOfRemainingCustomers));
}

void TopBar::FillCoinsBar(int amount) { Fill(kFilledByCoins, amount, TargetHandler::coins); }
void TopBar::FillLikesBar() { Fill(kFilledByLikes, 1, TargetHandler::likes); }
void TopBar::FillDishesBar() { Fill(kFilledByDishes, 1, TargetHandler::dishes); }

// With a target of 200, 12 coins add 0.06 to the bar. A target of zero is treated as 1 to avoid
// dividing by it. A second call of the same kind in one frame leaves the bar as it is, but the
// stars are checked on every call, even for something that is not a target.
void TopBar::Fill(std::string_view filledThisFrame, int amount, int target) {
  if (target != TargetHandler::kNone && !Prefs::Flag(filledThisFrame)) {
    Prefs::SetFlag(filledThisFrame, true);
    const float valuePerFilling = 1 / static_cast<float>(std::max(target, 1));
    FillingBar->SetFillAmount(FillingBar->FillAmount() + valuePerFilling * static_cast<float>(amount));
    PunchScale(m_TargetIcon->object(), Vec3(0.2f), 0.5f);
    Start(AllowFillingNextFrame());
  }
  CheckForStarsStatus();
}

Routine TopBar::AllowFillingNextFrame() {
  co_await EndOfFrame();
  AllowFilling();
}

// Clears the flags of all three kinds, whichever one was set.
void TopBar::AllowFilling() {
  for (const auto flag : {kFilledByCoins, kFilledByLikes, kFilledByDishes}) Prefs::SetFlag(flag, false);
}

// The star bar only rises: going from one star to two lifts it from 0.34 to 0.68, while an equal
// or lower count returns early and repeats no effect. A jump of two stars plays the effect once.
void TopBar::CheckForStarsStatus() {
  const auto goal = MainGoal::Current();
  if (!goal || kStarFill[goal->Stars()] <= starFillBar->FillAmount()) return;
  starFillBar->SetFillAmount(kStarFill[goal->Stars()]);
  PunchScale(*starFillBar->object().parent(), Vec3(0.3f), 0.8f);
  starGlints->Play();
}

void TopBar::PauseBtnPressed() {
  if (MainGameController::gameIsFinished) return;  // Its result is on the way.
  PlaySound(Sound::ButtonClick, object());
  if (PauseManager::Instance) PauseManager::Instance->PauseGame();
}

}  // namespace zest
