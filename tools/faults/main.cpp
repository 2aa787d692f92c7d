// zestwick-faults: bounded, repeatable attempts to break the game. scripts/faults builds and runs it.
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "data/restaurants.h"
#include "faults/coverage.h"
#include "faults/trial.h"
#include "faults/trials.h"
#include "platform/system/program.h"

namespace zest {
namespace {

namespace fs = std::filesystem;

/// A kind of trial, at the size of its long form.
struct Kind {
  // Serves as the subcommand, and as the start of the name of the folder that holds the trials'
  // data.
  std::string name;
  std::string purpose;
  void (*run)(const TrialSetup&);
  // The default, which --trials overwrites in place.
  int trials;
  // Zero marks a kind without a monkey, which then gets no --seconds option.
  int monkeySeconds = 0;
};

struct Options {
  fs::path folder;
  int firstSeed = 0;
  // The standard lets hardware_concurrency return 0 when it cannot tell, and with no jobs no trial
  // would ever start.
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));

  // Recording writes here and trials read from here, so both must be given the same --folder.
  fs::path Shelf() const { return folder / "saved-games"; }
};

// Seeds run on from the first: --seed 5 --trials 3 makes seed-5, seed-6 and seed-7. A seed names
// its trial's folder too, so a failure can be found and repeated by its number.
int Run(const Kind& kind, const Options& options) {
  const SavedGames savedGames(options.Shelf());
  const fs::path scratch = options.folder / (kind.name + "-trials");
  const fs::path coverageFile = scratch / "coverage.txt";
  // Clears the last run's data, coverage included. Coverage is appended to, so old lines would
  // otherwise count as reached in this run.
  fs::remove_all(scratch);

  std::vector<Trial> trials;
  for (int seed = options.firstSeed; seed < options.firstSeed + kind.trials; ++seed) {
    // The seed is captured by value because the loop variable changes before the trial runs. The
    // rest is held by reference and outlives RunTrials.
    trials.push_back({fmt::format("seed-{}", seed), [&, seed](const fs::path& folder) {
                        kind.run({seed, folder, savedGames, coverageFile, kind.monkeySeconds});
                      }});
  }
  const int failures = RunTrials(trials, scratch, options.jobs);
  // Comes after all trials have ended, since each adds its lines while it runs.
  Coverage::Report(coverageFile);
  fmt::print("{}: {} of {} trials failed\n", kind.name, failures, kind.trials);
  if (failures > 0)
    fmt::print("Their data is in {}. Repeat one with --seed N --trials 1.\n", scratch.string());
  return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

int TryToBreak(int argc, char** argv) {
  // Not const, because the parser writes the chosen numbers straight into these entries, and Run
  // reads them from there.
  Kind kinds[] = {
      {"soak", "Twenty game hours of the monkey, all over the game", Soak, 120, 600},
      {"kitchens", "Ten minutes of the monkey in each kitchen", SoakKitchen, kRestaurantCount, 600},
      {"kills", "Kills at random moments of a campaign", KillCampaign, 200},
      {"spoil", "Preferences of the wrong type or out of range", SpoilPreferences, SeedsToSpoilEverything(),
       45},
  };
  Options options;
  int mostKeys = kLevelCount;
  CLI::App program("Tries to break Zestwick.");
  // Set before any option is added, as CLI11 applies such defaults only to options and subcommands
  // that come later.
  program.require_subcommand(1)->option_defaults()->always_capture_default();
  program.add_option("--folder", options.folder, "Holds the saved games and the trials' data")->required();
  program.add_subcommand("record", "Plays the campaign, keeping the saved games that trials start from")
      ->add_option("--keys", mostKeys, "How far to play");
  for (Kind& kind : kinds) {
    CLI::App& command = *program.add_subcommand(kind.name, kind.purpose);
    command.add_option("--trials", kind.trials, "How many")->check(CLI::PositiveNumber);
    command.add_option("--seed", options.firstSeed, "That of the first trial")->check(CLI::NonNegativeNumber);
    command.add_option("--jobs", options.jobs, "Trials at a time")->check(CLI::PositiveNumber);
    if (kind.monkeySeconds > 0)
      command.add_option("--seconds", kind.monkeySeconds, "The monkey's, in a trial");
  }
  // Returns from this function on a bad argument or on --help, so nothing below runs then.
  CLI11_PARSE(program, argc, argv);

  for (const Kind& kind : kinds) {
    if (program.got_subcommand(kind.name)) return Run(kind, options);
  }
  // Exactly one subcommand is required, so if none of the kinds was named it was "record".
  RecordSavedGames(options.Shelf(), mostKeys);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zest

int main(int argc, char** argv) {
  return zest::RunProgram("zestwick-faults", [&] { return zest::TryToBreak(argc, argv); });
}
