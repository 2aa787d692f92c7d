// The monkey's long runs.
#include <cstdlib>

#include "driver/level_opening.h"
#include "driver/monkey.h"
#include "driver/player/campaign.h"
#include "engine/basics.h"
#include "faults/coverage.h"
#include "faults/soundness.h"
#include "faults/trial.h"
#include "faults/trials.h"
#include "level/level_controller.h"
#include "progression/keys/level_keys.h"
#include "progression/upgrades/upgrade_items.h"

namespace zest {
namespace {

using enum Event::Kind;

constexpr int kShortestSpell = 5, kLongestSpell = 60, kLongestIdling = 150;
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
void LetThePlayerCook(Driver& driver) { Campaign(driver).FinishLevel(); }

void LeaveAlone(Driver& driver) { driver.Wait(static_cast<float>(Roll(driver.chance(), 1, kLongestIdling))); }

constexpr void (*kInterruptions[])(Driver&) = {
    Minimise,   Minimise,         QuitAndReturn,    Crash,           ResizeWindow, ChangeNetwork,
    LeaveAlone, LetThePlayerCook, LetThePlayerCook, LetThePlayerCook};

/// What a player may have bought, and whether their clock is trusted.
void VaryCircumstances(Driver& driver) {
  using namespace SharedPreferences;
  const auto toss = [&] { return Roll(driver.chance(), 0, 1) == 1; };
  // The lists' server tells the real date, which is never the driver's.
  if (const char* server = std::getenv("ZESTWICK_INDEX_URL"); server && toss() && toss())
    setenv("ZESTWICK_CLOCK_URL", server, 1);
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

  void PlayASpell(const std::function<bool()>& mayGoOn = [] { return true; }) {
    const double end = std::max(secondsLeft - Roll(driver.chance(), kShortestSpell, kLongestSpell), 0.0);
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

/// So that the customers run out before the time does, which brings an offer of its own.
void KeepOneCustomer() {
  GameData::customersOrder.resize(1);
  GameData::customerCount = 1;
}

/// The first level holds the kitchen's tutorial; the others are drawn by chance.
void SoakLevels(Driver& driver, const TrialSetup& setup, int restaurant) {
  WatchedMonkey monkey(driver, setup);
  for (int level = 0; !monkey.IsTired(); level = Roll(driver.chance(), 0, kLevelsInEveryKitchen - 1)) {
    const bool isQuiet = level > 0 && Roll(driver.chance(), 0, 2) == 0;
    OpenLevel(driver, restaurant, level, isQuiet ? KeepOneCustomer : nullptr);
    if (isQuiet) LeaveAlone(driver);
    monkey.PlayASpell(AutoPlayer::IsInKitchen);
    Campaign(driver).FinishLevel();
    monkey.Check();
    driver.Restart();
  }
}

std::vector<Order> Menu() { return MainGameController::Instance->OrderData.CustomerOrdersData; }

/// Its customers ask for one thing each, round and round the whole menu, and it cannot be paused or left.
void OpenEndlessLevel(Driver& driver, int restaurant) {
  constexpr int kEndless = 10'000;
  for (int item = 0; item < kUpgradeItemCount; ++item) {
    const Upgrade upgrade(restaurant, item);
    if (upgrade.Level() < Upgrade::kTopLevel && Roll(driver.chance(), 0, 3) == 0) upgrade.Raise();
  }
  OpenLevel(driver, restaurant, kLevelsInEveryKitchen - 1);
  OpenLevel(driver, restaurant, kLevelsInEveryKitchen - 1, [menu = Menu()] {
    GameData::customersOrder.clear();
    for (int i = 0; i < kEndless; ++i) GameData::customersOrder.emplace_back(menu[i % menu.size()].code);
    GameData::customerCount = GameData::time = kEndless;
    GameData::MainTarget = "coins";
    GameData::TargetType = {"coins"};
    GameData::coins = kEndless * kEndless;
    GameData::StarsScore.fill(GameData::coins);
  });
  MainGameController::Instance->pauseBtn->SetActive(false);
}

/// A level with a jammed station still comes to its end. This finds one, for it loses a customer in every
/// round.
void CheckTheWholeMenuCanBeServed(Driver& driver) {
  using namespace SharedPreferences;
  constexpr float kLongestTry = 400;
  const int round = static_cast<int>(Menu().size()) + kSeatCount;
  const float end = Time::RealNow() + kLongestTry;
  int lost = -1, goal = 0;
  Campaign(driver).PlayOn([&] {
    if (std::exchange(lost, Prefs::GetInt(AC_LossCust)) != Prefs::GetInt(AC_LossCust))
      goal = Prefs::GetInt(AC_ServdCust) + round;
    Require(Time::RealNow() < end, "something on the menu can no longer be served");
    return Prefs::GetInt(AC_ServdCust) >= goal;
  });
}

void SoakStations(Driver& driver, const TrialSetup& setup, int restaurant) {
  constexpr int kSpellsALevel = 3;
  for (WatchedMonkey monkey(driver, setup); !monkey.IsTired(); driver.Restart()) {
    OpenEndlessLevel(driver, restaurant);
    for (int spell = 0; spell < kSpellsALevel && !monkey.IsTired(); ++spell) monkey.PlayASpell();
    CheckTheWholeMenuCanBeServed(driver);
    monkey.Check();
  }
}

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
    monkey.PlayASpell();
  }
  CheckTheNextKeyCanBeWon(driver);
}

void SoakKitchen(const TrialSetup& setup) {
  TrialDriver driver({.dataFolder = setup.folder, .seed = static_cast<std::uint64_t>(setup.seed)});
  VaryCircumstances(driver);
  driver.Launch();
  SoakLevels(driver, setup, setup.seed % kRestaurantCount);
  SoakStations(driver, setup, setup.seed % kRestaurantCount);
}

}  // namespace zest
