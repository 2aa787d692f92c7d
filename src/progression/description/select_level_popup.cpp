/*
 * Presents the chosen level and leads on to playing it or to the kitchen upgrades. Opening resets
 * the texts and starts LoadLevelData, which sets up the targets and, a frame later, asks the
 * generator for the level. The generator answers through SetTarget, which fills in the difficulty,
 * time, customers and target slots from GameData. Until then the difficulty stays blank.
 */
#include "progression/description/select_level_popup.h"

#include <optional>

#include "data/data_auto_generation.h"
#include "data/game_data.h"
#include "data/loading/loading_script.h"
#include "data/shared_preferences.h"
#include "data/view/target_icon.h"
#include "engine/basics.h"
#include "level/level_controller.h"
#include "level/target_handler.h"
#include "progression/keys/medil_manger.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"

namespace zest {
namespace {

constexpr float kLessonDelay = 0.8f;

bool CanUpgrade() { return NewLevelPopup::hUL >= GameData::RunKitchenUpgradeTutorialAtLevel; }

const char* Difficulty(std::string_view mode) {
  if (mode == "m") return "Hard";
  return mode == "h" ? "Supper Hard" : "Normal";
}

/// Nothing for the targets that are only kept or broken.
std::optional<int> MainTargetAmount(std::string_view target) {
  if (target == "coins") return GameData::coins.value();
  if (target == "likes") return GameData::likes.value();
  if (target == "dishes") return GameData::dishes.value();
  return std::nullopt;
}

}  // namespace

void SelectLevelPopup::OnEnable() {
  modeTxt->text.clear();
  AnimationEnd = false;
  // `resLevel` counts from 0, so the first level of a restaurant is shown as 1.
  LevelText->text = fmt::format("Level: {}", NewLevelPopup::resLevel + 1);
  MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(NewLevelPopup::levelNum);
  Start(LoadLevelData());
  UpgradeBtn->interactable = CanUpgrade();
  // The hint depends on the chosen level, the button on the highest one unlocked, so replaying an
  // early level leaves the button usable without the hint.
  TimeToUpgrade->SetActive(NewLevelPopup::levelNum > GameData::RunKitchenUpgradeTutorialAtLevel);
  if (Prefs::GetInt(SharedPreferences::Keys) >= 1) Start(ShowSelectLevelTut());
}

void SelectLevelPopup::OnFrame() {
  if (!CanUpgrade()) return;
  PunchScale(UpgradeBtn->object(), {0.2f, 0, 0}, 3.5f);
  PunchScale(*TimeToUpgrade, {0.2f, 0.2f, 0}, 1);
}

Routine SelectLevelPopup::LoadLevelData() {
  GameData::InitTarget(ResSceneControler::resID, NewLevelPopup::resLevel);
  co_await NextFrame();  // Whoever opened the popup may still be telling the generator the restaurant.
  if (DataAutoGeneration::instance) DataAutoGeneration::instance->GetDataBtnPressed();
}

Routine SelectLevelPopup::ShowSelectLevelTut() {
  co_await Seconds(kLessonDelay);
  if (TutorialLevelScreen::Instance) TutorialLevelScreen::Instance->ShowLevelSelectTut();
}

void SelectLevelPopup::SetTarget() {
  modeTxt->text = Difficulty(GameData::mode);
  timeTxt->SetNumber(GameData::time);
  customersTxt->SetNumber(GameData::customerCount);

  targets.Clear();
  for (const std::string& name : GameData::TargetType) {
    const std::optional<int> amount = MainTargetAmount(name);
    // A target without an icon takes up no slot. One without an amount is passed on as 1, which
    // UpdateTargetImg shows as an empty text and without the badge; 300 coins show "300" and the
    // badge.
    if (const Picture icon = TargetIcon(name)) UpdateTargetImg(amount.has_value(), icon, amount.value_or(1));
  }
}

void SelectLevelPopup::UpdateTargetImg(bool isMainTarget, Picture targetImg, int amount) {
  if (targets.IsEmpty()) {
    Log::Error("dishes are {} likes are {}", TargetHandler::dishes.value(), TargetHandler::likes.value());
  }
  const TargetSlots::Slot& target = targets.Fill(targetImg);
  target.amount->text = amount == 1 ? "" : std::to_string(amount);
  target.badge->SetActive(isMainTarget);
  target.rule->text = RuleCaption(targetImg);
}

void SelectLevelPopup::ConfirmStartButtonPressed() {
  PlayClick();
  MainGameController::gameTimer = static_cast<float>(TargetHandler::time);
  Prefs::SetFlag(SharedPreferences::FromMainMenu, false);
  LoadingScript::LeaveTo(ResSceneControler::selectedResScene);
  // At scale 0 game time stands still, and the level would begin frozen. Other scales are left as
  // they are.
  if (Time::Scale() == 0) {
    Log::Error("Time scale was zero so we are making time reenable now");
    Time::SetScale(1);
  }
}

void SelectLevelPopup::OnUpgradeBtn() {
  if (TutorialLevelScreen::isTutorialActive) return;
  PlayClick();
  Log::Error("Upgrade btn is clicked");
  // Made under this popup's parent and not under the popup itself, which is switched off just
  // below and would hide a child with it. The reference is kept, so later presses use the same
  // one.
  if (!KitchenUpgradePopup) KitchenUpgradePopup = Instantiate("KitchenUpgrades", *object().parent());
  KitchenUpgradePopup->SetActive(true);
  object().SetActive(false);
}

void SelectLevelPopup::OnCloseBtn() {
  PlayClick();
  Close();
}

}  // namespace zest
