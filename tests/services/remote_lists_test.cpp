/*
 * Runs the game against a local web server that stands for the publisher's host, and checks the
 * privacy popup and the promotion of other games. Each call of Promotes launches the game anew, so
 * whatever carries over from one call to the next was saved in the data folder or the preferences.
 * The last test calls the list reader and writer directly, without a game.
 */
#include "services/promotion/ad_info.h"
#include "services/service_links.h"
#include "services/service_test.h"
#include "support/web_server.h"

namespace zest {
namespace {

using testing::ElementsAre;

std::string List(std::string_view entries) { return fmt::format("<plist><dict>{}</dict></plist>", entries); }

// The game parameter goes in as raw XML, so a test can put a value of the wrong kind there.
std::string Allowing(std::string_view game) {
  return List(fmt::format("<key>AllowCustomAd</key><true/><key>Game</key>{}", game));
}

/// A publisher's host with the lists of remote/.
class RemoteLists : public ServiceTest {
 protected:
  void SetUp() override {
    GoOnline();
    server->ServePublishedLists();
    // Set before the first launch, which happens in the tests themselves.
    SetEnvironment("ZESTWICK_PROMOTION_URL", server->Url("/"));
  }

  /// Whether the main menu comes to offer another game.
  bool Promotes() {
    StartToMenu();
    Wait(6s);
    return CanTap("MoreGamesBtn");
  }

  /// Looks at the next game, asks for its store page, and gives the popup's layout.
  std::string VisitNextGame() {
    Tap("MoreGamesBtn");
    Wait(0.5s);
    const std::string layout = Sees("Framed") ? "Framed" : "Unframed";
    Tap("Get It");
    Tap(layout + "/CloseBtn");
    Wait(0.5s);
    return layout;
  }

  /// Makes it the only promoted game.
  void Promote(float version, const std::string& storeLink = "https://example.com/game") {
    server->Serve("/promotions.plist",
                  {WriteAdInfo({true, {{version, true, storeLink, server->Url("/sweets.png")}}})});
  }

  std::filesystem::path CachedPicture() const { return DataFolder() / "CustomAds/Ad0.jpg"; }

  // Held by pointer so that a test can take the host down with reset.
  std::unique_ptr<WebServer> server = std::make_unique<WebServer>();
};

TEST_F(RemoteLists, ThePrivacyPopupComesUntilItIsAcceptedAndNeverAgain) {
  SetEnvironment("ZESTWICK_INDEX_URL", server->Url("/"));
  Launch();
  Until("PrivacyPopup");
  Wait(0.45s);
  TapOn(Shown("AcceptBtn"));
  Tap("Privacy Policy");
  EXPECT_THAT(OpenedLinks(), ElementsAre(ServiceValue(ServiceSetting::kPrivacyUrl)));
  // Neither the early tap on AcceptBtn nor the visit to the policy has opened the way to play.
  EXPECT_FALSE(CanTap("Play"));
  EXPECT_EQ(Shown("PlayArea").opacity, 0);

  StartToMenu();
  Tap("Start");
  Wait(1s);
  EXPECT_EQ(Shown("PlayArea").opacity, 1);
  StartToMenu();
  EXPECT_FALSE(Sees("PrivacyPopup"));
}

TEST_F(RemoteLists, ThePromotionRotatesAndOutlastsItsServer) {
  ASSERT_TRUE(Promotes());
  // Two games take turns, so the third visit is to the first again. Its picture was fetched only
  // once.
  for (const char* layout : {"Framed", "Unframed", "Framed"}) EXPECT_EQ(VisitNextGame(), layout);
  EXPECT_EQ(server->Hits("/sweets.png"), 1);

  server.reset();
  ASSERT_TRUE(Promotes());
  // Three visits came before the relaunch, so the second game is next: the turn is saved too.
  EXPECT_EQ(VisitNextGame(), "Unframed");
  const std::string sweets = "https://example.com/games/sweets",
                    orchard = "https://example.com/games/orchard";
  EXPECT_THAT(OpenedLinks(), ElementsAre(sweets, orchard, sweets, orchard));
}

TEST_F(RemoteLists, ANewVersionThatIsNoPictureIsNeitherShownNorKept) {
  Promote(1);
  ASSERT_TRUE(Promotes());
  const std::string good = ContentsOf(CachedPicture());
  constexpr int kTooWide = 4097;
  const auto huge = DataFolder() / "huge.png";
  // A genuine PNG of 4097 by 1 pixels at four bytes each, refused for its width alone.
  ASSERT_TRUE(Application::Pictures().SavePng({kTooWide, 1, std::vector<std::uint8_t>(kTooWide * 4)}, huge));

  Promote(2);
  // A web page, a picture cut off after 200 bytes and the overwide one. As adVersion0 stays at 1
  // after each, version 2 is still new at the next launch and is asked for again.
  for (const std::string& bytes : {std::string("<html>"), good.substr(0, 200), ContentsOf(huge)}) {
    server->Serve("/sweets.png", {bytes});
    EXPECT_FALSE(Promotes());
    EXPECT_TRUE(ContentsOf(CachedPicture()) == good);
    EXPECT_EQ(Float("adVersion0"), 1);
  }
  server->Serve("/sweets.png", {.status = 503});
  // When the download itself fails, the kept picture is shown. Only an answer that is no usable
  // picture stops the promotion.
  EXPECT_TRUE(Promotes());
  EXPECT_EQ(Float("adVersion0"), 1);
}

TEST_F(RemoteLists, MalformedListsAndDamagedCachesEndInNoPromotion) {
  Promote(1);
  ASSERT_TRUE(Promotes());
  PutContents(CachedPicture(), "damaged");
  // A damaged picture costs one launch, and the launch after it promotes again.
  EXPECT_FALSE(Promotes());
  EXPECT_TRUE(Promotes());

  const auto cache = DataFolder() / "CustomAdData.cad";
  const std::string saved = ContentsOf(cache);
  for (const char* list : {"/promotions.plist", "/AdsVOG.plist"}) {
    server->Serve(list, {"<plist><dict><key>12"});
    EXPECT_FALSE(Promotes()) << list;
    // A list that cannot be read must not overwrite the last good one.
    EXPECT_EQ(ContentsOf(cache), saved);
  }
  server.reset();
  PutContents(cache, saved.substr(0, saved.size() / 2));
  EXPECT_FALSE(Promotes());
}

TEST_F(RemoteLists, OnlyAWebLinkIsOpenedAndAnEmptyOneCloses) {
  Promote(1, "file:///etc/passwd");
  ASSERT_TRUE(Promotes());
  // Taps the popup's CloseBtn as well, so this also shows that a refused link leaves the popup
  // open.
  VisitNextGame();
  Promote(1, "");
  ASSERT_TRUE(Promotes());
  Tap("MoreGamesBtn");
  Wait(0.5s);
  // Here the popup closes by itself, so VisitNextGame would find no CloseBtn to tap.
  Tap("Get It");
  EXPECT_FALSE(Sees("PromotionPopup"));
  EXPECT_THAT(OpenedLinks(), testing::IsEmpty());
}

TEST(PromotionList, IsReadByPositionAndRefusesValuesOfTheWrongKind) {
  const std::string forbidding = List("<key>AllowCustomAd</key><false/><key>Game</key><dict/>");
  EXPECT_EQ(ReadAdInfo(forbidding), AdInfo{});
  // The same entries in the other order count as no permission, because AllowCustomAd has to come
  // first.
  EXPECT_EQ(ReadAdInfo(List("<key>Game</key><dict/><key>AllowCustomAd</key><true/>")), AdInfo{});
  const CustomAdInfo plain{0, true, ServiceValue(ServiceSetting::kPromotionStoreUrl), ""};
  // The second argument overrides the refusal. The empty entry is then filled with defaults:
  // version 0, framed, the general store link and no picture.
  EXPECT_EQ(ReadAdInfo(forbidding, true), (AdInfo{true, {plain}}));

  for (const std::string& list : {List("<key>AllowCustomAd</key><string>YES</string>"), Allowing("<array/>"),
                                  Allowing("<dict><key>AdVersion</key><integer>1</integer></dict>"),
                                  Allowing("<dict><key>IsFramed</key><string/></dict>"),
                                  Allowing("<dict><key>AdSSLink</key><true/></dict>")}) {
    // A wrong kind of value gives nullopt, which differs from the empty AdInfo of a list that
    // merely forbids.
    EXPECT_EQ(ReadAdInfo(list), std::nullopt) << list;
  }
  // The & and < have to be escaped to survive the round trip, and 1.1f has to come back as exactly
  // the same float.
  const AdInfo awkward{true, {{1.1f, false, "https://example.com/?a=1&b=<2>", ""}, plain}};
  EXPECT_EQ(ReadAdInfo(WriteAdInfo(awkward)), awkward);
}

}  // namespace
}  // namespace zest
