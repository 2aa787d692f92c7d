/*
 * Boils the careers of one restaurant down to a printed table and a list of missed figures.
 * LevelFigures gathers one level's results over all seeds, and both the table row and the verdict
 * on the level are drawn from it. The verdict on the whole restaurant then weighs winnings against
 * the price of the kitchen. The careers must not be empty and must share one restaurant, since the
 * first of them supplies the name, the price and the target lines.
 */
#include "balance/report.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/formats/target_line.h"
#include "data/restaurants.h"

namespace zest {
namespace {

// With 20 seeds, 16 successes are enough and 15 are a miss.
constexpr double kReliableShare = 16.0 / 20;
constexpr double kMost = 0.5;
constexpr int kGentleLevels = 5;
constexpr int kShortestFirstClock = 30, kLongestFirstClock = 50;
constexpr int kLongestClock = 190;

/// One level, over all seeds.
class LevelFigures {
 public:
  // Keeps only a view, so the careers must outlive this object.
  LevelFigures(std::span<const Career> careers, int level) : careers(careers), level(level) {}

  const char* Line() const { return careers.front().levels[level].line.data(); }
  bool IsHard() const { return ParseTargetLine(Line()).value().mode == "h"; }

  int Median(int LevelResult::*field) const {
    // For an even number of seeds this is the upper of the two middle values: of 20, the one at
    // index 10.
    return Sorted([=](auto& result) { return result.*field; })[careers.size() / 2];
  }
  std::vector<int> Sorted(int trial, auto field) const {
    return Sorted([=](const LevelResult& result) { return result.trials[trial].*field; });
  }
  int Median(int trial, int TrialResult::*field) const { return Sorted(trial, field)[careers.size() / 2]; }
  int Count(int trial, bool TrialResult::*field) const {
    // Sorted turns each bool into 0 or 1, so counting ones counts the successes.
    return static_cast<int>(std::ranges::count(Sorted(trial, field), 1));
  }
  double Share(int trial, bool TrialResult::*field) const {
    return Count(trial, field) / static_cast<double>(careers.size());
  }

 private:
  std::vector<int> Sorted(auto valueOf) const {
    std::vector<int> values;
    for (const Career& career : careers) values.push_back(valueOf(career.levels[level]));
    std::ranges::sort(values);
    return values;
  }

  std::span<const Career> careers;
  int level;
};

// The column widths must match PrintRow, where a trial's "{:5} ({:2})" fills the same 10
// characters as its name here.
void PrintHeading(std::span<const Career> careers) {
  fmt::print("\nRestaurant {}: keys earned on {} seeds, and (three stars)\n{:>5}  {:40}{:>6}{:>9}{:>9}",
             careers.front().restaurant, careers.size(), "level", "line", "clock", "upgrades", "winnings");
  for (const Trial& trial : kTrials) fmt::print("{:>10}", trial.name);
  fmt::print("{:>9}\n", "1/s wins");
}

void PrintRow(int level, const LevelFigures& figures) {
  fmt::print("{:5}  {:40}{:6}{:9}{:9}", level + 1, figures.Line(),
             figures.Median(kFirstPlay, &TrialResult::clock), figures.Median(&LevelResult::upgrades),
             figures.Median(&LevelResult::winnings));
  for (int trial = 0; trial < kTrialCount; ++trial)
    fmt::print("{:5} ({:2})", figures.Count(trial, &TrialResult::key),
               figures.Count(trial, &TrialResult::threeStars));
  fmt::print("{:9}\n", figures.Count(kSlow, &TrialResult::won));
}

/// Null if the level is as it should be.
const char* FaultOf(int globalLevel, const LevelFigures& figures) {
  // Only the first fault found is reported, so a level with a hard key does not also show that it
  // is too long.
  if (figures.Share(kFirstPlay, &TrialResult::key) < kReliableShare) return "its key is too hard";
  if (figures.Share(kReplay, &TrialResult::key) < kReliableShare) return "its key is too hard on a replay";
  if (globalLevel < kGentleLevels && figures.Share(kSlow, &TrialResult::won) < kReliableShare)
    return "too hard for a beginner";
  for (const int trial : {kFirstPlay, kReplay}) {
    // The longest clock of all seeds counts here, not the median, so a single seed above the limit
    // is a miss.
    if (figures.Sorted(trial, &TrialResult::clock).back() > kLongestClock) return "too long";
  }
  const int clock = figures.Median(kFirstPlay, &TrialResult::clock);
  if (globalLevel == 0 && (clock < kShortestFirstClock || clock > kLongestFirstClock))
    return "not about 40 s long";
  return nullptr;
}

}  // namespace

std::vector<std::string> ReportRestaurant(std::span<const Career> careers) {
  const int restaurant = careers.front().restaurant;
  const int levels = LevelCountOf(restaurant);
  std::vector<std::string> misses;
  const auto miss = [&](std::string_view what) {
    misses.push_back(fmt::format("restaurant {}: {}", restaurant, what));
  };

  PrintHeading(careers);
  int hard = 0, hardFailed = 0;
  for (int level = 0; level < levels; ++level) {
    const LevelFigures figures(careers, level);
    PrintRow(level, figures);
    if (const char* fault = FaultOf(GlobalLevel(restaurant, level), figures))
      miss(fmt::format("level {}: {}", level + 1, fault));
    hard += figures.IsHard();
    // A hard level counts as failed when the slowest player wins on fewer than half of the seeds;
    // 10 wins of 20 do not count.
    hardFailed += figures.IsHard() && figures.Share(kSlow, &TrialResult::won) < kMost;
  }

  const int price = careers.front().kitchenPrice;
  // Winnings include the level they are read from. With 20 levels, index 9 gives the sum after ten
  // levels, and index 18 the sum after nineteen, just before the last.
  const int byHalfway = LevelFigures(careers, (levels - 1) / 2).Median(&LevelResult::winnings);
  const int beforeLast = LevelFigures(careers, levels - 2).Median(&LevelResult::winnings);
  fmt::print("The kitchen costs {}: {} % is won by halfway, {} % by the last level. ", price,
             100 * byHalfway / price, 100 * beforeLast / price);
  fmt::print("At 1 tap a second {} of {} hard levels are failed.\n", hardFailed, hard);
  // The limits compare coins, not the rounded percentages printed above. For a kitchen of 3000,
  // winning 3000 by halfway is too much, and 1500 before the last level is still too little.
  if (byHalfway >= price) miss("the kitchen is too cheap");
  if (beforeLast <= kMost * price) miss("the kitchen is too dear");
  if (hardFailed <= kMost * hard) miss("the hard levels are too easy");
  return misses;
}

}  // namespace zest
