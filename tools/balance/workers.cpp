/*
 * Forks a child for each career and collects the results through memory that parent and children
 * share. Each child writes only to its own slot, and the parent copies the slots back once all
 * children have ended.
 */
#include "balance/workers.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zest {
namespace {

// A string or vector member would point into the child's own heap, which the parent cannot read.
static_assert(std::is_trivially_copyable_v<Career>);

[[noreturn]] void PlayAndExit(Career& career) {
  std::string folder = std::filesystem::temp_directory_path() / "zestwick-balance-XXXXXX";
  int status = EXIT_SUCCESS;
  try {
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");
    PlayCareer(career, folder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "restaurant {}, seed {}: {}\n", career.restaurant, career.seed, error.what());
    status = EXIT_FAILURE;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  // Leaves without running the exit handlers or flushing the output buffers inherited from the
  // parent.
  std::_Exit(status);
}

bool NextWorkerSucceeds() {
  int status = 0;
  // A child killed by a signal counts as failed too.
  return wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

void PlayCareers(std::vector<Career>& careers, int jobs) {
  const std::size_t bytes = careers.size() * sizeof(Career);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("there is no memory for the results");
  const std::span shared(static_cast<Career*>(memory), careers.size());
  std::ranges::uninitialized_copy(careers, shared);

  int running = 0, failed = 0;
  for (Career& career : shared) {
    for (; running >= jobs; --running) failed += !NextWorkerSucceeds();
    const pid_t worker = fork();
    if (worker == 0) PlayAndExit(career);
    // A failed fork counts as a failed career, and the others still run.
    ++(worker > 0 ? running : failed);
  }
  for (; running > 0; --running) failed += !NextWorkerSucceeds();

  std::ranges::copy(shared, careers.begin());
  munmap(memory, bytes);
  if (failed > 0) throw std::runtime_error(fmt::format("{} of {} careers failed", failed, careers.size()));
}

}  // namespace zest
