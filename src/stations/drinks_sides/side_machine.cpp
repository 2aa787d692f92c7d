/*
 * Takes a tap, fills the free spots with portions up to the kitchen's limit, and counts the batch
 * down. SideMachine handles the tap, the limit, the bar and the looks; its two subclasses decide
 * what a free spot is, how a portion starts and what happens at the end. Two clocks run side by
 * side: currentTimer ends in FinishBatch, where FixedSpotMachine makes its spots serveable, and
 * the bar ends in OnBarCompleted, where PortionMachine closes its moulds. Created portions cook by
 * their own clock but read the same static cookingTime.
 */
#include "stations/drinks_sides/side_machine.h"

#include <algorithm>
#include <array>
#include <optional>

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
  // A tap while a batch counts down is then ignored; elsewhere it can add portions, which restarts
  // the count.
  bool oneBatchAtATime = false;
  std::string_view batchCounter;  ///< The statistic that every batch raises.
  Bounce readyBounce{};           ///< Of a fixed spot.
  Vec3 portionOffset{0};          ///< Of a created portion, on its spot.
  MachineLooks looks{};
};

namespace {

using namespace LookChange;

constexpr TutorialStep kSideOrderStep = 11;
constexpr Color kWorkingTint{1, 0.92f, 0.016f};

constexpr MachineLooks kShowsItsPart{.whileCounting = kShowPart, .atEnd = kHidePart};

// Indexed by restaurant, with at() throwing outside 0 to 8. Entries 3, 7 and 8 have no readySide
// because their machines create portions and have no fixed spot to repaint.
constexpr std::array<SideMachineRules, 9> kRules = {{
    {.readySide = "FR", .readyBounce = kMediumBounce, .looks = kShowsItsPart},
    {.readySide = "PROP",
     .portionSound = Sound::OvenTimer,
     .hasTapSound = true,
     .looks = {.whileCounting = kRunPart, .atEnd = kStillPart}},
    {.readySide = "SOR",
     .portionSound = Sound::CookingBoiler,
     .takesPress = true,
     .looks = {.atStart = kStill,
               .whenUnlocked = kShowPart,
               .atPlacement = kRun,
               .atEnd = kStill | kRestoreSprite}},
    {.hasLesson = false,
     .portionOffset = {0, 0, 0.06f},
     .looks = {.atPlacement = kLightFire, .atEnd = kPutOutFire, .underFastCooking = kLightFire}},
    {.readySide = "RROP",
     .oneBatchAtATime = true,
     .batchCounter = SharedPreferences::AC_ChinessSide,
     .looks = {.atPlacement = kTintPart, .atEnd = kUntintPart | kRestoreSprite}},
    {.readySide = "PROP",
     .portionSound = Sound::CookingBurner,
     .readyBounce = kMediumBounce,
     .looks = kShowsItsPart},
    {.readySide = "SRB",
     .portionSound = Sound::SaladMaker,
     .takesPress = true,
     .hasLesson = false,
     .readyBounce = kMediumBounce,
     .looks = {.atStart = kStill, .atPlacement = kRun, .atEnd = kStill}},
    {.portionOffset = {0, 0, 0.01f},
     .looks = {.atStart = kHideParticles,
               .atPlacement = kShowParticles,
               .atEnd = kHideParticles | kRestoreSprite}},
    {.hasLesson = false,
     .portionOffset = {-0.057f, 0.039f, 0.01f},
     .looks = {.atStart = kHideParticles,
               .atPlacement = kCookingSprite | kShowParticles,
               .atEnd = kHideParticles | kRestoreSprite}},
}};

}  // namespace

int SideOrderUnlockLevel(int restaurant) {
  return restaurant == kOneDishRestaurant ? GameData::hamSideOdrUnlkLvl : GameData::sideOdrUnlkLvl;
}

const MachineLooks& SideMachineLooks(int restaurant) { return kRules.at(restaurant).looks; }

SideMachine::SideMachine(int restaurant) : Station(restaurant), rules(kRules.at(restaurant)) {}

bool SideMachine::IsUnlocked() const { return NewLevelPopup::resLevel >= SideOrderUnlockLevel(restaurant); }

// The picture is saved before any change of looks, as kRestoreSprite puts it back later. The looks
// of an unlocked machine are applied after atStart, and so add to it or override it.
void SideMachine::OnStart() {
  cookingTime = GameData::SidePreprTime;
  originalSprite = sprite().picture;
  ChangeLooks(rules.looks.atStart);
  if (IsUnlocked()) {
    ShowUnlocked(object());
    ChangeLooks(rules.looks.whenUnlocked);
  }
  ResetTimerValues();
}

void SideMachine::OnPress() {
  if (rules.takesPress) TakeTap();
}

// Press and release both lead to TakeTap, but the rules let just one of them through, so one touch
// counts once.
void SideMachine::OnRelease() {
  if (!rules.takesPress) TakeTap();
}

void SideMachine::TakeTap() {
  if (!IsUnlocked()) return;
  Log::Info("Side dish is clicked");
  if (rules.hasLesson && LevelTutorial::isTutorialActive) {
    // In the lesson, taps at other steps do nothing. At this step it is recorded as done and the
    // tutorial is hidden before the cooking starts.
    if (!LevelTutorial::IsAt(kSideOrderStep)) return;
    Prefs::SetFlag(LevelTutorial::StepKey(restaurant, kSideOrderStep), true);
    LevelTutorial::Hide();
  }
  if (rules.hasTapSound) PlaySfx(Sound::IngRawTap);
  if (!rules.oneBatchAtATime || !didUserPlaceSideOrder) PlaceSideOrder();
}

// Portions count towards a limit that lasts across taps. With MaxCount 3, CurrentCount 1 and three
// free spots, two are filled: the second raises the count to 3 and clears CanCreate, which ends
// the loop. If no spot is free, the timers and looks stay as they are.
void SideMachine::PlaceSideOrder() {
  auto& limit = MainGameController::sideOrderInfo.at(SideOrder::sideOrderID);
  for (int spot = 0; spot < std::ssize(sideOrderPlacements) && limit.CanCreate; ++spot) {
    if (!IsFree(*sideOrderPlacements[spot])) continue;
    PlaySfx(rules.portionSound);
    canStartTimer = didUserPlaceSideOrder = true;
    // One more portion sets the whole batch back to zero, so fixed spots that are already cooking
    // wait for the newest.
    currentTimer = 0;
    ChangeLooks(rules.looks.atPlacement);
    StartPortion(spot);
    if (++limit.CurrentCount >= limit.MaxCount) limit.CanCreate = false;
  }
  // The flag could also stem from a batch still running, but the one restaurant with a counter
  // takes no tap during a batch, so there it means that this tap started something.
  if (didUserPlaceSideOrder && !rules.batchCounter.empty()) Prefs::Add(rules.batchCounter);
}

void SideMachine::OnFrame() {
  // cookingTime is static, so created portions that are already on their spots are shortened too.
  // fastCookingEnabled stays set from here on, and RunSideOrderTimer then no longer relies on the
  // bar.
  if (Prefs::Flag(SharedPreferences::isFastCookingSelected)) {
    cookingTime = kInstantCookingSeconds;
    canStartTimer = false;
    fastCookingEnabled = true;
    TimerImage.Hide();
    ChangeLooks(rules.looks.underFastCooking);
  }
  if (Prefs::Flag(SharedPreferences::isgameOver)) StopSfx();
  if (didUserPlaceSideOrder) CountDown();
  // In a tutorial the bar stands still, while CountDown still finishes the batch.
  if (!LevelTutorial::isTutorialActive) RunSideOrderTimer();
}

void SideMachine::CountDown() {
  currentTimer += Time::Delta();
  if (currentTimer < cookingTime) return ChangeLooks(rules.looks.whileCounting);
  didUserPlaceSideOrder = false;
  ChangeLooks(rules.looks.atEnd);
  PlaySfx(Sound::OvenReady);
  FinishBatch();
}

// Normally a full bar reports once and is reset for the next batch. Under fast cooking the bar is
// hidden and OnBarCompleted runs every frame instead, so an override must bear being repeated.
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

// For a pair such as kRun and kStill, neither bit leaves things as they are, and kRun wins if both
// are set. A change to the part needs a child object, since the pointer is null without one.
void SideMachine::ChangeLooks(unsigned changes) {
  Object* part = object().ChildCount() > 0 ? &object().Child(0) : nullptr;
  const auto to = [&](unsigned on, unsigned off) -> std::optional<bool> {
    if (changes & on) return true;
    if (changes & off) return false;
    return std::nullopt;
  };
  if (const auto shown = to(kShowPart, kHidePart)) part->SetActive(*shown);
  if (const auto running = to(kRunPart, kStillPart)) Animate(*part, *running);
  if (const auto tinted = to(kTintPart, kUntintPart))
    part->Get<Sprite>()->color = *tinted ? kWorkingTint : kWhite;
  if (const auto running = to(kRun, kStill)) anim->SetEnabled(*running);
  if (changes & kCookingSprite) sprite().picture = cookingSprite;
  // Comes after the cooking picture, so restoring wins if both are asked for.
  if (changes & kRestoreSprite) sprite().picture = originalSprite;
  if (const auto burning = to(kLightFire, kPutOutFire)) {
    if (*burning) {
      fireOnPartical->Play();
    } else {
      fireOnPartical->StopEmitting();
    }
  }
  if (const auto shown = to(kShowParticles, kHideParticles)) CookingPartical->SetActive(*shown);
}

void FixedSpotMachine::OnStart() {
  SideMachine::OnStart();
  if (!IsUnlocked()) return;
  for (const Ref<Object> spot : sideOrderPlacements) ShowUnlocked(*spot);
}

bool FixedSpotMachine::IsFree(const Object& spot) const { return spot.Get<SideOrderSpot>()->isSideEmpty; }

// isPreparing marks the spots of the current batch, by which FinishBatch tells them from spots
// that still hold an unserved portion.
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
  // Opens a mould for each portion that the limit allows, and the first one even if MaxCount is 0.
  const int moulds = std::max(1, MainGameController::sideOrderInfo.at(SideOrder::sideOrderID).MaxCount);
  for (int spot = 0; spot < moulds; ++spot) OpenMould(spot, true);
}

bool PortionMachine::IsFree(const Object& spot) const {
  return spot.Get<SideOrderPlacementHandler>()->isSideOrderSpotEmpty;
}

// The spot is marked as taken at once, so later taps pass over it. The portion's picture stays
// hidden until its own clock has it cooked.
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

// Machines without moulds have an empty Cover and return at the first line. The same index is used
// for lolly, so it needs an entry for each lid.
void PortionMachine::OpenMould(int spot, bool open) {
  if (spot >= std::ssize(Cover)) return;
  SetActive(Cover[spot], !open);
  SetActive(lolly[spot], open);
}

}  // namespace zest
