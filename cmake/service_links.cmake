# The links and service ids that are built into the game. A publisher sets them with -DZESTWICK_INDEX_URL=…

function(zest_service_setting name default meaning)
  set(ZESTWICK_${name} "${default}" CACHE STRING "${meaning}")
  set_property(SOURCE src/services/service_links.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS ZESTWICK_${name}="${ZESTWICK_${name}}")
endfunction()

zest_service_setting(INDEX_URL "" "Index of the remote settings and level lists")
zest_service_setting(PROMOTION_URL "" "Index of the promoted games")
zest_service_setting(PROMOTION_PICTURE_URL "" "Picture of a promoted game that names none")
zest_service_setting(PROMOTION_STORE_URL "https://example.com/games" "Store page of a promoted game that names none")
zest_service_setting(CLOCK_URL "https://www.debian.org/" "Server whose date the device's is compared with")
zest_service_setting(COUNTRY_URL "" "Country lookup")
zest_service_setting(STORE_URL "https://example.com/apps/details?id=com.example.zestwick" "The game's store page")
zest_service_setting(PRIVACY_URL "https://example.com/zestwick/privacy" "Privacy policy")
zest_service_setting(FEEDBACK_URL "https://example.com/zestwick/feedback" "Feedback form")
zest_service_setting(SOCIAL_PAGE_URL "https://example.com/zestwick" "The maker's page on the social network")
zest_service_setting(ADS_KEY "house-ads" "Key of the advertisement service")
zest_service_setting(LEADERBOARD_ID "Leaderboard01" "Id of the leaderboard")
