/*
 * Turns a setting into its text by pairing it with an environment variable and a built-in value,
 * both looked up afresh at each call.
 */
#include "services/service_links.h"

#include <cstdlib>

namespace zest {
namespace {

// A variable that is set but empty still wins over the built-in value. A value ending in "/" gets
// the name added, so "host/" and "AdsVOG.plist" give "host/AdsVOG.plist", while "host/my.plist"
// stays as it is. Settings that pass no name come back unchanged either way.
std::string Configured(const char* variable, const char* builtIn, const char* nameInFolder = "") {
  const char* const overridden = std::getenv(variable);
  const std::string value = overridden ? overridden : builtIn;
  return value.ends_with('/') ? value + nameInFolder : value;
}

}  // namespace

std::string ServiceValue(ServiceSetting setting) {
  using enum ServiceSetting;
  switch (setting) {
    case kIndexUrl: return Configured("ZESTWICK_INDEX_URL", ZESTWICK_INDEX_URL, "2020VOGn.plist");
    case kPromotionUrl: return Configured("ZESTWICK_PROMOTION_URL", ZESTWICK_PROMOTION_URL, "AdsVOG.plist");
    case kPromotionPictureUrl:
      return Configured("ZESTWICK_PROMOTION_PICTURE_URL", ZESTWICK_PROMOTION_PICTURE_URL);
    case kPromotionStoreUrl: return Configured("ZESTWICK_PROMOTION_STORE_URL", ZESTWICK_PROMOTION_STORE_URL);
    case kClockUrl: return Configured("ZESTWICK_CLOCK_URL", ZESTWICK_CLOCK_URL);
    case kCountryUrl:
      return Configured("ZESTWICK_COUNTRY_URL", ZESTWICK_COUNTRY_URL,
                        "json/?fields=status,message,countryCode");
    case kStoreUrl: return Configured("ZESTWICK_STORE_URL", ZESTWICK_STORE_URL);
    case kPrivacyUrl: return Configured("ZESTWICK_PRIVACY_URL", ZESTWICK_PRIVACY_URL);
    case kFeedbackUrl: return Configured("ZESTWICK_FEEDBACK_URL", ZESTWICK_FEEDBACK_URL);
    case kSocialPageUrl: return Configured("ZESTWICK_SOCIAL_PAGE_URL", ZESTWICK_SOCIAL_PAGE_URL);
    case kAdsKey: return Configured("ZESTWICK_ADS_KEY", ZESTWICK_ADS_KEY);
    case kLeaderboardId: return Configured("ZESTWICK_LEADERBOARD_ID", ZESTWICK_LEADERBOARD_ID);
  }
  // Reached only for a number outside the enumeration, since each enumerator returns above.
  return {};
}

}  // namespace zest
