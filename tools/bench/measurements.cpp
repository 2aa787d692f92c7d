/*
 * Turns the workloads into the benchmark's figures. Where a figure is a ratio, the same quantity
 * is taken from a floor process that RunFloor starts and waits for. The functions that are given a
 * WindowedGame share that one game and leave it in the scene where they end, so they open the
 * scene they need first. BusiestKitchen finds the restaurant that KitchenFrames and
 * SimulationSpeed are then given; the latter plays it in a game of its own, without a window.
 */
#include "bench/measurements.h"

#include <ctime>

#include "bench/gauges.h"
#include "bench/launches.h"
#include "bench/workloads.h"
#include "data/loading/loading_script.h"
#include "data/restaurants.h"
#include "data/scene_names.h"
#include "driver/level_opening.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

/// The game and the floor take turns, so that whatever else the machine does weighs on both.
constexpr int kRounds = 7;
constexpr int kFramesInARound = 200;

// Standard error is used because standard output carries the JSON object that Run prints.
template <class... Values>
void Note(fmt::format_string<Values...> format, Values&&... values) {
  fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Values>(values)...));
}

std::string SceneOf(int restaurant) { return std::string(ResSceneControler::resSceneNames.at(restaurant)); }

/// A scene's first frames load its pictures, which LongestSceneSwitchMs answers for.
void ShowBriefly(WindowedGame& game) {
  constexpr int kFrames = 3;
  game.TimeFrames(kFrames, [&] { game.driver().Step(); });
}

FrameFigures FramesBesideFloor(WindowedGame& game, const std::function<void()>& turn) {
  ShowBriefly(game);
  std::vector<double> frames, floors;
  for (int round = 0; round < kRounds; ++round) {
    // RunFloor returns once its process has ended, so the floor and the game do not compete for
    // the machine within a round.
    floors.push_back(RunFloor(kFramesInARound).frameMs);
    std::ranges::copy(game.TimeFrames(kFramesInARound, turn), std::back_inserter(frames));
  }
  // The game's median is taken over single frames, at least 7 times 200 = 1400 of them, and the
  // floor's over 7 values that are medians already. Of 1400 frames, about 14 are slower than the
  // 99th percentile.
  const FrameFigures figures{Median(frames) / Median(floors), Percentile(frames, 0.99)};
  Note("{}: median frame {:.2f} ms (floor {:.2f} ms), 99th percentile {:.2f} ms", Scenes::CurrentName(),
       Median(frames), Median(floors), figures.p99Ms);
  return figures;
}

/// The longest frame from the call of `leave` until the scene has been up for a moment.
double TimeSwitch(WindowedGame& game, const std::string& scene, const std::function<void()>& leave) {
  constexpr float kArrivalSeconds = 0.5f;
  // std::ranges::max must not be given an empty range, so at least one frame has to be shown in
  // here. The wait after the arrival brings the new scene's first frames into the figure too.
  const double longest = std::ranges::max(game.TimeInRealTime([&] {
    leave();
    AwaitScene(game.driver(), scene);
    game.driver().Wait(kArrivalSeconds);
  }));
  Note("To {}: longest frame {:.0f} ms", scene, longest);
  return longest;
}

}  // namespace

double FirstPictureRatio() {
  std::vector<double> games, floors;
  for (int round = 0; round < kRounds; ++round) {
    // One frame is enough, as only the time to the floor's first line is used.
    floors.push_back(RunFloor(1).firstPictureMs);
    games.push_back(GameFirstPictureMs());
  }
  Note("First picture: {:.0f} ms (floor {:.0f} ms)", Median(games), Median(floors));
  return Median(games) / Median(floors);
}

int BusiestKitchen(WindowedGame& game) {
  // Sorted by cost, so the last entry is the dearest kitchen. Of two with exactly the same cost
  // the later one stays. The unlock order must not be empty, or there would be no last entry to
  // return.
  std::map<double, int> byCost;
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    OpenRushHour(game.driver(), restaurant);
    ShowBriefly(game);
    RushHourCook cook(game.driver());
    // std::clock counts the processor time of all threads of this process, not the time that
    // passes, so work that the game does beside its main thread is included.
    const std::clock_t start = std::clock();
    // std::function keeps a copy of what it is given. With std::ref the turns are counted in this
    // very `cook`; otherwise MeanCustomers would divide 0 by 0 below.
    const std::size_t frames = game.TimeFrames(kFramesInARound, std::ref(cook)).size();
    // Divided by the frames really shown, which can be more than 200 because one turn may show
    // several. For example, 3 s of processor time over 240 frames make 1000 * 3 / 240 = 12.5 ms.
    const double cost = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / frames;
    Note("{}: {:.2f} ms of all processors a frame, {:.1f} customers", SceneOf(restaurant), cost,
         cook.MeanCustomers());
    byCost[cost] = restaurant;
  }
  return byCost.rbegin()->second;
}

FrameFigures KitchenFrames(WindowedGame& game, int restaurant) {
  OpenRushHour(game.driver(), restaurant);
  return FramesBesideFloor(game, RushHourCook(game.driver()));
}

FrameFigures MapFrames(WindowedGame& game) {
  OpenMap(game.driver());
  return FramesBesideFloor(game, [&] { ScrollMap(game.driver()); });
}

double LongestSceneSwitchMs(WindowedGame& game) {
  double longest = 0;
  const auto time = [&](const std::string& scene, const std::function<void()>& leave) {
    longest = std::max(longest, TimeSwitch(game, scene, leave));
  };
  const auto load = [&](const std::string& scene) { time(scene, [&] { LoadingScript::LeaveTo(scene); }); };
  ShowBriefly(game);  // The first picture has a figure of its own.
  // Nothing has to be called to leave: a launched game comes to the menu by itself.
  time(kMenuScene, [] {});
  load(kMapScene);
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    // Outside the timed stretch, so only the way into the kitchen is measured. Levels count from
    // 0, hence the last one is the count less one.
    PrepareLevel(game.driver(), restaurant, LevelCountOf(restaurant) - 1);
    load(SceneOf(restaurant));
    // Quitting from the pause popup has no loading screen to hide behind.
    time(kMapScene, [] { Scenes::Load(kMapScene); });
  }
  return longest;
}

double MemoryGrowthMb(WindowedGame& game) {
  constexpr int kEarlyChange = 20, kLateChange = 200;
  // The menu, the map and the seven kitchens: the two changes that are compared end in the same scene.
  constexpr int kTour = kPlayedRestaurantCount + 2;
  // With a tour of 9 stops, 20 % 9 and 200 % 9 are both 2, so both readings are taken in the third
  // kitchen of the unlock order. A change to either number or to the count of restaurants must
  // keep the distance a multiple of the tour.
  static_assert((kLateChange - kEarlyChange) % kTour == 0);
  constexpr int kFramesInAScene = 20;

  double early = 0;
  for (int change = 1; change <= kLateChange; ++change) {
    // Stops 0 to 6 are kitchens, 7 is the menu and 8 the map. The level is the number of finished
    // tours, wrapped at the first restaurant's level count: change 20 opens level 2 if there are
    // more than two.
    if (const int stop = change % kTour; stop < kPlayedRestaurantCount) {
      OpenLevel(game.driver(), GameData::restaurantUnlockOrder[stop],
                change / kTour % LevelCountOf(GameData::FirstRestaurantIndex));
    } else {
      Scenes::Load(stop == kPlayedRestaurantCount ? kMenuScene : kMapScene);
    }
    game.TimeFrames(kFramesInAScene, [&] { game.driver().Step(); });
    if (change == kEarlyChange) early = ResidentMegabytes();
  }
  const double late = ResidentMegabytes();
  Note("Memory: {:.1f} MB after {} scene changes, {:.1f} MB after {}", early, kEarlyChange, late,
       kLateChange);
  return late - early;
}

double MemoryRatio() {
  const double floor = RunFloor(kFramesInARound).peakMb;
  Note("Peak memory: {:.0f} MB (floor {:.0f} MB)", PeakMegabytes(), floor);
  return PeakMegabytes() / floor;
}

double SimulationSpeed(int restaurant) {
  constexpr float kSecondsInARound = 60;
  const TemporaryFolder data;
  // No stage is given, unlike in WindowedGame, so nothing is shown. `data` is declared first and
  // outlives the driver that uses it.
  Driver driver({.dataFolder = data.path()});
  LaunchAsVeteran(driver);
  AwaitScene(driver, kMenuScene);
  OpenRushHour(driver, restaurant);
  RushHourCook cook(driver);
  std::vector<double> speeds;
  for (int round = 0; round < kRounds; ++round) {
    const float start = Time::Now();
    const double milliseconds = MillisecondsOf([&] {
      while (Time::Now() < start + kSecondsInARound) cook();
    });
    // Time::Now counts game time and MillisecondsOf real time. The last turn can go past the 60
    // seconds, so the game time is measured again: 60.5 s played in 500 ms give 60.5 * 1000 / 500
    // = 121.
    speeds.push_back((Time::Now() - start) * 1000 / milliseconds);
  }
  return Median(speeds);
}

}  // namespace zest
