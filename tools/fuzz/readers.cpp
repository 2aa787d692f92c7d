// Feeds libFuzzer's inputs to the reader that ZESTWICK_READER names. Besides not crashing, each reader must
// keep the promises of its header.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "data/date_text.h"
#include "data/formats/flat_list.h"
#include "data/formats/ip_data.h"
#include "data/formats/nrbf.h"
#include "data/formats/plist_reader.h"
#include "data/formats/target_line.h"
#include "services/promotion/ad_info.h"

namespace zest {
namespace {

// The abort is what makes libFuzzer count a broken promise as a crash and keep the input that led
// to it.
void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

/// Few, so that short inputs can be whole lists.
constexpr int kLevels = 2;

void FlatLists(std::string_view input) {
  const std::optional<FlatList> list = ReadFlatList(input);
  if (!list) return;
  const LevelListReading reading = ReadLevelList(*list, kLevels);
  // This reads as "if no key is missing, the record is complete". A list that does lack keys
  // passes whatever its record holds.
  Expect(reading.lastMissingKey || IsComplete(reading.record, kLevels),
         "a list that lacks nothing is complete");
}

void PropertyLists(std::string_view input) {
  try {
    const PlistReader list(input);
    // Addresses are compared, not values, so Find must lead to this very entry. Two entries with
    // the same key would break the promise, as Find can return only one of them.
    for (const PlistEntry& entry : list.entries())
      Expect(list.Find(entry.key) == &entry.value, "keys are found");
  } catch (const std::invalid_argument&) {
    // Anything else that is thrown leaves the function and ends the run as a crash.
    return;  // The one way in which a document may be refused.
  }
}

void LevelCaches(std::string_view input) {
  const std::optional<BinaryCollector> read = ReadNrbf(input);
  if (!read) return;
  const std::optional<BinaryCollector> again = ReadNrbf(WriteNrbf(*read));
  // Only plstDatVar is compared. The test of `again` comes first, because a cache that was written
  // but cannot be read back is a failure too.
  Expect(again && again->plstDatVar == read->plstDatVar, "a cache reads as it was written");
}

void PromotionCaches(std::string_view input) {
  const std::optional<AdInfo> read = ReadAdInfo(input);
  Expect(!read || ReadAdInfo(WriteAdInfo(*read)) == read, "a promotion reads as it was written");
}

void TargetLines(std::string_view input) {
  const std::optional<TargetLine> line = ParseTargetLine(input);
  Expect(!line || !line->coins || (*line->coins >= 1 && *line->coins <= kMaxCoinTarget), "coins are bounded");
  const std::optional<UpgradePrice> price = ParseUpgradePrice(input);
  Expect(!price || (price->toLevel2 >= 0 && price->toLevel3 >= 0), "no price is negative");
}

void Dates(std::string_view input) {
  const DateTime date = ParseDateText(input);
  // ParseDateText has no way to refuse, so even senseless text must give a date that survives
  // being written and read.
  Expect(ParseDateText(ToDateText(date)) == date, "a date reads as it was written");
  // The result is dropped: this only checks that neither step crashes, whatever date comes out of
  // the text.
  ToDateText(ParseHttpDate(std::string(input)));
}

void CountryReplies(std::string_view input) {
  const std::optional<IPData> reply = ReadCountryReply(input);
  Expect(!reply || reply->countryCode.size() == 2, "a country has two letters");
}

using Reader = void (*)(std::string_view);

Reader ChosenReader() {
  const std::map<std::string_view, Reader> readers = {
      {"flat-list", FlatLists},
      {"property-list", PropertyLists},
      {"level-cache", LevelCaches},
      {"target-line", TargetLines},
      {"date", Dates},
      {"country", CountryReplies},
      {"promotion-cache", PromotionCaches},
  };
  const char* name = std::getenv("ZESTWICK_READER");
  const auto found = readers.find(name ? name : "");
  // Without a reader there is nothing to test, so an unset or unknown name ends the run at the
  // first input.
  Expect(found != readers.end(), "ZESTWICK_READER names a reader");
  return found->second;
}

}  // namespace
}  // namespace zest

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Being static, the choice is made at the first input and kept, so later inputs cost no lookup.
  static const zest::Reader read = zest::ChosenReader();
  read({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
