// Preferences of the wrong type or out of range.
//
// A key is spoilt at the moment when the game first uses it, so there is no list of keys to keep up to date.
#include <climits>
#include <set>

#include "data/scene_names.h"
#include "driver/level_opening.h"
#include "driver/monkey.h"
#include "driver/player/auto_player.h"
#include "engine/io/preference_store.h"
#include "faults/coverage.h"
#include "faults/soundness.h"
#include "faults/trial.h"
#include "faults/trials.h"
#include "progression/keys/level_keys.h"

namespace zest {
namespace {

struct BadValue {
  PreferenceValue value;
  /// Right for some keys, where the game cannot know it for wrong: it must not crash, but may lose its way.
  bool isPlausible = false;
};

const BadValue kBadValues[] = {{-2},
                               {INT_MIN},
                               {INT_MAX},
                               {1000},
                               {-1e30f},
                               {1e30f},
                               {""},
                               {"{%s\xff,,-1"},
                               {"2025-13-45 99:00:00"},
                               {"0001-01-01 00:00:01"},
                               {"9999-12-31 23:59:59"},
                               {7, true},
                               {"true", true}};
/// Each key is dealt to one of so many hands, of which a trial spoils one: a key that is spoilt along with
/// all others may never come to matter. The last trial of a round spoils them all.
constexpr int kHands = 7;
constexpr int kTrialsAValue = kHands + 1;
constexpr int kTurnsOfCooking = 600;

class Spoiler {
 public:
  explicit Spoiler(int seed)
      : bad(kBadValues[seed / kTrialsAValue % std::size(kBadValues)]),
        hand(seed % kTrialsAValue),
        deal(std::to_string(seed / kTrialsAValue)) {}

  void BeforeUse(std::string_view key) {
    if (met.contains(key)) return;
    met.emplace(key);
    if (hand < kHands && static_cast<int>(std::hash<std::string>()(deal + std::string(key)) % kHands) != hand)
      return;
    if (const int* number = std::get_if<int>(&bad.value)) Prefs::SetInt(key, *number);
    if (const float* number = std::get_if<float>(&bad.value)) Prefs::SetFloat(key, *number);
    if (const std::string* text = std::get_if<std::string>(&bad.value)) Prefs::SetString(key, *text);
  }

  /// The game mends some values as it goes, so each launch finds them spoilt anew.
  void Relaunch(Driver& driver) {
    driver.Quit();
    met.clear();
    PreferenceStore::WatchKeys([this](std::string_view key) { BeforeUse(key); });
    driver.Launch();
  }

  const BadValue& bad;

 private:
  int hand;
  std::string deal;
  std::set<std::string, std::less<>> met;
};

void PlayALevel(Driver& driver) {
  const LevelPlace place = PlaceOfLevel(Roll(driver.chance(), 0, kLevelCount - 1));
  OpenLevel(driver, place.restaurant, place.level);
  AutoPlayer player(driver);
  for (int turn = 0; turn < kTurnsOfCooking; ++turn) player.TakeTurn();
}

}  // namespace

int SeedsToSpoilEverything() { return kTrialsAValue * std::ssize(kBadValues); }

void SpoilPreferences(const TrialSetup& setup) {
  TrialDriver driver(setup.savedGames.Restore(setup.seed, setup.folder));
  Spoiler spoiler(setup.seed);
  driver.web().reach = PacedWeb::Reach::kLoopback;
  Monkey monkey(driver);
  Coverage coverage(setup.coverageFile);

  const std::function<void(Driver&)> tour[] = {[](Driver&) {}, [](Driver&) { Scenes::Load(kMapScene); },
                                               PlayALevel};
  for (const auto& goThere : tour) {
    spoiler.Relaunch(driver);
    Require(driver.WaitUntil([] { return Scenes::CurrentName() == kMenuScene; }).has_value(),
            "the menu never came");
    goThere(driver);
    double secondsLeft = setup.monkeySeconds;
    while (secondsLeft > 0) {
      coverage.Look();
      secondsLeft -= monkey.MakeMove();
    }
    CheckNoFaults(driver);
  }
  if (spoiler.bad.isPlausible) return;
  CheckSavedGame();
  driver.Restart();
  CheckTheNextKeyCanBeWon(driver);
}

}  // namespace zest
