/*
 * Checks the readers and writers of the data formats against small literal inputs and one stored
 * cache file. The tests run without launching the game and share only helpers that wrap plist
 * entries or load the fixture. Refusal takes two forms: PlistReader throws std::invalid_argument,
 * while the other readers return an empty optional. The cache tests first compare with the foreign
 * file, then round-trip generated records, then cut and damage the file byte by byte.
 */
#include <gmock/gmock.h>

#include "data/formats/flat_list.h"
#include "data/formats/ip_data.h"
#include "data/formats/nrbf.h"
#include "data/formats/plist_reader.h"
#include "data/formats/target_line.h"
#include "support/temporary_folder.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

std::string Plist(const std::string& entries) {
  return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries + "\n</dict>\n</plist>\n";
}

TEST(FlatList, ReadsValuesAsTheyAreWritten) {
  // Outer spaces are trimmed and an integer is kept as text, but entities stay undecoded: &amp;
  // comes out as written. PlistReader, tested below, does decode them.
  EXPECT_EQ(ReadFlatList(Plist("<key> link </key>\n<string> http://a/?b&amp;c </string>\n"
                               "<key>none</key><string></string><key>count</key><integer>7</integer>")),
            (FlatList{{"link", "http://a/?b&amp;c"}, {"none", ""}, {"count", "7"}}));
  EXPECT_EQ(ReadFlatList(Plist("<key>a</key><string>1</string><key>b</key><string></string>")),
            (FlatList{{"a", "1"}, {"b", "1"}}));
}

// A key needs exactly one value directly after it. In the last case two keys and two strings match
// in number, but not in order, so comparing counts would not be enough.
TEST(FlatList, RefusesKeysAndValuesThatDoNotPairUp) {
  for (const char* entries : {
           "<key>a</key><true/><key>b</key><string>1</string>",
           "<key>a</key><string>1</string><string>2</string>",
           "<key>a</key><string>1</string><key>b</key>",
           "<key>a</key><true/><key>b</key><array><string>1</string><string>2</string></array>",
       }) {
    EXPECT_EQ(ReadFlatList(Plist(entries)), std::nullopt) << entries;
  }
}

TEST(TargetLine, NamesItsTargetsInOrder) {
  // A number after T= means a coin target and is stored in coins, while a word names the target
  // itself. The unknown part X is skipped.
  const auto line = ParseTargetLine("T=250+T=likes+ET=20+T=burn+X+M=m+K=2").value();
  EXPECT_THAT(line.targets, ElementsAre("coins", "likes", "burn"));
  EXPECT_EQ(line.coins, 250);
  EXPECT_EQ(line.extraSeconds, 20);
  EXPECT_EQ(line.mode, "m");
  EXPECT_EQ(line.starsForKey, 2);
  EXPECT_THAT(ParseTargetLine("ET=15+T=dishes").value().targets, ElementsAre("dishes"));
}

TEST(TargetLine, RefusesWhatCannotBePlayedOrPaid) {
  // The coin target ranges from 1 to 100000, both included. An upgrade price is exactly two
  // numbers, neither negative, and zero is allowed.
  EXPECT_TRUE(ParseTargetLine("T=1") && ParseTargetLine("T=100000") && ParseUpgradePrice("0,300"));
  for (const char* line : {"T=0", "T=100001", "T=lots", "T", "T=5+T", "T=5+ET=soon", "T=5+M", "T=5+K="}) {
    EXPECT_FALSE(ParseTargetLine(line)) << line;
  }
  for (const char* price : {"", "120", "1,2,3", "1,x", "-5,10"})
    EXPECT_FALSE(ParseUpgradePrice(price)) << price;
}

TEST(CountryReply, MustSaySuccessAndNameACountry) {
  EXPECT_EQ(ReadCountryReply(R"({"status":"success","countryCode":"DE"})").value().countryCode, "DE");
  // The replies fail one rule at a time: not JSON, not an object, wrong status, no code, a code
  // that is no string, and a code that is not all letters.
  for (const char* reply :
       {"", "<html>", "[1]", R"({"status":"fail","countryCode":"DE"})", R"({"status":"success"})",
        R"({"status":"success","countryCode":49})", R"({"status":"success","countryCode":"D1"})"}) {
    EXPECT_FALSE(ReadCountryReply(reply)) << reply;
  }
  // Valid nesting of this depth could exhaust the stack of a recursive parser, so the reader has
  // to refuse it without crashing.
  EXPECT_FALSE(ReadCountryReply(std::string(50000, '[') + std::string(50000, ']')));
}

TEST(PlistReader, KeepsKindsNestingAndOrder) {
  PlistReader list(
      Plist("<key>z</key><integer>1</integer><key>on</key><true/><key>z</key><integer>7</integer>"
            "<key>games</key><array><real>1.5</real><!-- second -->"
            "<dict><string>link</string><string>a&amp;<![CDATA[<b>]]></string></dict></array>"));
  // The second z replaces the value of the first but keeps its place, so four keys leave three
  // entries with z in front.
  ASSERT_EQ(list.entries().size(), 3U);
  EXPECT_EQ(list.entries()[0].key, "z");
  EXPECT_EQ(*list.Get<int>("z"), 7);
  EXPECT_TRUE(*list.Get<bool>("on"));
  // A value is found only under its own type: z holds an int, so asking for a float yields null,
  // not a converted number.
  EXPECT_EQ(list.Get<float>("z"), nullptr);
  const PlistArray& games = *list.Get<PlistArray>("games");
  EXPECT_EQ(*games.at(0).As<float>(), 1.5F);
  // The XML comment takes no place in the array, so the dictionary is at index 1. There a string
  // element serves as the key, and the decoded entity and the CDATA text join into one value.
  EXPECT_EQ(*games.at(1).As<PlistReader>()->Get<std::string>("link"), "a&<b>");

  // Loading again drops the earlier entries and does not merge with them.
  list.Load(Plist("<key>off</key><false/>"));
  EXPECT_EQ(list.Find("z"), nullptr);
}

TEST(PlistReader, RefusesMalformedAndHostileDocuments) {
  EXPECT_THAT([] { PlistReader(Plist("<key>a</key><date>2026</date>")); },
              ThrowsMessage<std::invalid_argument>("Unsupported"));

  // The outer loop first appends all opening tags and then all closing ones, giving a well-formed
  // document that is far too deep.
  std::string nested = "<key>a</key>";
  for (const char* tag : {"<array>", "</array>"}) {
    for (int depth = 0; depth < 50000; ++depth) nested += tag;
  }
  for (const std::string& text :
       {std::string("<plist><dict>"), std::string("<plist/>"), Plist("<key>a</key>"),
        Plist("<key>a</key><integer>1.5</integer>"), Plist(nested)}) {
    EXPECT_THROW(PlistReader{text}, std::invalid_argument) << text.substr(0, 100);
  }

  // An entity declared in the document type must not be resolved, or reading a list could pull in
  // a local file. The reference stays as plain text.
  const PlistReader list(R"(<!DOCTYPE plist [<!ENTITY x SYSTEM "file:///etc/passwd">]>
                            <plist><dict><key>a</key><string>&x;</string></dict></plist>)");
  EXPECT_EQ(*list.Get<std::string>("a"), "&x;");
}

/// A cache file written by an independent serialiser.
std::string ForeignCacheFile() { return ContentsOf(ProjectFile("tests/data/fixtures/6GDF.pld")); }

TEST(CacheFormat, ReadsAndWritesWhatAnotherSerialiserWrote) {
  const BinaryCollector collector = ReadNrbf(ForeignCacheFile()).value();
  EXPECT_EQ(collector.plstDatVar.version, "V1.0");
  EXPECT_TRUE(IsComplete(collector.plstDatVar, 20));
  EXPECT_EQ(collector.plstDatVar.plistTargets2.back(), "T=250+ET=25+M=m+K=1");
  EXPECT_EQ(collector.plstDatVar.productUpgradePrices.front(), "5,10");

  // That one skipped an object id, so the bytes are the same up to the third array and as many after it.
  const std::string ours = WriteNrbf(collector);
  constexpr std::size_t kThirdArray = 0x811;
  EXPECT_EQ(ours.substr(0, kThirdArray), ForeignCacheFile().substr(0, kThirdArray));
  // Object ids take four bytes whatever their value, so a different numbering leaves the length
  // unchanged.
  EXPECT_EQ(ours.size(), ForeignCacheFile().size());
}

TEST(CacheFormat, RoundTripsListsAndTextsOfAnyLength) {
  // Lengths are stored seven bits to a byte: 127 still fits one byte, 128 needs two, and 20000,
  // being above 16383, needs three. The accented letter adds text outside ASCII.
  PlistRawBinaryVar record;
  record.version = std::string(20000, 'v');
  record.plistTargets.assign(520, "T=1");
  record.plistTargets2 = {"", std::string(128, 'x'), "é"};
  EXPECT_EQ(ReadNrbf(WriteNrbf({record})).value().plstDatVar, record);
}

// Every shortened file must be refused. A flipped byte may go unnoticed, for instance inside a
// text, so there the reader merely has to return. Damage to the first letter of the class name,
// however, must be refused.
TEST(CacheFormat, SurvivesEveryCutAndEveryDamagedByte) {
  const std::string whole = ForeignCacheFile();
  const std::size_t className = whole.find("BinaryCollector");
  for (std::size_t at = 0; at < whole.size(); ++at) {
    EXPECT_FALSE(ReadNrbf(whole.substr(0, at))) << at;
    std::string damaged = whole;
    damaged[at] = static_cast<char>(~damaged[at]);
    const bool accepted = ReadNrbf(damaged).has_value();
    EXPECT_FALSE(accepted && at == className);
  }
}

}  // namespace
}  // namespace zest
