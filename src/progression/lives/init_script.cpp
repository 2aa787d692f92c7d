/*
 * Keeps the lives in a static count and saves changes to it through StoreLives. Leaving stores the
 * refill timer, the moment and the lives, and enabling reads the date back and redraws the hearts.
 * LIFESAddCounter works on the same statics to refill lives over time.
 */
#include "progression/lives/init_script.h"

#include <algorithm>

#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "engine/basics.h"
#include "progression/levels/new_level_popup.h"

namespace zest {
namespace {

constexpr std::string_view kLives = "Lifes";
constexpr std::string_view kFirstLivesGiven = "Lauched";
constexpr std::string_view kRefillTimer = "RestLifeTimer";
constexpr std::string_view kLifeTutorialArmed = "NotAgainEver";

void StoreLives(int count) {
  InitScript::lifes = count;
  Prefs::SetInt(kLives, count);
  Prefs::Save();
}

/// With every life there, time away has nothing to pay for: the refill counts from the first life lost.
void CountRefillFromNow() {
  const DateTime now = LocalNow();
  InitScript::DateOfExit = ToDateText(now);
  SaveDate(SharedPreferences::DateOfExit, now);
}

void StoreDeparture() {
  SaveDate(SharedPreferences::DateOfExit, LocalNow());
  StoreLives(InitScript::lifes);
}

/// The map explains lives once, after the first that is lost beyond the very first level.
void ArmLifeTutorial() {
  if (Prefs::Flag(kLifeTutorialArmed) || NewLevelPopup::levelNum < 1) return;
  Prefs::SetInt(SharedPreferences::MissingMedalLevel, NewLevelPopup::levelNum);
  Prefs::SetFlag(SharedPreferences::canShowLifeTutorial, true);
  Prefs::SetFlag(kLifeTutorialArmed, true);
}

}  // namespace

void InitScript::OnCreate() {
  Instance = this;
  RestLifeTimer = Prefs::GetFloat(kRefillTimer);
  Log::Error("Time To reset life is: {}", RestLifeTimer.value());
  lifes = Prefs::GetInt(kLives);
  // Gives the full set once per save. Without this flag, a player who had run out of lives could
  // not be told from a new one.
  if (Prefs::GetInt(kFirstLivesGiven) == 0) {
    Prefs::SetInt(kFirstLivesGiven, 1);
    StoreLives(CapOfLife);
  }
}

void InitScript::ReadDateOfExit(std::string_view occasion) {
  DateOfExit = Prefs::GetString(SharedPreferences::DateOfExit);
  Log::Error("{} Date of exit is : {}", occasion, DateOfExit.value());
  SetHeartImages();
}

void InitScript::OnDisable() {
  Prefs::SetFloat(kRefillTimer, RestLifeTimer);
  StoreDeparture();
  Log::Error("Script for life is disabled here");
}

void InitScript::OnBackground() {
  // A timer that is not running leaves the saved value as it was.
  if (RestLifeTimer > 0) Prefs::SetFloat(kRefillTimer, RestLifeTimer);
  StoreDeparture();
  Log::Error("Setting the life time etc");
}

int InitScript::GetLife() {
  // A count above the cap is cut when it is read, and the cut is saved: 7 becomes 5.
  if (lifes > CapOfLife) StoreLives(CapOfLife);
  return lifes;
}

void InitScript::AddLife(int count) {
  // With 4 lives, adding 3 gives 5.
  StoreLives(std::min(lifes + count, CapOfLife));
  SetHeartImages();
}

void InitScript::SpendLife(int count) {
  if (Prefs::Flag(SharedPreferences::isUnlimitedLifeActive) || lifes < 1) return;
  ArmLifeTutorial();
  // Has to come before the new count is stored, as it tests the count before the loss. Going from
  // 5 to 4 starts the refill now; going from 4 to 3 leaves the earlier date in place.
  if (lifes >= CapOfLife) CountRefillFromNow();
  StoreLives(lifes - count);
}

void InitScript::RestoreLifes() {
  StoreLives(CapOfLife);
  SetHeartImages();
}

void InitScript::SetHeartImages() {
  if (heartAmount) heartAmount->SetNumber(GetLife());
}

void InitScript::ShowBuyLifePopup() {
  // With full lives nothing opens.
  if (GetLife() < CapOfLife) Instantiate("NoLifePopup", Scenes::CurrentCanvas());
}

}  // namespace zest
