// zestwick-balance: has the automatic player try every level, and says whether the level lists are fair.
#include <thread>

#include <CLI/CLI.hpp>

#include "balance/report.h"
#include "balance/workers.h"
#include "data/restaurants.h"
#include "platform/system/program.h"

namespace zest {
namespace {

int Balance(int argc, char** argv) {
  // The full list is both the default and the set of allowed names. The check takes its copy here,
  // before parsing can replace the list.
  std::vector<int> restaurants(GameData::restaurantUnlockOrder.begin(),
                               GameData::restaurantUnlockOrder.end());
  int seeds = 20, firstSeed = 1;
  // hardware_concurrency may give 0 when the number is unknown.
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
  CLI::App program("Prints how the automatic player fares on each level, and fails if a figure is missed.");
  program.add_option("restaurants", restaurants, "By index; all, if none is named")
      ->check(CLI::IsMember(restaurants));
  program.add_option("--seeds", seeds, "How often each level is tried")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  program.add_option("--first-seed", firstSeed)->capture_default_str();
  program.add_option("--jobs", jobs, "How many games run at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(program, argc, argv);

  std::vector<Career> careers;
  for (const int restaurant : restaurants) {
    // The careers of one restaurant lie side by side, one for each seed. The report below relies
    // on this: with 20 seeds, the first 20 belong to the first restaurant and the next 20 to the
    // second.
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) careers.push_back({restaurant, seed});
  }
  // This throws if any career fails, so no table is printed from incomplete results.
  PlayCareers(careers, jobs);

  std::vector<std::string> misses;
  for (std::span rest(careers); !rest.empty(); rest = rest.subspan(seeds))
    std::ranges::copy(ReportRestaurant(rest.first(seeds)), std::back_inserter(misses));
  fmt::print("\n");
  for (const std::string& miss : misses) fmt::print("MISSED {}\n", miss);
  if (misses.empty()) fmt::print("All figures are met.\n");
  // A missed figure gives exit status 1, so a script can tell.
  return misses.empty() ? 0 : 1;
}

}  // namespace
}  // namespace zest

int main(int argc, char** argv) {
  return zest::RunProgram("zestwick-balance", [&] { return zest::Balance(argc, argv); });
}
