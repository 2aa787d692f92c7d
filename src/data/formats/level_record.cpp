/*
 * Gathers numbered entries of a flat list into the four text lists of a level record. One table of
 * sections drives both the reading and the later completeness check, so the two agree on keys,
 * counts and accepted texts. Values are parsed only to test them and are kept as text.
 */
#include "data/formats/level_record.h"

#include <algorithm>
#include <array>

#include "data/formats/target_line.h"

namespace zest {
namespace {

/// A run of keys, numbered from 1, that fills one list of the record.
struct Section {
  std::string_view keyPrefix;
  int count;
  // A pointer to member, so that one loop can fill whichever list of the record the section names.
  std::vector<std::string> PlistRawBinaryVar::*values;
  bool (*parses)(std::string_view);
};

bool IsTargetLine(std::string_view text) { return ParseTargetLine(text).has_value(); }
bool IsPrice(std::string_view text) { return ParseUpgradePrice(text).has_value(); }

std::array<Section, 4> Sections(int levelCount) {
  return {{{"DataL", levelCount, &PlistRawBinaryVar::plistTargets, IsTargetLine},
           {"Data2L", levelCount, &PlistRawBinaryVar::plistTargets2, IsTargetLine},
           {"kUpg_", kKitchenItemCount, &PlistRawBinaryVar::kitchenUpgradePrices, IsPrice},
           {"ppUpg_", kProductCount, &PlistRawBinaryVar::productUpgradePrices, IsPrice}}};
}

}  // namespace

LevelListReading ReadLevelList(const FlatList& list, int levelCount) {
  LevelListReading reading;
  for (const Section& section : Sections(levelCount)) {
    for (int number = 1; number <= section.count; ++number) {
      const std::string key = std::string(section.keyPrefix) + std::to_string(number);
      const auto found = list.find(key);
      // A missing or unreadable entry is left out, so the values after it move down one place and
      // no longer match their numbers. The version marks such a record incomplete, and reading
      // goes on to the end.
      if (found != list.end() && section.parses(found->second)) {
        (reading.record.*section.values).push_back(found->second);
      } else {
        reading.lastMissingKey = key;
        reading.record.version = PlistRawBinaryVar::kIncomplete;
      }
    }
  }
  return reading;
}

bool IsComplete(const PlistRawBinaryVar& record, int levelCount) {
  // Goes by the lists themselves, not by the version.
  return std::ranges::all_of(Sections(levelCount), [&](const Section& section) {
    const auto& values = record.*section.values;
    return std::ssize(values) == section.count && std::ranges::all_of(values, section.parses);
  });
}

}  // namespace zest
