/*
 * Runs each trial in a process of its own, so that a crash or a hang ends that trial alone. The
 * parent keeps up to the given number of children going, and judges each by its exit status.
 */
#include "faults/trial.h"

#include <cstdio>
#include <cstring>
#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zest {
namespace {

namespace fs = std::filesystem;

/// Of processor time, which a busy machine does not stretch. A trial that needs more is taken to hang.
constexpr rlim_t kMostSeconds = 600;

pid_t Start(const Trial& trial, const fs::path& folder) {
  // Output still in the buffers would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t process = fork();
  Require(process >= 0, "no process can be started");
  if (process > 0) return process;

  // The soft limit raises SIGXCPU, and the hard one kills a second later if that did not end the
  // process.
  const rlimit limit{kMostSeconds, kMostSeconds + 1};
  setrlimit(RLIMIT_CPU, &limit);
  try {
    fs::create_directories(folder);
    trial.run(folder);
  } catch (const std::exception& error) {
    fmt::print("{}: {}\n", trial.name, error.what());
    std::exit(EXIT_FAILURE);
  }
  // Reached only on success, so a failed trial keeps its data. The child must exit here, or it
  // would return into the parent's loop and start trials itself.
  fs::remove_all(folder);
  std::exit(EXIT_SUCCESS);
}

}  // namespace

int RunTrials(const std::vector<Trial>& trials, const fs::path& scratch, int jobs) {
  std::map<pid_t, const Trial*> running;
  int failures = 0;
  for (auto next = trials.begin(); next != trials.end() || !running.empty();) {
    // Free places are filled before waiting. There must be at least one job, or nothing would ever
    // start.
    if (next != trials.end() && std::ssize(running) < jobs) {
      running[Start(*next, scratch / next->name)] = &*next;
      ++next;
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended || status == 0) continue;
    ++failures;
    fmt::print("FAILED {} {}\n", ended.mapped()->name,
               WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
  }
  return failures;
}

}  // namespace zest
