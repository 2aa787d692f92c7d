// The days: the clock check, the calendar, the gift for coming back and the reminders.
#include <climits>
#include <ctime>

#include "engine/host/notifications.h"
#include "engine/io/application.h"
#include "progression/daily/daily_test.h"
#include "progression/daily/game_time_manager.h"
#include "support/web_server.h"

namespace zest {
namespace {

// Works on fixed dates in a fixed time zone, because days here are local calendar days, and lets a
// local server play the one that is asked for the date.
class ComingBack : public DailyTest {
 protected:
  // The C library takes up the changed zone through tzset, so that comes before the date is set.
  void SetUp() override {
    DailyTest::SetUp();
    SetEnvironment("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");  // Summer time begins on 28 March 2027.
    tzset();
    SetDate("2027-03-20 10:00:00");
  }

  /// Claims the waiting reward with a double tap, and gives the coins and gems that it brought.
  std::pair<int, int> Claim() {
    // The second tap lands while the popup may still be there. A reward paid twice would show in
    // the difference returned.
    const int coins = Int("coinsCount"), gems = Int("diamondsCount");
    EXPECT_FALSE(CanTap("CloseBtn"));
    Tap("ClaimBtn");
    TapOn(Shown("ClaimBtn"));
    CloseWindow("Calendar");
    return {Int("coinsCount") - coins, Int("diamondsCount") - gems};
  }

  // The gift is drawn by chance, so ranges are checked: no gems or 2 to 10 of them, and one or two
  // more unlimited hours. The gem picture must agree with what was paid.
  void TakeGift(int gemsBefore, double hoursBefore) {
    using testing::AllOf, testing::AnyOf, testing::DoubleNear, testing::Ge, testing::Le;
    EXPECT_THAT(Int("diamondsCount") - gemsBefore, AnyOf(0, AllOf(Ge(2), Le(10))));
    EXPECT_THAT(UnlimitedHoursLeft() - hoursBefore, AnyOf(DoubleNear(1, 0.01), DoubleNear(2, 0.01)));
    EXPECT_EQ(Sees("ReturnerGift/Window/inset/Prize/gem"), Int("diamondsCount") > gemsBefore);
    Tap("OkBtn");
    UntilGone("ReturnerGift", 1s);
  }

  // An empty date leaves the header out. A later call replaces the page, so the answer can change
  // while the game is running.
  void ServerSays(const std::string& date) {
    GoOnline();
    WebServer::Page page;
    if (!date.empty()) page.headers["date"] = date;
    SetEnvironment("ZESTWICK_CLOCK_URL", server.Serve("/", page));
  }

  WebServer server;
};

// Each row is a run of its own: start at that date, claim, visit the map and quit. What is saved
// carries over, so the rows depend on their order.
TEST_F(ComingBack, ForTwoWeeks) {
  struct Visit {
    const char* date;
    int calendarDay;  ///< 0 if no reward waits.
    int playDays;
    int challengeDay;
    bool exclusiveOffer;
  };
  // The calendar follows dates: it wraps after day 7 and falls back to 1 after a missed day or a
  // clock set back. Challenges follow elapsed time and wrap after day 11. The first one starts on
  // the 20th at 10:00, so at 09:00 on the 21st it is still running, though the calendar has moved
  // on.
  constexpr Visit kVisits[] = {
      {"2027-03-20 10:00:00", 1, 0, 1, false},
      {"2027-03-20 18:00:00", 0, 0, 1, false},
      {"2027-03-21 09:00:00", 2, 1, 1, true},  // A new date, but not yet 24 hours.
      {"2027-03-22 23:58:00", 3, 2, 2, true},
      {"2027-03-23 00:05:00", 4, 3, 2, true},  // Midnight.
      {"2027-03-24 08:00:00", 5, 4, 3, true},
      {"2027-03-25 09:00:00", 6, 5, 4, true},
      {"2027-03-25 22:00:00", 0, 5, 5, false},  // That challenge had 12 hours, and the offer one.
      {"2027-03-26 23:00:00", 7, 6, 6, true},
      {"2027-03-27 23:30:00", 1, 7, 7, true},
      {"2027-03-28 23:40:00", 2, 8, 8, true},  // A day of 23 hours.
      {"2027-03-30 12:00:00", 1, 9, 9, true},  // One was missed.
      {"2027-03-31 13:00:00", 2, 10, 10, true},
      {"2027-03-29 13:00:00", 1, 10, 10, true},  // The clock was set back.
      {"2027-04-01 13:00:00", 1, 11, 11, true},
      {"2027-04-02 14:00:00", 2, 12, 1, true},
      {"2027-04-03 09:00:00", 3, 13, 1, true},
  };
  // Indexed by calendar day less one: day 2 pays 2 gems, and day 7 pays 1000 coins and 20 gems.
  constexpr std::pair<int, int> kCoinsAndGems[] = {{100, 0}, {0, 2},  {250, 0},  {0, 5},
                                                   {500, 0}, {0, 10}, {1000, 20}};
  for (int playDays = 0; const Visit& visit : kVisits) {
    SCOPED_TRACE(visit.date);
    SetDate(visit.date);
    OpenMenu();
    ASSERT_EQ(Sees("Calendar"), visit.calendarDay != 0);
    if (visit.calendarDay != 0) {
      EXPECT_EQ(Claim(), kCoinsAndGems[visit.calendarDay - 1]);
    }
    EXPECT_EQ(Int("AC_playDays"), visit.playDays);

    const int gems = Int("diamondsCount");
    // Hours that have run out count as zero, since a gift then runs from now and not from the old
    // end.
    const double hours = std::max(0.0, UnlimitedHoursLeft());
    // The exchange stores this visit's count and gives back the last one. Both start at 0, so the
    // very first visit brings no gift.
    const bool isNewDay = std::exchange(playDays, visit.playDays) != visit.playDays;
    VisitMap();
    ASSERT_EQ(Sees("ReturnerGift"), isNewDay);
    if (isNewDay) TakeGift(gems, hours);
    EXPECT_EQ(Flag("isUnlimitedLifeActive"), isNewDay || hours > 0);
    EXPECT_EQ(Int("C_DayCount"), visit.challengeDay);
    EXPECT_EQ(Sees("ExclusiveOfferBtn"), visit.exclusiveOffer);
    // An hour is 3600 seconds, and a few pass before this line: 3591 to 3599 is accepted.
    EXPECT_NEAR(Float("SOcountdown"), visit.exclusiveOffer ? 3595 : 0, 4);
    Quit();
  }
}

TEST_F(ComingBack, TheServersDateDecidesTheClockCheck) {
  // The device says 10:00 on the 20th, one hour ahead of GMT. Only the local date has to match:
  // 21:00 GMT is 22:00 on the same day and passes, while 23:30 GMT is already 00:30 on the 21st
  // and fails.
  const std::pair<const char*, bool> kCases[] = {
      {"Sat, 20 Mar 2027 21:00:00 GMT", true},
      {"Fri, 19 Mar 2027 23:30:00 GMT", true},  // Already Saturday here.
      {"Sat, 20 Mar 2027 23:30:00 GMT", false},
      {"Fri, 19 Mar 2027 09:00:00 GMT", false},
      {"tomorrow", false},
      {"", false},
  };
  for (const auto& [date, passes] : kCases) {
    ServerSays(date);
    Launch();
    Until([] { return !GameTimeManager::isCheckingTime; });
    EXPECT_EQ(GameTimeManager::isTimeOk, passes) << date;
  }
  // An error status lets the clock pass, unlike an answered page with a missing or unreadable
  // date.
  server.Serve("/", {.status = 503});
  Launch();
  Until([] { return GameTimeManager::isTimeOk.value(); }, 1s);
}

TEST_F(ComingBack, AWrongDateHoldsEverythingStill) {
  ServerSays("Sat, 20 Mar 2027 09:00:00 GMT");
  OpenMenu();
  Claim();
  VisitMap();
  Quit();

  // The device moves on to 16:00 on the 21st while the server stays on the 20th, so the dates
  // disagree.
  Skip(30h);
  OpenMenu();
  EXPECT_FALSE(Sees("Calendar"));
  Tap("DailyRewardBtn");
  Tap("WarningBtn");
  CloseWindow("ClockInfo");
  EXPECT_FALSE(CanTap("ClaimBtn"));
  VisitMap();
  for (const char* name : {"ReturnerGift", "ChallengeBtn", "ExclusiveOfferBtn"})
    EXPECT_FALSE(Sees(name)) << name;
  EXPECT_EQ(Int("C_DayCount"), 1);
  EXPECT_EQ(Int("AC_playDays"), 0);

  // 15:00 GMT is 16:00 here, so both agree again, and the calendar goes on with its second day as
  // if nothing had happened.
  ServerSays("Sun, 21 Mar 2027 15:00:00 GMT");
  OpenMenu();
  EXPECT_FALSE(Sees("WarningBtn"));
  EXPECT_EQ(Claim(), std::pair(0, 2));
}

TEST_F(ComingBack, AChallengeThatRunsOutOnTheMapWaitsForTheServerToAgree) {
  ServerSays("Sat, 20 Mar 2027 09:00:00 GMT");
  OpenMenu();
  VisitMap();
  EXPECT_THAT(TextOf("ChallengeBtn"), testing::AnyOf("24:00:00", "23:59:59"));
  // The challenge is over by the device's clock, but the server still says the 20th. The button
  // goes, and no new day is counted.
  Skip(25h);
  UntilGone("ChallengeBtn", 1s);
  Wait(12s);
  EXPECT_EQ(Int("C_DayCount"), 1);

  ServerSays("Sun, 21 Mar 2027 10:00:00 GMT");
  // The map asks again by itself, so the new answer is noticed without a restart.
  Until([] { return Int("C_DayCount") == 2; }, 11s);
  const int asked = server.Hits("/");
  Wait(12s);
  EXPECT_TRUE(CanTap("ChallengeBtn"));
  // Once the dates agree the asking stops: 12 seconds are longer than the wait that was enough
  // above.
  EXPECT_EQ(server.Hits("/"), asked);
}

TEST_F(ComingBack, AKillJustAfterARewardNeitherLosesItNorPaysItAgain) {
  OpenMenu();
  Tap("Day1");
  driver.Kill();
  // The first day brings no gift by itself, so it is allowed here by hand.
  SetFlag("CanGiveReturnerReward");
  OpenMenu();
  EXPECT_EQ(Int("coinsCount"), 100);
  EXPECT_FALSE(Sees("Calendar"));

  VisitMap();
  const std::string end = String("TimeTillLifeActive");
  driver.Kill();
  OpenMenu();
  VisitMap();
  EXPECT_FALSE(Sees("ReturnerGift"));
  // The same end to the second shows that no further hours were added after the kill.
  EXPECT_EQ(String("TimeTillLifeActive"), end);
  EXPECT_TRUE(Flag("isUnlimitedLifeActive"));
  // Two hours is the longest gift, so one second more ends either kind.
  Skip(2h + 1s);
  Step(2);
  EXPECT_FALSE(Flag("isUnlimitedLifeActive"));
}

TEST_F(ComingBack, SavedNumbersOutOfRangeReadAsTheNearest) {
  for (const int saved : {INT_MIN, INT_MAX}) {
    // The lowest number must read as the first entry and the highest as the last: 100 coins for
    // calendar day 1, 1000 coins and 20 gems for day 7.
    for (const char* key : {"DailyRewardCounter", "C_DayCount", "AchievementLevel1"}) SetInt(key, saved);
    SetFlag("CanReciveDailyReward");
    // The end lies ahead of the device's date, so the map keeps the saved challenge day and does
    // not begin the next.
    SetString("C_CurrrentEndDate", "2027-03-21 00:00:00");
    OpenMenu();
    EXPECT_EQ(Claim(), saved < 0 ? std::pair(100, 0) : std::pair(1000, 20));
    VisitMap();
    Tap("AchievementsBtn");
    Wait(0.5s);
    EXPECT_TRUE(Shows(saved < 0 ? "Then 1000 Customers" : "Then 20000 Customers"));
    Tap("PageBtn");
    EXPECT_EQ(Sees("Challenge2"), saved > 0);
    Quit();
  }
}

TEST_F(ComingBack, LeavingSchedulesSixRemindersAndTheNextStartWithdrawsThem) {
  // A letter a reminder: unknown, scheduled or delivered.
  const auto statuses = [] {
    Notifications& service = *Service<Notifications>::Get();
    // Reminders that have come due are delivered first, so that the letters show the state at the
    // present time.
    service.DeliverDue();
    std::string letters;
    // The status serves as an index into the three letters, so their order must follow that of its
    // values.
    for (int id = 1000; id < 1006; ++id) letters += std::string_view("-sD").at(int(service.StatusOf(id)));
    return letters;
  };
  OpenMenu();
  EXPECT_EQ(statuses(), "------");
  Background();
  Skip(9min);
  EXPECT_EQ(statuses(), "ssssss");
  Skip(20min);
  Foreground();
  Background();
  Skip(29min);
  // The first reminder came before the return at 29 minutes. The others count from the second
  // leaving, so 58 minutes after the first one they are still waiting.
  EXPECT_EQ(statuses(), "Dsssss") << "leaving again moves those that are still to come";
  Skip(12h);
  EXPECT_EQ(statuses(), "DDDDss");
  // A start clears the delivered reminders as well as the scheduled ones.
  OpenMenu();
  EXPECT_EQ(statuses(), "------");
}

}  // namespace
}  // namespace zest
