// The monkey's long runs.
#include "driver/level_opening.h"
#include "driver/monkey.h"
#include "driver/player/campaign.h"
#include "engine/basics.h"
#include "faults/coverage.h"
#include "faults/soundness.h"
#include "faults/trial.h"
#include "faults/trials.h"
#include "progression/keys/level_keys.h"

namespace zest {
namespace {

using enum Event::Kind;

constexpr int kShortestSpell = 5, kLongestSpell = 60;
constexpr int kHour = 3600, kDay = 24 * kHour;
constexpr int kAbsences[] = {0, 2, 90, kHour / 2, 5 * kHour, kDay, kDay, 2 * kDay, 9 * kDay, -kHour};
constexpr Vec2 kWindowSizes[] = {{1334, 750}, {2436, 1125}, {2048, 1536}, {500, 900}};
/// Of kitchens that have no level list too.
constexpr int kLevelsInEveryKitchen = 20;

void StayAway(Driver& driver) { driver.Skip(OneOf(driver.chance(), kAbsences)); }

void Minimise(Driver& driver) {
  driver.Send({kBackground});
  StayAway(driver);
  driver.Send({kForeground});
}

void QuitAndReturn(Driver& driver) {
  driver.Quit();
  StayAway(driver);
  driver.Launch();
}

void Crash(Driver& driver) {
  driver.Kill();
  driver.Launch();
}

void ResizeWindow(Driver& driver) { driver.Resize(OneOf(driver.chance(), kWindowSizes)); }

void ChangeNetwork(Driver& driver) {
  driver.web().reach =
      Roll(driver.chance(), 0, 2) == 0 ? PacedWeb::Reach::kNothing : PacedWeb::Reach::kLoopback;
}

/// The monkey would never win a level, and so never see what comes after a win.
void LetThePlayerCook(Driver& driver) {
  if (AutoPlayer::IsInKitchen()) Campaign(driver).FinishLevel();
}

void LeaveAlone(Driver& driver) { driver.Wait(static_cast<float>(Roll(driver.chance(), 1, kLongestSpell))); }

constexpr void (*kInterruptions[])(Driver&) = {
    Minimise,   Minimise,         QuitAndReturn,    Crash,           ResizeWindow, ChangeNetwork,
    LeaveAlone, LetThePlayerCook, LetThePlayerCook, LetThePlayerCook};

/// What a publisher may have switched on, and what a player may have bought.
void VaryCircumstances(Driver& driver) {
  using namespace SharedPreferences;
  const auto toss = [&] { return Roll(driver.chance(), 0, 1) == 1; };
  for (const std::string_view key : {IsStoryEnabled, ShowPolicyPopup, CanRate, Rewarded_Rate_Ios})
    Prefs::SetString(key, toss() ? "YES" : "NO");
  constexpr int kRiches = 2000;
  for (const std::string_view key : {coinsCount, diamondsCount}) {
    if (toss()) Prefs::SetInt(key, toss() ? kRiches : 0);
  }
  ChangeNetwork(driver);
}

/// Checks after every move, so that a balance that dips below zero and recovers is seen too.
class WatchedMonkey {
 public:
  WatchedMonkey(Driver& driver, const TrialSetup& setup)
      : driver(driver), monkey(driver), coverage(setup.coverageFile), secondsLeft(setup.monkeySeconds) {}

  bool IsTired() const { return secondsLeft <= 0; }

  void PlayASpell(const std::function<bool()>& mayGoOn) {
    const double end = secondsLeft - Roll(driver.chance(), kShortestSpell, kLongestSpell);
    while (secondsLeft > end && mayGoOn()) {
      secondsLeft -= monkey.MakeMove();
      Check();
    }
  }

  void Check() {
    coverage.Look();
    CheckNoFaults(driver);
    CheckSavedGame();
  }

 private:
  Driver& driver;
  Monkey monkey;
  Coverage coverage;
  double secondsLeft;
};

}  // namespace

void Soak(const TrialSetup& setup) {
  TrialDriver driver(setup.savedGames.Restore(setup.seed, setup.folder));
  VaryCircumstances(driver);
  StayAway(driver);
  driver.Launch();
  WatchedMonkey monkey(driver, setup);
  while (!monkey.IsTired()) {
    OneOf(driver.chance(), kInterruptions)(driver);
    CheckNothingWasRepaired(driver);
    monkey.PlayASpell([] { return true; });
  }
  CheckTheNextKeyCanBeWon(driver);
}

void SoakKitchen(const TrialSetup& setup) {
  TrialDriver driver({.dataFolder = setup.folder, .seed = static_cast<std::uint64_t>(setup.seed)});
  VaryCircumstances(driver);
  driver.Launch();
  WatchedMonkey monkey(driver, setup);
  // The first level holds the kitchen's tutorial.
  for (int level = 0; !monkey.IsTired(); level = Roll(driver.chance(), 0, kLevelsInEveryKitchen - 1)) {
    OpenLevel(driver, setup.seed % kRestaurantCount, level);
    monkey.PlayASpell(AutoPlayer::IsInKitchen);
    if (AutoPlayer::IsInKitchen()) Campaign(driver).FinishLevel();
    monkey.Check();
    driver.Restart();
  }
}

}  // namespace zest
