#include "services/promotion/ad_info.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "data/formats/plist_reader.h"
#include "services/service_links.h"

namespace zest {
namespace {

constexpr const char* kAllowed = "AllowCustomAd";
constexpr const char* kVersion = "AdVersion";
constexpr const char* kFramed = "IsFramed";
constexpr const char* kStoreLink = "AdAppLink";
constexpr const char* kPictureLink = "AdSSLink";

template <class T>
const T& Expected(const PlistValue& value) {
  if (const T* held = value.As<T>()) return *held;
  throw std::invalid_argument("A value of the wrong kind");
}

template <class T>
T FieldOr(const PlistReader& game, std::string_view key, T whenAbsent) {
  const PlistValue* value = game.Find(key);
  return value ? Expected<T>(*value) : whenAbsent;
}

CustomAdInfo ReadGame(const PlistReader& game) {
  return {FieldOr(game, kVersion, 0.0f), FieldOr(game, kFramed, true),
          FieldOr(game, kStoreLink, ServiceValue(ServiceSetting::kPromotionStoreUrl)),
          FieldOr(game, kPictureLink, ServiceValue(ServiceSetting::kPromotionPictureUrl))};
}

pugi::xml_node AddEntry(pugi::xml_node dictionary, const char* key, const char* kind) {
  dictionary.append_child("key").text() = key;
  return dictionary.append_child(kind);
}

const char* KindOf(bool value) { return value ? "true" : "false"; }

}  // namespace

std::optional<AdInfo> ReadAdInfo(std::string_view list, bool alwaysAllowed) try {
  const PlistReader reader(list);
  const std::vector<PlistEntry>& entries = reader.entries();
  AdInfo info;
  if (entries.empty() || entries.front().key != kAllowed) return info;
  info.allowCustomAds = alwaysAllowed || Expected<bool>(entries.front().value);
  for (std::size_t place = 1; info.allowCustomAds && place < entries.size(); ++place) {
    info.allAdsDic.push_back(ReadGame(Expected<PlistReader>(entries[place].value)));
  }
  return info;
} catch (const std::invalid_argument&) {
  return std::nullopt;
}

std::string WriteAdInfo(const AdInfo& info) {
  pugi::xml_document document;
  const pugi::xml_node top = document.append_child("plist").append_child("dict");
  AddEntry(top, kAllowed, KindOf(info.allowCustomAds));
  for (int slot = 0; const CustomAdInfo& game : info.allAdsDic) {
    const pugi::xml_node entry = AddEntry(top, std::to_string(slot++).c_str(), "dict");
    AddEntry(entry, kVersion, "real").text() = fmt::to_string(game.adVersion).c_str();
    AddEntry(entry, kFramed, KindOf(game.isFramed));
    AddEntry(entry, kStoreLink, "string").text() = game.adStoreLink.c_str();
    AddEntry(entry, kPictureLink, "string").text() = game.adSsLink.c_str();
  }
  std::ostringstream text;
  document.save(text);
  return text.str();
}

}  // namespace zest
