/*
 * Pins down how text becomes numbers and dates and how countdowns and dates are written. Bad input
 * has a fixed result: numbers give nullopt, dates give kZeroDate, and a negative countdown shows
 * as zero.
 */
#include "data/text.h"

#include <gtest/gtest.h>

#include "data/date_text.h"

namespace zest {
namespace {

using namespace std::chrono;

TEST(Text, OnlyAWholeNumberParses) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", "+", "+-1", "12a", "1.5", "1 2", "0x10", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseFloat("1.5"), 1.5F);
  // 1e99 is beyond the range of a float, which ends near 3.4e38, and is refused instead of
  // becoming infinity.
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Text, Countdowns) {
  using enum CountdownStyle;
  // 425 seconds are 7 * 60 + 5, and 4025 are 67 * 60 + 5, which kMinutes does not turn into an
  // hour.
  const std::tuple<int, CountdownStyle, const char*> cases[] = {
      {425, kHours, "00:07:05"}, {4025, kMinutes, "67:05"}, {3600, kShortest, "01:00:00"},
      {60, kShortest, "01:00"},  {5, kShortest, "05"},      {425, kUnpadded, "7:05"},
      {42, kUnpadded, "00:42"},  {-3, kUnpadded, "00:00"},
  };
  for (const auto& [seconds, style, text] : cases) EXPECT_EQ(FormatCountdown(seconds, style), text);
}

TEST(DateText, ReadsBackWhatItWrote) {
  const DateTime leapDay = local_days(2028y / 2 / 29) + 23h + 5min + 9s;
  EXPECT_EQ(ToDateText(leapDay), "2028-02-29 23:05:09");
  EXPECT_EQ(ParseDateText(ToDateText(leapDay)), leapDay);
  EXPECT_EQ(ToDateText(DateOf(leapDay + 1h)), "2028-03-01 00:00:00");
  EXPECT_EQ(ToDateText(kZeroDate), "0001-01-01 00:00:00");
}

TEST(DateText, AServerMayNameAnyYear) {
  // Noon GMT may already be the 16th in local time, so the last digit of the day is left open.
  EXPECT_TRUE(ToDateText(ParseHttpDate("Tue, 15 Jun 9999 12:00:00 GMT")).starts_with("9999-06-1"));
  EXPECT_EQ(ParseHttpDate("soon"), kZeroDate);
}

TEST(DateText, AnythingElseMeansNever) {
  for (const char* text :
       {"", "yesterday", "2027-02-29 10:00:00", "2027-13-01 10:00:00", "2027-01-01 24:00:00", "2027-01-01",
        "2027-01-01 -1:00:00", "0000-01-01 00:00:00"}) {
    EXPECT_EQ(ParseDateText(text), kZeroDate) << text;
  }
}

}  // namespace
}  // namespace zest
