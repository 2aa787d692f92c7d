#include "platform/preference_database.h"

#include <csignal>

#include <sys/resource.h>

#include "support/game_test.h"

namespace zest {
namespace {

/// No file can grow, or be written to, while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &former);
    const rlimit none{0, former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, formerHandler);
  }

 private:
  void (*formerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit former{};
};

class SavedGame : public GameTest {
 protected:
  void SetUp() override {
    Launch([](Scene&) {});
    SetInt("Coins", 120);
    Restart();
  }

  std::filesystem::path File(const std::string& suffix = "") {
    return DataFolder() / (PreferenceDatabase::kFileName + suffix);
  }
};

TEST_F(SavedGame, KeepsEveryKindOfValueExactly) {
  const std::string awkward("it's \0 \xff; DROP", 14);
  SetInt("Least", INT32_MIN);
  SetFloat("Third", 1.0f / 3);
  SetString("Digits", "007");
  SetString(awkward, awkward);
  Prefs::Delete("Coins");
  Restart();
  EXPECT_EQ(Int("Least"), INT32_MIN);
  EXPECT_EQ(Float("Third"), 1.0f / 3);
  EXPECT_EQ(String("Digits"), "007");
  EXPECT_EQ(String(awkward), awkward);
  EXPECT_FALSE(Prefs::Has("Coins"));
}

TEST_F(SavedGame, ADamagedFileIsSetAsideEachTimeAndTheGameSavesAgain) {
  std::string brokenInside = ContentsOf(File());
  std::fill(brokenInside.begin() + brokenInside.size() / 2, brokenInside.end(), '\x55');
  const std::string damages[] = {std::string(5000, 'x'), brokenInside};
  for (const std::string& damaged : damages) {
    Quit();
    PutContents(File(), damaged);
    Restart();
    EXPECT_FALSE(Prefs::Has("Coins"));
    SetInt("Coins", 7);
    Restart();
    EXPECT_EQ(Int("Coins"), 7);
  }
  EXPECT_TRUE(ContentsOf(File(".damaged-1")) == damages[0]);
  EXPECT_TRUE(ContentsOf(File(".damaged-2")) == damages[1]);
}

TEST_F(SavedGame, OnAFullDiskItOpensAndSavesOnceThereIsRoom) {
  {
    const FullDisk full;
    Restart();
    Prefs::Add("Coins", 5);
    Wait(3s);
  }
  EXPECT_TRUE(Logged("cannot be saved"));
  Wait(1.1s);
  driver.Kill();
  EXPECT_EQ(Int("Coins"), 125);
}

TEST_F(SavedGame, OneThatCouldNotBeReadIsNeverWrittenOver) {
  const TemporaryFolder folder;
  PreferenceDatabase lockedOut(folder.path(), driver.device());
  {
    PreferenceDatabase holder(folder.path(), driver.device());
    ASSERT_TRUE(holder.Write({{"Coins", 120}}));
    EXPECT_TRUE(lockedOut.Load().empty());
  }
  EXPECT_FALSE(lockedOut.Write({{"Coins", 0}}));
  EXPECT_EQ(lockedOut.Load().at(0).value, PreferenceValue(120));
}

}  // namespace
}  // namespace zest
