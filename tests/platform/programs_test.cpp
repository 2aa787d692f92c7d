// The game and the driver as processes of their own.
#include <csignal>
#include <cstdio>

#include <sys/wait.h>

#include "support/game_test.h"

namespace zest {
namespace {

using testing::HasSubstr;

std::string Quoted(const std::filesystem::path& path) { return '\'' + path.string() + '\''; }

/// A shell command, with all that it prints.
class Process {
 public:
  // The shell prints its own process number and is then replaced by the command, which keeps that
  // number. So the first line read is the id to kill, and error output arrives with the rest.
  explicit Process(const std::string& command)
      // NOLINTNEXTLINE(bugprone-command-processor): the commands are the tests' own.
      : output(popen(("echo $$; exec 2>&1 " + command).c_str(), "r")) {
    id = std::stoi(ReadLine());
  }
  ~Process() {
    if (output) Kill();
  }

  /// Empty at the end.
  std::string ReadLine() {
    std::string line;
    // The line break is kept, so a blank line in the output is not mistaken for the end.
    for (int letter; !line.ends_with('\n') && (letter = std::fgetc(output)) != EOF;)
      line += static_cast<char>(letter);
    return line;
  }

  std::string ReadAll() {
    std::string all;
    for (std::string line; !(line = ReadLine()).empty();) all += line;
    return all;
  }

  // Waits for the process to end. The pointer is cleared so that the destructor does not close it
  // again, and -1 stands for an end by a signal.
  int ExitCode() {
    const int status = pclose(std::exchange(output, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Kill() {
    kill(id, SIGKILL);
    ExitCode();
  }

 private:
  std::FILE* output;
  pid_t id;
};

class Programs : public testing::Test {
 protected:
  // The commands go into one file that each call overwrites, so a process must be finished with it
  // before the next is prepared.
  std::string Drive(const std::string& data, const std::string& commands, int seed = 1) {
    PutContents(folder.path() / "commands", commands);
    return fmt::format("{} --data {} --seed {} <{}", Quoted(ProgramFolder() / "zestwick-drive"),
                       Quoted(folder.path() / data), seed, Quoted(folder.path() / "commands"));
  }

  void ExpectRefusal(const std::filesystem::path& game, const std::string& reason) {
    Process process(
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                    "XDG_DATA_HOME={} timeout 60 {}",
                    Quoted(folder.path()), Quoted(game)));
    // The reason must be the first and last thing printed. A game that hangs is ended by timeout
    // with a code other than 1, and fails too.
    EXPECT_THAT(process.ReadLine(), HasSubstr(reason));
    EXPECT_EQ(process.ReadAll(), "");
    EXPECT_EQ(process.ExitCode(), 1);
  }

  const std::filesystem::path game = ProgramFolder() / "zestwick";
  TemporaryFolder folder;
};

TEST_F(Programs, WithoutADisplayTheGameSaysSo) { ExpectRefusal(game, "no display"); }

TEST_F(Programs, WithoutItsAssetsTheGameSaysSo) {
  std::filesystem::create_directory(folder.path() / "bin");
  // The program is copied alone, into a folder with no assets beside it.
  std::filesystem::copy(game, folder.path() / "bin");
  ExpectRefusal(folder.path() / "bin/zestwick", "assets are missing");
}

TEST_F(Programs, ASecondCopyLeavesTheSavedGameToTheFirst) {
  // This is the folder the game arrives at through XDG_DATA_HOME, and the driver holds it while
  // the game starts.
  const Driver first({.dataFolder = folder.path() / "zestwick"});
  ExpectRefusal(game, "already running");
}

TEST_F(Programs, TheSameSeedAndCommandsGiveTheSameAnswers) {
  const std::string commands = "monkey 25\nlook\nsounds\nrestart\nmonkey 15\nlook\nsounds\n";
  const std::string answers = Process(Drive("first", commands, 7)).ReadAll();
  EXPECT_THAT(answers, HasSubstr("\"targets\""));
  // A data folder of its own, so that nothing saved by the first run can influence the second.
  EXPECT_EQ(Process(Drive("second", commands, 7)).ReadAll(), answers);
  EXPECT_NE(Process(Drive("third", commands, 8)).ReadAll(), answers);
}

TEST_F(Programs, AKillWhileSavingLeavesAWholeSave) {
  // Long values make each save span many pages, and so a kill likely to land inside one.
  constexpr int kKeys = 4, kRounds = 8;
  // Round 0 is 40,000 times a, round 1 the same of b, so a later round compares greater.
  const auto value = [](int round) { return std::string(40'000, static_cast<char>('a' + round)); };
  std::string commands;
  for (int round = 0; round < kRounds; ++round) {
    for (int key = 0; key < kKeys; ++key) commands += fmt::format("set k{} \"{}\"\n", key, value(round));
    commands += "background\nforeground\n";
  }

  for (int saves = 1; saves <= 4; ++saves) {
    const std::string data = fmt::format("kill-{}", saves);
    Process process(Drive(data, commands));
    // A round is four sets and two more commands. With an answer line for each, saves = 1 reads 6
    // + 4 = 10 lines, and the kill falls around the second save.
    for (int line = 0; line < saves * (kKeys + 2) + kKeys; ++line) process.ReadLine();
    // From 100 to 400 microseconds, to strike at different moments of the save.
    usleep(saves * 100);
    process.Kill();

    const Driver survivor({.dataFolder = folder.path() / data});
    const std::string first = Prefs::GetString("k0");
    // The save under way may have finished or not, so a newer round is accepted as well.
    EXPECT_TRUE(first >= value(saves - 1)) << "a finished save was lost";
    // Keys from two different rounds would mean that half a save was kept.
    for (int key = 1; key < kKeys; ++key) EXPECT_TRUE(Prefs::Holds(Key("k", key), first));
  }
}

}  // namespace
}  // namespace zest
