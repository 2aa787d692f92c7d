// Where the game's links lead, and the ids under which the online services know it.
//
// Each is set when the game is built (cmake/service_links.cmake has the defaults), and the environment
// variable of the same name overrides it. A request to an empty link fails at once.
#pragma once

#include <string>

namespace zest {

enum class ServiceSetting {
  kIndexUrl,             ///< ZESTWICK_INDEX_URL: the index of the remote settings and level lists.
  kPromotionUrl,         ///< ZESTWICK_PROMOTION_URL: the index of the promoted games.
  kPromotionPictureUrl,  ///< ZESTWICK_PROMOTION_PICTURE_URL: for a promoted game that names no picture.
  kPromotionStoreUrl,    ///< ZESTWICK_PROMOTION_STORE_URL: for one that names no store page.
  kClockUrl,             ///< ZESTWICK_CLOCK_URL: any server whose "date" header can be trusted.
  kCountryUrl,           ///< ZESTWICK_COUNTRY_URL: the country lookup.
  kStoreUrl,             ///< ZESTWICK_STORE_URL: this game's store page.
  kPrivacyUrl,           ///< ZESTWICK_PRIVACY_URL
  kFeedbackUrl,          ///< ZESTWICK_FEEDBACK_URL
  kSocialPageUrl,        ///< ZESTWICK_SOCIAL_PAGE_URL: the maker's page on the social network.
  kAdsKey,               ///< ZESTWICK_ADS_KEY
  kLeaderboardId,        ///< ZESTWICK_LEADERBOARD_ID
};

/// The two indexes and the country lookup may be given as a folder, ending in "/": their usual file name
/// or query is then added.
std::string ServiceValue(ServiceSetting setting);

}  // namespace zest
