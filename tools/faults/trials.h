// The kinds of trial. The same seed and saved games give the same trial, but for the moment of a kill.
#pragma once

#include <filesystem>

#include "faults/saved_games.h"

namespace zest {

struct TrialSetup {
  int seed;
  std::filesystem::path folder;
  const SavedGames& savedGames;
  std::filesystem::path coverageFile;
  int monkeySeconds;
};

/// The monkey roams the game, which is minimised, restarted and killed under its hands. Afterwards the
/// automatic player must win the next key.
void Soak(const TrialSetup& setup);
/// The monkey is let loose in level after level of one kitchen, and the automatic player finishes each.
/// Then it has as long again in levels without an end, after which the whole menu must still be servable.
/// Seeds take the kitchens in turn.
void SoakKitchen(const TrialSetup& setup);
/// A campaign's process is killed. Its saved game must open, and lack nothing that is older than a second.
void KillCampaign(const TrialSetup& setup);
/// Preferences are given a value of the wrong type or out of range, and the game must play on without a
/// fault.
void SpoilPreferences(const TrialSetup& setup);
/// That many seeds in a row give every key each of the bad values.
int SeedsToSpoilEverything();

}  // namespace zest
