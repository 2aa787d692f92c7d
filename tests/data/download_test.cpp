/*
 * Starts the game against a local web server that plays the publisher's host, and checks which
 * lists and settings it ends up with. An index page gives the addresses of an info page and the
 * level lists; the versions on the info page decide whether a list is fetched, and a fetched list
 * is cached on disk beside its saved version. SetUp serves a working V1 set, a test then changes
 * pages, and each StartToMenu is one more start. The failure suites run one test over many bad
 * pages.
 */
#include "data/formats/nrbf.h"
#include "data/lists/plist_data_binary.h"
#include "data/lists/plist_vog_controler.h"
#include "data/restaurants.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace zest {
namespace {

constexpr int kNuggets = 6;
constexpr int kFish = 1;

std::string ListText(const FlatList& entries) {
  std::string text = "<plist><dict>\n";
  for (const auto& [key, value] : entries)
    text += fmt::format("<key>{}</key><string>{}</string>\n", key, value);
  return text + "</dict></plist>";
}

/// A complete list in which every level has the same line.
FlatList Levels(int restaurant, const std::string& line) {
  FlatList list;
  for (int number = 1; number <= LevelCountOf(restaurant); ++number) {
    for (const char* prefix : {"DataL", "Data2L"}) list[prefix + std::to_string(number)] = line;
    for (const char* prefix : {"kUpg_", "ppUpg_"}) list[prefix + std::to_string(number)] = "1,2";
  }
  return list;
}

std::string LevelsWith(const FlatList& changes) {
  // merge keeps the entries that are there already, so the changes win: with Data2L20 given, the
  // other level lines are T=222 and that one is not.
  FlatList list = changes;
  list.merge(Levels(kNuggets, "T=222"));
  return ListText(list);
}

// The length is given because the text holds a zero byte, at which a plain C string would end.
const std::string kGarbage("<key>\xff\0</string></key><<string>", 31);
const std::string kUnpaired = "<key>71</key><true/>";

/// A publisher's host that has version V1 of two restaurants' levels.
class Download : public GameTest {
 protected:
  void SetUp() override {
    GoOnline();
    SetEnvironment("ZESTWICK_INDEX_URL", server.Url("/"));
    SetEnvironment("ZESTWICK_COUNTRY_URL", server.Url("/"));
    // In the index, 71 leads to the info list, 79 to the levels of restaurant 6 and 74 to those of
    // restaurant 1.
    server.Serve(
        "/2020VOGn.plist",
        {ListText({{"71", server.Url("/info")}, {"79", server.Url("/6")}, {"74", server.Url("/1")}})});
    server.Serve("/info", {ListText({{"R6", "V1"}, {"R1", "V1"}})});
    server.Serve("/6", {ListText(Levels(kNuggets, "T=111"))});
    server.Serve("/1", {ListText(Levels(kFish, "T=111"))});
  }

  void StartToMenu() {
    // A restart keeps the saved values and cache files, so a second call plays the next start of
    // the same installation.
    driver.IsRunning() ? Restart() : Launch();
    Until("GameStartLayer", 20s);
  }

  void PublishVersion2(WebServer::Page levels) {
    server.Serve("/info", {ListText({{"R6", "V2"}, {"R1", "V1"}})});
    server.Serve("/6", std::move(levels));
  }

  static std::string FirstLine(int restaurant) {
    return PlistDataBinary::RecordOf(restaurant).plistTargets.at(0);
  }
  static bool IsBuiltIn(int restaurant) {
    return PlistDataBinary::RecordOf(restaurant).version == "V0.0" &&
           String(Key("PlistVersionR", restaurant)) == "V0.0";
  }
  std::filesystem::path CacheFile() const { return DataFolder() / "6GDF.pld"; }

  WebServer server;
};

TEST_F(Download, ListsAreCachedAndFetchedAgainOnlyWhenTheirVersionChanges) {
  StartToMenu();
  EXPECT_EQ(FirstLine(kNuggets), "T=111");
  EXPECT_EQ(ReadNrbf(ContentsOf(CacheFile())).value().plstDatVar.version, "V1");
  EXPECT_TRUE(IsBuiltIn(4)) << "the index does not name it";

  PublishVersion2({LevelsWith({})});
  StartToMenu();
  EXPECT_EQ(FirstLine(kNuggets), "T=222");
  EXPECT_EQ(FirstLine(kFish), "T=111");
  EXPECT_EQ(server.Hits("/1"), 1);

  // With no network, T=222 can only come from the cache.
  driver.web().reach = PacedWeb::Reach::kNothing;
  StartToMenu();
  EXPECT_EQ(FirstLine(kNuggets), "T=222");
  EXPECT_EQ(String("PlistVersionR6"), "V2");
}

TEST_F(Download, SettingsComeFromTheInfoListOrTakeTheirDefaults) {
  // A word where a number belongs counts as missing: rateCounter gives its default of 9. The bare
  // & is not valid XML, yet must come through unchanged.
  server.Serve("/info", {ListText({{"Show_Pause_Ads", "0"},
                                   {"rateCounter", "often"},
                                   {"SOcounter", "3"},
                                   {"IsStoryEnabled", "YES"},
                                   {"EmailPageLink", "https://example.com/?a&b"}})});
  StartToMenu();
  EXPECT_EQ(Int("CanShowPauseAds"), 0);
  EXPECT_EQ(Int("CanShowPopupAds"), 1);
  EXPECT_EQ(Int("RateCounter"), 9);
  EXPECT_EQ(Int("SOcounter"), 3);
  EXPECT_EQ(String("IsStoryEnabled"), "YES");
  EXPECT_EQ(String("ShowPolicyPopup"), "YES");
  EXPECT_EQ(String("EmailPageLink"), "https://example.com/?a&b");
  EXPECT_EQ(String("res4Name"), "Dorvik's Cafe");
}

TEST_F(Download, TheListsInTheRemoteFolderWorkAsTheyAre) {
  server.ServePublishedLists();
  StartToMenu();
  for (const int restaurant : GameData::restaurantUnlockOrder)
    EXPECT_FALSE(IsBuiltIn(restaurant)) << restaurant;
}

struct Failure {
  const char* name;
  const char* path;
  WebServer::Page page;
};

class FailedDownload : public Download, public testing::WithParamInterface<Failure> {
 protected:
  void Fail() {
    if (GetParam().page.stalls) driver.web().patience = 400ms;
    server.Serve(GetParam().path, GetParam().page);
  }
};

using FailedSettings = FailedDownload;
class FailedLevels : public FailedDownload {};

// GoogleTest wants these names unique in a suite and made of letters, digits and underscores.
const auto kByName = [](const testing::TestParamInfo<Failure>& info) { return info.param.name; };

TEST_P(FailedSettings, EndAtTheMenuWithEverythingSwitchedOff) {
  // Set to 1 first, so that the 0 below must have been written by the failed start.
  SetInt("CanShowGameWinAds", 1);
  Fail();
  StartToMenu();
  EXPECT_EQ(Int("CanShowGameWinAds"), 0);
  EXPECT_EQ(Int("RateCounter"), 5);
  EXPECT_EQ(Int("AdsCounter"), 10);
  EXPECT_EQ(String("ShowPolicyPopup"), "NO");
  EXPECT_TRUE(IsBuiltIn(kNuggets));
  EXPECT_EQ(server.Hits("/6"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Download, FailedSettings,
    testing::Values(Failure{"IndexError", "/2020VOGn.plist", {.status = 500}},
                    Failure{"IndexStalls", "/2020VOGn.plist", {.stalls = true}},
                    Failure{"IndexGarbage", "/2020VOGn.plist", {kGarbage}},
                    Failure{"IndexWithoutInfo", "/2020VOGn.plist", {"<html>Moved</html>"}},
                    Failure{"IndexNamesAFile", "/2020VOGn.plist", {ListText({{"71", "file:///dev/null"}})}},
                    Failure{"InfoMissing", "/info", {.status = 404}},
                    Failure{"InfoStalls", "/info", {.stalls = true}},
                    Failure{"InfoUnpaired", "/info", {kUnpaired}}),
    kByName);

TEST_P(FailedLevels, LeaveTheCachedOnesInUse) {
  StartToMenu();
  const std::string cached = ContentsOf(CacheFile());
  // Only the new version number matters here; Fail then replaces the page at /6.
  PublishVersion2({});
  Fail();
  StartToMenu();
  // One request for each start: the bad list was really fetched, and once only.
  EXPECT_EQ(server.Hits("/6"), 2);
  EXPECT_EQ(FirstLine(kNuggets), "T=111");
  EXPECT_EQ(String("PlistVersionR6"), "V1");
  EXPECT_EQ(ContentsOf(CacheFile()), cached);
}

// Error sends a good list with status 503, and Unpaired, EndlessLevel and BadPrice spoil one entry
// of a complete list, so a list is taken whole or not at all.
INSTANTIATE_TEST_SUITE_P(
    Download, FailedLevels,
    testing::Values(Failure{"Error", "/6", {.body = LevelsWith({}), .status = 503}},
                    Failure{"Stalls", "/6", {.stalls = true}}, Failure{"Garbage", "/6", {kGarbage}},
                    Failure{"Unpaired", "/6", {kUnpaired + LevelsWith({})}},
                    Failure{"MissingKeys", "/6", {ListText({{"DataL1", "T=222"}})}},
                    Failure{"EndlessLevel", "/6", {LevelsWith({{"Data2L20", "T=2000000000"}})}},
                    Failure{"BadPrice", "/6", {LevelsWith({{"kUpg_6", "cheap,2"}})}}),
    kByName);

TEST_F(Download, ACacheThatCannotBeWrittenKeepsTheOldOneAndItsVersion) {
  StartToMenu();
  const std::string cached = ContentsOf(CacheFile());
  // A directory of this name blocks the file that the new cache is first written to.
  std::filesystem::create_directory(DataFolder() / "6GDF.pld.new");
  PublishVersion2({LevelsWith({})});
  StartToMenu();
  EXPECT_EQ(FirstLine(kNuggets), "T=222");
  // Still V1, to match the file that is left on disk, although this run uses the new list.
  EXPECT_EQ(String("PlistVersionR6"), "V1");
  EXPECT_EQ(ContentsOf(CacheFile()), cached);
}

TEST_F(Download, ADamagedOrIncompleteCacheGivesTheBuiltInListUntilTheNextStart) {
  StartToMenu();
  const std::string twentyLevels = ContentsOf(CacheFile());
  // Restaurant 1 gets the intact file of restaurant 6, which lacks some of its levels; restaurant
  // 6 gets half a file.
  PutContents(DataFolder() / "1GDF.pld", twentyLevels);
  PutContents(CacheFile(), twentyLevels.substr(0, twentyLevels.size() / 2));
  StartToMenu();
  EXPECT_TRUE(IsBuiltIn(kNuggets));
  EXPECT_TRUE(IsBuiltIn(kFish));
  // IsBuiltIn has shown the saved version back at V0.0, so this start finds V1 to be new and
  // downloads it.
  StartToMenu();
  EXPECT_EQ(FirstLine(kNuggets), "T=111");
}

TEST_F(Download, TheCountryIsAskedForUntilItIsKnown) {
  // The status decides: a country code in a failed answer is not stored.
  server.Serve("/json/", {R"({"status":"fail","countryCode":"DE"})"});
  StartToMenu();
  EXPECT_FALSE(Prefs::Has("MyCountryCodeis"));
  EXPECT_TRUE(PlistVOGControler::blockAds);

  server.Serve("/json/", {R"({"status":"success","countryCode":"DE"})"});
  StartToMenu();
  EXPECT_EQ(String("MyCountryCodeis"), "DE");
  EXPECT_FALSE(PlistVOGControler::blockAds);

  server.Serve("/info", {ListText({{"BlockedCountries", "FR+DE"}})});
  StartToMenu();
  EXPECT_TRUE(PlistVOGControler::blockAds);
  // The third start already knew the country and did not ask.
  EXPECT_EQ(server.Hits("/json/"), 2);
}

}  // namespace
}  // namespace zest
