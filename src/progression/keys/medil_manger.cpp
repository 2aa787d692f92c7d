/*
 * Sorts a global level into new, old without its key, or old with it, and keeps the result in two
 * static flags. On a first visit the start also sorts level 0.
 */
#include "progression/keys/medil_manger.h"

#include "data/shared_preferences.h"
#include "progression/keys/level_keys.h"

namespace zest {
namespace {

bool IsFirstVisit() { return Prefs::GetString(SharedPreferences::FirstTimePlay, "true") == "true"; }

}  // namespace

void MedilManger::OnCreate() {
  if (Prefs::Flag(SharedPreferences::DirectedGamePlay) && IsFirstVisit()) {
    instace = Ref(this);
  } else {
    KeepOnlyFirst(instace.value(), *this);
  }
}

void MedilManger::OnStart() {
  // An instance that is not the registered one must not reset the shared flags.
  if (instace.get() != this) return;
  RePlayMedelLevel = false;
  Is_newLevel = false;
  if (!IsFirstVisit()) return;
  Prefs::SetFlag(SharedPreferences::FirstTimePlay, false);
  checkIfCurrentLevelIsPlayedAndNoMedil(0);
}

void MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(int level) {
  // With HighestLevelUnlocked at 7, level 7 is new and level 6 is old; level 6 counts as a replay
  // only while its key is missing.
  Is_newLevel = level >= Prefs::GetInt(SharedPreferences::HighestLevelUnlocked);
  RePlayMedelLevel = !Is_newLevel && !HoldsKeyOf(level);
  if (Is_newLevel) {
    Log::Info("New Level.");
  } else if (RePlayMedelLevel) {
    Log::Info("Replay this Level to get Key.");
  } else {
    Log::Info("Already Played this Old Level And Collected Key here.");
  }
}

}  // namespace zest
