#include "services/prompts/rate_popup.h"

#include "data/saved_values.h"
#include "data/shared_preferences.h"
#include "engine/io/application.h"
#include "services/ads/ads_handler.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

constexpr int kFewestStarsForStore = 3;
constexpr int kUsualGift = 200;
constexpr const char* rateUs = "Rate Us";
constexpr const char* emailUs = "Email Us";
constexpr const char* noThanks = "Later";

// As analytics counts them.
constexpr int kSubmitted = 1, kPutOff = 2, kRefused = 4;
constexpr int kNoRating = 0, kRewardedRating = 1, kSimpleRating = 2;

void Relabel(Button& button, const char* text) { button.object().GetBelow<Label>()->text = text; }

}  // namespace

void VOGPopup::OnEnable() {
  isrewarded = IsSwitchedOn(SharedPreferences::Rewarded_Rate_Ios);
  vogTxt->text = isrewarded ? "To get 200 coins as a gift!" : "If you like our game!";
  laterBtn->onClick = Call(*this, &VOGPopup::LaterBtnClicked);
  SetStars(kMostStars);
}

void VOGPopup::SetStars(int starID) {
  starsAmount = starID;
  for (int star = 0; star < std::ssize(starsBtns); ++star) {
    starsBtns[star]->picture = star < starsAmount ? "icons/star" : "icons/star-empty";
  }
  const bool isPleased = starsAmount >= kFewestStarsForStore;
  Relabel(*submitBtn, isPleased ? rateUs : emailUs);
  submitBtn->onClick = Call(*this, isPleased ? &VOGPopup::OnRateUsPressed : &VOGPopup::EmailUs);
  if (isPleased) return;
  Relabel(*laterBtn, noThanks);
  laterBtn->onClick = Call(*this, &VOGPopup::NoThanksClicked);
}

void VOGPopup::OnRateUsPressed() {
  Prefs::SetFlag(SharedPreferences::RateUs, true);
  if (isrewarded) {
    Prefs::Add(SharedPreferences::coinsCount, Prefs::GetInt(SharedPreferences::VOG_coins, kUsualGift));
  }
  TrackAnalytics::FBAnalyticsRate(kSubmitted, isrewarded ? kRewardedRating : kSimpleRating, starsAmount);
  Application::OpenLink(Prefs::GetString(SharedPreferences::packageURL));
  CloseThis();
}

void VOGPopup::LaterBtnClicked() { Decline(kPutOff); }
void VOGPopup::NoThanksClicked() { Decline(kRefused); }
void VOGPopup::EmailUs() { Application::OpenLink(Prefs::GetString(SharedPreferences::EmailPageLink)); }

void VOGPopup::Decline(int action) {
  TrackAnalytics::FBAnalyticsRate(action, kNoRating, starsAmount);
  AdsHandler::ShowAdsAtGameWin();
  CloseThis();
}

void VOGPopup::CloseThis() {
  PlayClick();
  Close();
}

}  // namespace zest
