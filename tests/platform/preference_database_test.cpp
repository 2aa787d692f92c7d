/*
 * Saves, damages and reopens the game's preference file, and checks what survives and what the
 * player is told. SavedGame starts each test with 120 coins already on disk, and two guards make
 * writing fail for as long as they live. Whole-game tests go through the driver, while the last
 * ones open PreferenceDatabase directly on a temporary folder. Files are changed after Quit, so
 * that the running game is not using them.
 */
#include "platform/preference_database.h"

#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "driver/player/auto_player.h"
#include "support/kitchen.h"

namespace zest {
namespace {

using testing::HasSubstr;

/// No file can grow, or be written to, while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &former);
    // The hard limit is kept, because an ordinary process may raise its soft limit again only up
    // to that.
    const rlimit none{0, former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // The limit is lifted before the handler returns, since by default the signal ends the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, formerHandler);
  }

 private:
  // Runs before the constructor's body, so the signal is already ignored when the limit drops. A
  // write then fails with an error instead of killing the tests.
  void (*formerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit former{};
};

/// A folder and its files cannot be changed while this lives, not even by the superuser.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder(std::move(folder)) { AllowWriting(false); }
  ~ReadOnlyFolder() { AllowWriting(true); }

 private:
  void AllowWriting(bool isAllowed) const {
    namespace fs = std::filesystem;
    const auto change = isAllowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    // The folder's own permission governs creating, renaming and removing entries; writing into an
    // existing file depends on the file's.
    for (const fs::path& file : fs::directory_iterator(folder))
      fs::permissions(file, fs::perms::owner_write, change);

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3];
    syscall(SYS_capget, &header, rights);
    // Permission bits do not bind a process with CAP_DAC_OVERRIDE. It is taken from the effective
    // set alone and stays permitted, which is what lets the destructor bring it back. The zero in
    // the header means the calling thread.
    rights[0].effective = rights[0].permitted & ~(isAllowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, rights);
  }

  std::filesystem::path folder;
};

class SavedGame : public Kitchen {
 protected:
  void SetUp() override {
    Launch([](Scene&) {});
    SetInt("Coins", 120);
    Restart();
  }

  /// Launches the whole game, wins a level and quits.
  void PlayOn() {
    Quit();
    driver.firstScene = nullptr;
    OpenLevel(kNuggetsRestaurant, 1);
    EXPECT_EQ(Int("Coins"), 120);
    EXPECT_TRUE(AutoPlayer(driver).PlayLevel().won);
    Quit();
  }

  std::filesystem::path File(const std::string& suffix = "") {
    return DataFolder() / (PreferenceDatabase::kFileName + suffix);
  }
};

TEST_F(SavedGame, KeepsEveryKindOfValueExactly) {
  // The length is given because the text holds a zero byte, at which a plain C string would end:
  // five characters, the zero and eight more make 14.
  const std::string awkward("it's \0 \xff; DROP", 14);
  SetInt("Least", INT32_MIN);
  SetFloat("Third", 1.0f / 3);
  // Must come back as text, and not as the number 7.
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
  // The first half stays as it was, so the file still begins like a good one, unlike the 5000
  // letters.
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
  // The second damage gets a number of its own and must not replace the first. Comparing inside
  // EXPECT_TRUE keeps the raw bytes out of a failure's message.
  EXPECT_TRUE(ContentsOf(File(".damaged-1")) == damages[0]);
  EXPECT_TRUE(ContentsOf(File(".damaged-2")) == damages[1]);
}

TEST_F(SavedGame, ThePlayerIsToldWhereTheDamagedFileIsKeptAndPlaysANewGame) {
  Quit();
  PutContents(File(), std::string(5000, 'x'));
  driver.firstScene = nullptr;
  Restart();
  Until("GameStartLayer");
  ASSERT_EQ(driver.device().told.size(), 1);
  EXPECT_EQ(driver.device().told[0].title, "Your saved game was damaged");
  EXPECT_THAT(driver.device().told[0].text, HasSubstr("so a new game begins"));
  EXPECT_THAT(driver.device().told[0].text, HasSubstr("kept, unchanged, as\n" + File(".damaged-1").string()));

  Tap("Play");
  Until("6-Nuggets-Restaurant");
  Restart();
  // The default of -1 tells a stored 0 from a key that is not there.
  EXPECT_EQ(Prefs::GetInt("r6l0", -1), 0);
  EXPECT_FALSE(Prefs::Has("Coins"));
  EXPECT_EQ(driver.device().told.size(), 1);
}

TEST_F(SavedGame, ThePlayerIsToldOnceThatProgressCannotBeSavedAndPlaysOn) {
  Quit();
  {
    // PlayOn launches and quits within this scope, so opening, playing and the last save all meet
    // the locked folder.
    const ReadOnlyFolder readOnly(DataFolder());
    PlayOn();
  }
  ASSERT_EQ(driver.device().told.size(), 1);
  EXPECT_EQ(driver.device().told[0].title, "Your progress cannot be saved");
  EXPECT_THAT(driver.device().told[0].text,
              HasSubstr("cannot save your progress in\n" + DataFolder().string() + "\n"));
  EXPECT_THAT(driver.device().told[0].text, HasSubstr("You can play on"));
  EXPECT_THAT(driver.device().told[0].text, HasSubstr("What was saved there before is left as it was"));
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
  // Killed and not quit, so the 120 coins and the 5 added must have been saved in the second since
  // there was room.
  driver.Kill();
  EXPECT_EQ(Int("Coins"), 125);
}

TEST_F(SavedGame, TheGamePlaysOnAFullDiskAndInAReadOnlyFolderAndLeavesItAsItWas) {
  Quit();
  const std::string before = ContentsOf(File());
  {
    const FullDisk full;
    PlayOn();
  }
  EXPECT_TRUE(Logged("cannot be saved"));
  // Otherwise the full disk's entry would satisfy the check after the read-only round.
  driver.device().logged.clear();
  {
    const ReadOnlyFolder readOnly(DataFolder());
    PlayOn();
  }
  EXPECT_TRUE(Logged("cannot be saved"));
  EXPECT_TRUE(ContentsOf(File()) == before);
}

TEST_F(SavedGame, WhereverItIsCutShortOrOverwrittenItIsReadOrKeptAndTheGameSavesAgain) {
  for (int level = 0; level < 400; ++level) SetFlag(Key("isKeyCollected", level));
  Quit();
  const std::string whole = ContentsOf(File());
  // Goes 2, 11, 20 and so on to 128, then 1149: closely through the start of the file, and in long
  // strides through the rest.
  for (std::size_t at = 2; at < whole.size(); at += at < 120 ? 9 : 1021) {
    // One copy is cut off at this point; the other goes on, with four bytes overwritten there.
    for (const std::string& damaged :
         {whole.substr(0, at), std::string(whole).replace(at, 4, "\xff\xff\xff\xff")}) {
      SCOPED_TRACE(fmt::format("at {} of {} bytes", at, damaged.size()));
      const TemporaryFolder folder;
      const std::filesystem::path file = folder.path() / PreferenceDatabase::kFileName;
      PutContents(file, damaged);
      {
        PreferenceDatabase database(folder.path(), driver.device());
        // Nothing loaded means that the file was given up, and then its exact bytes must be found
        // under the new name. Either way the next Write has to work.
        if (database.Load().empty()) {
          EXPECT_TRUE(ContentsOf(file.string() + ".damaged-1") == damaged);
        }
        EXPECT_TRUE(database.Write({{"Coins", 7}, {"isKeyCollected399", "false"}}));
      }
      EXPECT_THAT(PreferenceDatabase(folder.path(), driver.device()).Load(),
                  testing::Contains(testing::Field(&PreferenceEntry::value, PreferenceValue(7))));
    }
  }
}

TEST_F(SavedGame, OneThatCouldNotBeReadIsNeverWrittenOver) {
  const TemporaryFolder folder;
  PreferenceDatabase lockedOut(folder.path(), driver.device());
  {
    PreferenceDatabase holder(folder.path(), driver.device());
    ASSERT_TRUE(holder.Write({{"Coins", 120}}));
    EXPECT_TRUE(lockedOut.Load().empty());
  }
  // The holder is gone by now, but this database has not managed to read the file since, and
  // writing would cost the player the 120 coins.
  EXPECT_FALSE(lockedOut.Write({{"Coins", 0}}));
  EXPECT_EQ(lockedOut.Load().at(0).value, PreferenceValue(120));
}

}  // namespace
}  // namespace zest
