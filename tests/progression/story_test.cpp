/*
 * Plays the story that comes before the first level, from the pages and their typed text to
 * skipping, speeding up and the kitchen that follows. The story is off unless a downloaded setting
 * enables it, so PressPlay runs a local web server, launches the game against it and waits for the
 * first page. Saved progress must be set before PressPlay, and the tests then check that the story
 * does not undo it.
 */
#include "driver/player/campaign.h"
#include "progression/story/story_handler.h"
#include "progression/story/text_writter.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace zest {
namespace {

constexpr const char* kFirstKitchen = "6-Nuggets-Restaurant";

// Builds a property list with a single entry, the form in which the server answers.
std::string ListOf(std::string_view key, std::string_view value) {
  return fmt::format("<plist><dict><key>{}</key><string>{}</string></dict></plist>", key, value);
}

class Story : public GameTest {
 protected:
  /// A publisher has switched the story on.
  void PressPlay() {
    GoOnline();
    SetEnvironment("ZESTWICK_INDEX_URL", server.Url("/"));
    // The inner list is served first, because its address is the value that the index carries
    // under 71. All of this has to stand before Launch, when the game can ask for it.
    server.Serve("/2020VOGn.plist", {ListOf("71", server.Serve("/info", {ListOf("IsStoryEnabled", "YES")}))});
    SetFlag("PolicyPopupApear", false);
    Launch();
    Until("GameStartLayer");
    Tap("Play");
    Until("StoryBoard 1", 10s);
  }
  static std::string Page() { return Shown("Page").Get<Image>()->picture.name(); }

  WebServer server;
};

TEST_F(Story, TellsItsFivePagesOnceAndLeadsIntoTheFirstLevel) {
  PressPlay();
  int page = 0;
  for (const char* words :
       {"Meet Tavi!", "If one door", "not going to be easy", "Good news!", "new beginning"}) {
    Until([words] { return Shows(words); }, 12s);
    EXPECT_EQ(Page(), fmt::format("story/page{}", ++page));
  }
  Until("ContinueBtn", 5s);
  Wait(0.5s);
  EXPECT_FALSE(Flag("isStoryFinished"));
  Tap("Continue");
  Until(kFirstKitchen, 10s);

  Restart();
  Until("GameStartLayer");
  Tap("Play");
  Until(kFirstKitchen, 10s);
}

TEST_F(Story, CanBeSkippedAfter22SecondsAndKeepsTheStarsAlreadyWon) {
  SetInt("r6l0", 3);
  PressPlay();
  Wait(21.5s);
  // At 21.5 seconds a tap on the button must do nothing; a second later the same button works.
  TapOn(Shown("SkipBtn"));
  EXPECT_FALSE(Flag("isStoryFinished"));
  Wait(1s);
  Tap("Skip");
  Until(kFirstKitchen, 10s);
  EXPECT_TRUE(Flag("isStoryFinished"));
  EXPECT_EQ(Int("r6l0"), 3);
}

TEST_F(Story, SwitchedOnLateItsFirstLevelDoesNotSetAPlayerBack) {
  SetFlag("DirectedGamePlay");
  // The story leads into the very first level even here. Winning it may add stars but must not
  // pull the highest level back from 4.
  SetInt("HighestUnlockedLevel", 4);
  PressPlay();
  Wait(23s);
  Tap("Skip");
  Until(kFirstKitchen, 10s);
  Campaign(driver).FinishLevel();
  EXPECT_GT(Int("r6l0"), 0);
  EXPECT_EQ(Int("HighestUnlockedLevel"), 4);
}

TEST_F(Story, RunFastItEndsOnTheLastPageAndTheLevelRunsAtItsOwnPace) {
  PressPlay();
  Tap("Faster");
  Until("ContinueBtn", 5s);
  Wait(1s);
  EXPECT_EQ(Page(), "story/page5");
  EXPECT_TRUE(Shows("new beginning"));
  Tap("Continue");
  Until(kFirstKitchen, 10s);
  Step();
  // The story's higher speed must not carry over into the level.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Story, TextIsTypedInWholeLetters) {
  Launch([](Scene& scene) {
    Object& text = scene.canvas.AddChild("Typed").Sized(200, 50);
    text.Add<Label>("Olé!");
    text.Add<TextWritter>();
  });
  // The third letter takes two bytes in UTF-8, so typing byte by byte would show a broken one. The
  // last entry is repeated to show that the text stays put once complete.
  for (const char* typed : {"O", "Ol", "Olé", "Olé!", "Olé!"}) {
    EXPECT_EQ(TextOf("Typed"), typed);
    Wait(0.25s);
  }
}

}  // namespace
}  // namespace zest
