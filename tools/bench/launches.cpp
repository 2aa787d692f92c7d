/*
 * Runs programs of this build as child processes and times them by what they print. A launch lasts
 * from just before the spawn until the child's first line arrives; RunFloor then reads a second
 * line with that child's figures. GameFirstPictureMs and ShowFirstPicture are the two ends of one
 * exchange: the first starts zestwick-bench with kFirstPictureOption, and the second, called in
 * the new process, prints the line that stops the clock.
 */
#include "bench/launches.h"

#include <cstdio>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "bench/gauges.h"
#include "platform/desktop.h"
#include "platform/system/temporary_folder.h"

namespace zest {
namespace {

/// A program of this build, whose output is read line by line.
class Child {
 public:
  Child(const std::string& program, std::vector<std::string> words) : name(program) {
    words.insert(words.begin(), ProgramFolder() / program);
    // These pointers lead into `words`, which must stay as it is until the process has been
    // spawned.
    const std::vector<char*> arguments = ArgumentsOf(words);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe can be made");
    output.reset(fdopen(ends[0], "r"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy of the write end. Were this one left open, ReadLine would wait
    // forever for a child that has died, since the pipe would not come to its end.
    close(ends[1]);
    if (error) throw std::runtime_error(name + " cannot be started");
  }
  // Runs before `output` is closed, so the child can still write while it finishes. RunFloor and
  // GameFirstPictureMs thus return only after their process has ended, and launches do not
  // overlap.
  ~Child() { waitpid(id, nullptr, 0); }

  std::string ReadLine() {
    char line[256];
    if (!std::fgets(line, sizeof line, output.get())) throw std::runtime_error(name + " ended early");
    return line;
  }

 private:
  std::string name;
  pid_t id = 0;
  Handle<std::FILE, std::fclose> output;
};

/// Starts the program in `child`, and gives the time until its first line.
double TimeLaunch(std::optional<Child>& child, const std::string& program, std::vector<std::string> words) {
  // The child is put into the caller's optional, so that the wait for its exit falls outside the
  // measured time and more lines can be read from it.
  return MillisecondsOf([&] { child.emplace(program, std::move(words)).ReadLine(); });
}

}  // namespace

// The result holds pointers into `words` and is good only while those strings are neither changed
// nor destroyed. The null at the end is how posix_spawn and execvp find the end of the list.
std::vector<char*> ArgumentsOf(std::vector<std::string>& words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  return arguments;
}

FloorRun RunFloor(int frames) {
  std::optional<Child> floor;
  FloorRun run{.firstPictureMs = TimeLaunch(floor, "zestwick-floor", {std::to_string(frames)})};
  std::istringstream(floor.value().ReadLine()) >> run.frameMs >> run.peakMb;
  return run;
}

double GameFirstPictureMs() {
  // Declared before the child and so destroyed after it: the game has exited by the time its
  // folder goes.
  const TemporaryFolder data;
  std::optional<Child> game;
  return TimeLaunch(game, "zestwick-bench", {kFirstPictureOption, data.path()});
}

void ShowFirstPicture(const std::filesystem::path& dataFolder) {
  Desktop desktop(dataFolder);
  Engine engine(desktop.AsHost());
  SetUpGame(Surroundings::kHeadless);
  engine.Launch();
  desktop.RunFrame(engine, 0);
  std::puts("shown");
  // Standard output is a pipe here and so fully buffered. Without the flush the line would leave
  // only at exit, and the shutdown would count as part of the launch.
  std::fflush(stdout);
}

}  // namespace zest
