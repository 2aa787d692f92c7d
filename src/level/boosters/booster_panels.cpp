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

void OpenBoosterStore() {
  constexpr int kBoosterShelf = 2;
  if (!PauseManager::Instance) {
    if (ResSceneControler::Instance) ResSceneControler::Instance->OpenSpecificStore(kBoosterShelf);
  } else if (PauseManager::Instance->isPaused && MainGameController::Instance) {
    MainGameController::Instance->OpenStore();
    if (StoreManager::Instance) StoreManager::Instance->OpenSelectedStore(kBoosterShelf);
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
    card.Child(0).SetActive(!chosen);
    card.Child(1).SetActive(chosen);
    card.Get<Button>()->interactable = unlocked && !chosen;
    if (chosen) Log::Info("{} Booster is Deselected", std::array{"1st", "2st", "3rd"}[booster.index]);
  }
}

void BoostersControl::SelectBooster(std::string_view b_Name) {
  PlaySound(Sound::ButtonClick, object());
  const auto booster = std::ranges::find(kBoostersBeforeLevel, b_Name, &Booster::buttonName);
  if (booster == kBoostersBeforeLevel.end()) return;
  if (!booster->CanBeUsed()) {
    Log::Info("Dont Have Booster");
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
  sbooster1->Get<Button>()->interactable = !Prefs::Flag(kCandies.selectedKey);
  sbooster2->Get<Button>()->interactable = !Prefs::Flag(kCupcake.selectedKey);
}

void BoosterControllForGamePlay::SelectBooster(std::string_view b_Name) {
  PlaySound(Sound::ButtonClick, object());
  const Ref<MainGameController> level = MainGameController::Instance;
  if (!level) return;
  if (b_Name == kCandies.buttonName && kCandies.CanBeUsed()) {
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
