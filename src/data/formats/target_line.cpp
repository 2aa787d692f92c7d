/*
 * Parses the short texts of a level list: target lines, cut at "+" and then at "=", and pairs of
 * upgrade prices. One bad part makes the whole text count as missing, so callers never see a
 * half-filled result.
 */
#include "data/formats/target_line.h"

#include "data/text.h"

namespace zest {
namespace {

bool ReadPart(std::string_view part, bool isFirst, TargetLine& line) {
  const auto fields = Split(part, '=');
  const std::string& name = fields[0];
  const bool hasValue = fields.size() > 1;
  const std::string value = hasValue ? fields[1] : "";

  // What counts is the first part of the line, not the first T. "T=250+T=likes" gives 250 coins
  // and the targets "coins" and "likes", but in "ET=20+T=250" the text "250" becomes a target
  // name.
  if (name.starts_with("T") && isFirst) {
    line.targets.emplace_back("coins");
    line.coins = ParseInt(value);
    return line.coins && *line.coins >= 1 && *line.coins <= kMaxCoinTarget;
  }
  if (name.starts_with("T")) {
    line.targets.push_back(value);
    return hasValue;
  }
  if (name.starts_with("ET")) {
    line.extraSeconds = ParseInt(value);
    return line.extraSeconds.has_value();
  }
  if (name.starts_with("M")) {
    line.mode = value;
    return hasValue;
  }
  if (name.starts_with("K")) {
    line.starsForKey = ParseInt(value);
    return line.starsForKey.has_value();
  }
  return true;
}

}  // namespace

std::optional<TargetLine> ParseTargetLine(std::string_view line) {
  TargetLine parsed;
  bool isFirst = true;
  for (const std::string& part : Split(line, '+')) {
    if (!ReadPart(part, isFirst, parsed)) return std::nullopt;
    isFirst = false;
  }
  return parsed;
}

std::optional<UpgradePrice> ParseUpgradePrice(std::string_view text) {
  const auto amounts = Split(text, ',');
  if (amounts.size() != 2) return std::nullopt;
  // An amount that does not parse becomes -1, so the next check refuses it together with negative
  // ones. Zero is a valid price.
  const UpgradePrice price{ParseInt(amounts[0]).value_or(-1), ParseInt(amounts[1]).value_or(-1)};
  if (price.toLevel2 < 0 || price.toLevel3 < 0) return std::nullopt;
  return price;
}

}  // namespace zest
