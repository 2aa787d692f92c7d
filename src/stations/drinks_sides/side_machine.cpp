#include "stations/drinks_sides/side_machine.h"

#include <algorithm>
#include <array>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "level/level_controller.h"
#include "level/tutorial/level_tutorial.h"
#include "progression/levels/new_level_popup.h"
#include "stations/drinks_sides/side_order.h"
#include "stations/main/assembly.h"

namespace zest {

/// What sets one restaurant's machine apart.
struct SideMachineRules {
  std::string_view readySide;  ///< The material of a fixed spot whose portion is ready.
  Sound portionSound = Sound::CookingFryer;
  bool takesPress = false;  ///< Otherwise it waits for the release.
  bool hasLesson = true;    ///< Otherwise it works whatever the tutorial shows.
  bool hasTapSound = false;
  bool oneBatchAtATime = false;
  std::string_view batchCounter;  ///< The statistic that every batch raises.
  Bounce readyBounce{};           ///< Of a fixed spot.
  Vec3 portionOffset{0};          ///< Of a created portion, on its spot.
};

namespace {

constexpr TutorialStep kSideOrderStep = 11;

constexpr std::array<SideMachineRules, 9> kRules = {{
    {.readySide = "FR", .readyBounce = kMediumBounce},
    {.readySide = "PROP", .portionSound = Sound::OvenTimer, .hasTapSound = true},
    {.readySide = "SOR", .portionSound = Sound::CookingBoiler, .takesPress = true},
    {.hasLesson = false, .portionOffset = {0, 0, 0.06f}},
    {.readySide = "RROP", .oneBatchAtATime = true, .batchCounter = SharedPreferences::AC_ChinessSide},
    {.readySide = "PROP", .portionSound = Sound::CookingBurner, .readyBounce = kMediumBounce},
    {.readySide = "SRB",
     .portionSound = Sound::SaladMaker,
     .takesPress = true,
     .hasLesson = false,
     .readyBounce = kMediumBounce},
    {.portionOffset = {0, 0, 0.01f}},
    {.hasLesson = false, .portionOffset = {-0.057f, 0.039f, 0.01f}},
}};

}  // namespace

int SideOrderUnlockLevel(int restaurant) {
  return restaurant == kOneDishRestaurant ? GameData::hamSideOdrUnlkLvl : GameData::sideOdrUnlkLvl;
}

SideMachine::SideMachine(int restaurant) : Station(restaurant), rules(kRules.at(restaurant)) {}

bool SideMachine::IsUnlocked() const { return NewLevelPopup::resLevel >= SideOrderUnlockLevel(restaurant); }

void SideMachine::OnStart() {
  cookingTime = GameData::SidePreprTime;
  if (IsUnlocked()) ShowUnlocked(object());
  ResetTimerValues();
}

void SideMachine::OnPress() {
  if (rules.takesPress) TakeTap();
}

void SideMachine::OnRelease() {
  if (!rules.takesPress) TakeTap();
}

void SideMachine::TakeTap() {
  if (!IsUnlocked()) return;
  Log::Info("Side dish is clicked");
  if (rules.hasLesson && LevelTutorial::isTutorialActive) {
    if (!LevelTutorial::IsAt(kSideOrderStep)) return;
    Prefs::SetFlag(LevelTutorial::StepKey(restaurant, kSideOrderStep), true);
    LevelTutorial::Hide();
  }
  if (rules.hasTapSound) PlaySfx(Sound::IngRawTap);
  if (!rules.oneBatchAtATime || !didUserPlaceSideOrder) PlaceSideOrder();
}

void SideMachine::PlaceSideOrder() {
  auto& limit = MainGameController::sideOrderInfo.at(SideOrder::sideOrderID);
  for (int spot = 0; spot < std::ssize(sideOrderPlacements) && limit.CanCreate; ++spot) {
    if (!IsFree(*sideOrderPlacements[spot])) continue;
    PlaySfx(rules.portionSound);
    canStartTimer = didUserPlaceSideOrder = true;
    currentTimer = 0;
    SetActive(CookingPartical, true);
    StartPortion(spot);
    if (++limit.CurrentCount >= limit.MaxCount) limit.CanCreate = false;
  }
  if (didUserPlaceSideOrder && !rules.batchCounter.empty()) Prefs::Add(rules.batchCounter);
}

void SideMachine::OnFrame() {
  if (Prefs::Flag(SharedPreferences::isFastCookingSelected)) {
    cookingTime = kInstantCookingSeconds;
    fastCookingEnabled = true;
    TimerImage.Hide();
  }
  if (Prefs::Flag(SharedPreferences::isgameOver)) StopSfx();
  if (didUserPlaceSideOrder) CountDown();
  if (!LevelTutorial::isTutorialActive) RunSideOrderTimer();
}

void SideMachine::CountDown() {
  currentTimer += Time::Delta();
  if (currentTimer < cookingTime) return;
  didUserPlaceSideOrder = false;
  SetActive(CookingPartical, false);
  PlaySfx(Sound::OvenReady);
  FinishBatch();
}

void SideMachine::RunSideOrderTimer() {
  if (canStartTimer) TimerImage.Fill(cookingTime);
  if (!TimerImage.IsFull() && !fastCookingEnabled) return;
  OnBarCompleted();
  if (!fastCookingEnabled) ResetTimerValues();
}

void SideMachine::ResetTimerValues() {
  canStartTimer = false;
  TimerImage.Reset();
}

void FixedSpotMachine::OnStart() {
  SideMachine::OnStart();
  if (!IsUnlocked()) return;
  for (const Ref<Object> spot : sideOrderPlacements) ShowUnlocked(*spot);
}

bool FixedSpotMachine::IsFree(const Object& spot) const { return spot.Get<SideOrderSpot>()->isSideEmpty; }

void FixedSpotMachine::StartPortion(int index) {
  SideOrderSpot& spot = *sideOrderPlacements[index]->Get<SideOrderSpot>();
  spot.isSideEmpty = false;
  spot.isPreparing = true;
}

void FixedSpotMachine::FinishBatch() {
  for (const Ref<Object> place : sideOrderPlacements) {
    SideOrderSpot& spot = *place->Get<SideOrderSpot>();
    if (!spot.isPreparing) continue;
    spot.MakeServeable(Material(rules.readySide));
    rules.readyBounce.Play(*place);
  }
}

void PortionMachine::OnStart() {
  SideMachine::OnStart();
  if (!IsUnlocked()) return;
  const int moulds = std::max(1, MainGameController::sideOrderInfo.at(SideOrder::sideOrderID).MaxCount);
  for (int spot = 0; spot < moulds; ++spot) OpenMould(spot, true);
}

bool PortionMachine::IsFree(const Object& spot) const {
  return spot.Get<SideOrderPlacementHandler>()->isSideOrderSpotEmpty;
}

void PortionMachine::StartPortion(int index) {
  Object& spot = *sideOrderPlacements[index];
  spot.Get<SideOrderPlacementHandler>()->isSideOrderSpotEmpty = false;
  OpenMould(index, true);
  Object& portion = Instantiate(sideOrderPrefab, spot).Tagged("sideOrder");
  portion.SetName(std::to_string(index));
  portion.localPosition = rules.portionOffset;
  ShowPicture(portion, false);
}

void PortionMachine::OnBarCompleted() {
  for (int spot = 0; spot < std::ssize(Cover); ++spot) OpenMould(spot, false);
}

void PortionMachine::OpenMould(int spot, bool open) {
  if (spot >= std::ssize(Cover)) return;
  SetActive(Cover[spot], !open);
  SetActive(lolly[spot], open);
}

}  // namespace zest
