// Killing a campaign's process, and seeing what is left of its saved game.
#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/player/campaign.h"
#include "faults/soundness.h"
#include "faults/trial.h"
#include "faults/trials.h"
#include "platform/handle.h"
#include "progression/keys/level_keys.h"

namespace zest {
namespace {

constexpr int kFramesBetweenReports = 4;
constexpr int kReportsASecond = Driver::kFramesPerSecond / kFramesBetweenReports;
constexpr int kLongestRunSeconds = 240;
constexpr int kLongestDelayMicroseconds = 500;

/// What the player has won or bought, by the keys of `ProgressKeys`. None of it ever goes down.
using Progress = std::vector<int>;
using Stream = Handle<std::FILE, std::fclose>;

std::vector<std::string> ProgressKeys() {
  using namespace SharedPreferences;
  std::vector<std::string> keys = {std::string(Keys), std::string(HighestLevelUnlocked),
                                   std::string(RemoveAds)};
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    for (int level = 0; level < LevelCountOf(restaurant); ++level) {
      keys.emplace_back(LevelStateKey(restaurant, level));
      keys.emplace_back(Key(isKeyCollected, GlobalLevel(restaurant, level)));
    }
    const auto add = [&](const auto& table) {
      keys.insert(keys.end(), table[restaurant].begin(), table[restaurant].end());
    };
    add(ProductUpgradeLevel);
    add(mainIngredientsMaxCounts);
    add(NewSideOrderMaxCounts);
    add(drinksMaxCounts);
  }
  return keys;
}

Progress ProgressIn(const std::vector<std::string>& keys) {
  Progress progress;
  for (const std::string& key : keys)
    progress.push_back(Prefs::Flag(key) ? 1 : std::max(Prefs::GetInt(key), 0));
  return progress;
}

/// The victim's side: plays, and tells the pipe how far it has come.
[[noreturn]] void PlayAndReport(const Driver::Options& options, const std::vector<std::string>& keys,
                                int pipe) {
  Driver driver(options);
  int frames = 0;
  driver.afterFrame = [&] {
    if (frames++ % kFramesBetweenReports != 0) return;
    const Progress progress = ProgressIn(keys);
    if (write(pipe, progress.data(), progress.size() * sizeof(int)) < 0) _exit(EXIT_FAILURE);
  };
  driver.Launch();
  if (Prefs::GetInt(SharedPreferences::Keys) < kLevelCount) Campaign(driver).PlayUntil(kLevelCount);
  for (;;) driver.Step();
}

/// The killer's side.
class Reports {
 public:
  Reports(int pipe, std::size_t keyCount) : stream(fdopen(pipe, "r")), next(keyCount) {}

  bool Read() {
    if (std::fread(next.data(), sizeof(int), next.size(), stream.get()) != next.size()) return false;
    all.push_back(next);
    return true;
  }

  void ReadUpTo(int count) {
    while (count-- > 0) Require(Read(), "the game ended before it was killed");
  }

  void ReadUntilProgress() {
    for (int count = kLongestRunSeconds * kReportsASecond; count > 0; --count) {
      ReadUpTo(1);
      if (next != all[all.size() - 2]) return;
    }
  }

  const Progress* ASecondBeforeTheLast() const {
    return std::ssize(all) > kReportsASecond ? &all[all.size() - 1 - kReportsASecond] : nullptr;
  }

 private:
  Stream stream;
  Progress next;
  std::vector<Progress> all;
};

/// Few moments of a campaign have anything to lose, so most kills are aimed at the seconds after a gain.
void AwaitMoment(Reports& reports, std::mt19937_64& chance) {
  const int aim = Roll(chance, 0, 9);
  if (aim > 0) reports.ReadUpTo(Roll(chance, 1, kLongestRunSeconds * kReportsASecond / 2));
  if (aim > 3) {
    reports.ReadUpTo(1);
    reports.ReadUntilProgress();
    reports.ReadUpTo(Roll(chance, 0, 2 * kReportsASecond));
  }
  // With no report read, this lands in the launch, while the store is being opened.
  const int stretch = aim == 0 ? 100 : 1;
  std::this_thread::sleep_for(
      std::chrono::microseconds(Roll(chance, 0, stretch * kLongestDelayMicroseconds)));
}

void CheckSurvivor(const Driver::Options& options, const std::vector<std::string>& keys,
                   const Progress* owed) {
  TrialDriver survivor(options);
  for (const std::string& line : survivor.device().logged)
    Require(false, "the store did not open cleanly: {}", line);
  CheckSavedGame();
  const Progress kept = ProgressIn(keys);
  for (std::size_t i = 0; owed && i < keys.size(); ++i)
    Require(kept[i] >= (*owed)[i], "{} went back from {} to {}", keys[i], (*owed)[i], kept[i]);

  survivor.Launch();
  CheckTheNextKeyCanBeWon(survivor);
  CheckNothingWasRepaired(survivor);
}

}  // namespace

void KillCampaign(const TrialSetup& setup) {
  const Driver::Options options = setup.savedGames.Restore(setup.seed, setup.folder);
  const std::vector<std::string> keys = ProgressKeys();
  int ends[2];
  Require(pipe(ends) == 0, "no pipe can be made");
  // The smallest there is, or the game would run seconds ahead of the killer's aim.
  fcntl(ends[0], F_SETPIPE_SZ, 1);
  const pid_t victim = fork();
  Require(victim >= 0, "no process can be started");
  close(ends[victim == 0 ? 0 : 1]);
  if (victim == 0) PlayAndReport(options, keys, ends[1]);

  Reports reports(ends[0], keys.size());
  std::mt19937_64 chance(setup.seed);
  AwaitMoment(reports, chance);
  kill(victim, SIGKILL);
  waitpid(victim, nullptr, 0);
  while (reports.Read()) continue;
  CheckSurvivor(options, keys, reports.ASecondBeforeTheLast());
}

}  // namespace zest
