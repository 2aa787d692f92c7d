/*
 * Handles taps on the booster buttons, before a level and during it. Both panels ask CanBeUsed and
 * then call Select, but they differ in who takes the piece from the stock: BoostersControl does so
 * itself, while the panel of a running level leaves it to the MainGameController method that
 * starts the effect. The selected flags in Prefs decide which buttons can be tapped.
 */
#include "level/boosters/booster_panels.h"

#include <algorithm>

#include "data/sound/audio_controller.h"
#include "engine/widgets/button.h"
#include "level/boosters/booster.h"
#include "level/level_controller.h"
#include "level/popups/pause_manager.h"
#include "progression/map/res_scene_controler.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

constexpr std::array kChosenLogLines{"1st Booster is Deselected", "2st Booster is Deselected",
                                     "3rd Booster is Deselected"};

/// Never over a level that is running.
void OpenBoosterStore() {
  // Without a level or its pause manager, the store of the map opens, if there is one. In a level
  // the store opens only while it is paused or finished; otherwise nothing happens.
  const Ref<MainGameController> level = MainGameController::Instance;
  if (!level || !PauseManager::Instance) {
    if (ResSceneControler::Instance)
      ResSceneControler::Instance->OpenSpecificStore(StoreManager::kBoostersTab);
  } else if (PauseManager::Instance->isPaused || MainGameController::gameIsFinished) {
    level->OpenStore();
    if (StoreManager::Instance) StoreManager::Instance->OpenSelectedStore(StoreManager::kBoostersTab);
  }
}

}  // namespace

void BoostersControl::ShowBoosters() {
  for (const Booster& booster : kBoostersBeforeLevel) {
    Object& card = *boosters[booster.index];
    const bool unlocked = booster.IsUnlocked();
    const bool chosen = Prefs::Flag(booster.selectedKey);
    card.FindChild("Lock")->SetActive(!unlocked);
    card.FindChild("BAmount")->SetActive(unlocked);
    // The first child is the plain look and the second the chosen one, so exactly one of them is
    // shown.
    card.Child(0).SetActive(!chosen);
    card.Child(1).SetActive(chosen);
    card.Get<Button>()->interactable = unlocked && !chosen;
    if (chosen) Log::Info(std::string_view(kChosenLogLines[booster.index]));
  }
}

void BoostersControl::SelectBooster(std::string_view b_Name) {
  // It would end with the level, unused.
  if (PauseManager::Instance && PauseManager::Instance->IsOverEndedLevel()) return;
  PlaySound(Sound::ButtonClick, object());
  const auto booster = std::ranges::find(kBoostersBeforeLevel, b_Name, &Booster::buttonName);
  if (booster == kBoostersBeforeLevel.end()) return;
  // Also true for a booster that is already at work, so a second choice cannot spend another
  // piece.
  if (!booster->CanBeUsed()) {
    if (booster->index == kInstantCooking.index) Log::Info("Dont Have Booster");
    OpenBoosterStore();
    return;
  }
  Prefs::Add(booster->stockKey, -1);
  booster->Select();
  ShowBoosters();
}

void BoosterControllForGamePlay::OnCreate() {
  instance = this;
  sbooster1 = object().Child(0);
  sbooster2 = object().Child(1);
  sbooster1->SetActive(kCandies.IsUnlocked());
  sbooster2->SetActive(kCupcake.IsUnlocked());
}

void BoosterControllForGamePlay::OnFrame() {
  // The level lowers these flags when the effect ends, and the next frame then frees the button.
  sbooster1->Get<Button>()->interactable = !Prefs::Flag(kCandies.selectedKey);
  sbooster2->Get<Button>()->interactable = !Prefs::Flag(kCupcake.selectedKey);
}

void BoosterControllForGamePlay::SelectBooster(std::string_view b_Name) {
  PlaySound(Sound::ButtonClick, object());
  const Ref<MainGameController> level = MainGameController::Instance;
  if (!level || MainGameController::gameIsFinished) return;
  if (b_Name == kCandies.buttonName && kCandies.CanBeUsed()) {
    // The stock is left alone here, since FillCustomerPatience takes the candy through Spend;
    // taking one here as well would cost two. The cupcake works the same way.
    kCandies.Select();
    MainGameController::candyUsed = true;
    level->FillCustomerPatience();
  } else if (b_Name == kCupcake.buttonName && kCupcake.CanBeUsed()) {
    kCupcake.Select();
    MainGameController::cupcakeUsed = true;
    level->FreezeCustomerPatience();
  }
}

}  // namespace zest
