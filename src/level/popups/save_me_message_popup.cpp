/*
 * Offers to play on after a mishap has broken one of the level's targets. The message number picks
 * the texts, the icon and the counter of free uses. Either answer then collects all the targets
 * that stand broken and clears their saved counts, so one answer settles them together. Paying
 * lets the level go on; declining records a reason and ends it.
 */
#include "level/popups/save_me_message_popup.h"

#include <array>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/view/target_icon.h"
#include "engine/basics.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"
#include "level/target_handler.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

// A row's position in the table is its message number, which also picks the free-use counter, so
// rows must keep the order of the messages.
struct Mishap {
  std::string_view target, titleMessage, discriptionMessage, noteMessage, logLine;
  MainGameController::GameOverReason reason;
};

using enum MainGameController::GameOverReason;

/// By message.
constexpr std::array<Mishap, 3> kMishaps{{
    {"nlc", "No Customer Should Leave", "Your Customer is Leaving Angry. You will Loose the Game.",
     "Use Candie or Cupcake Booster So you can take you time to Serve.", "in Customer leaving condition",
     NLC},
    {"trash", "Do Not Trash Food", "You Trashed an Important Dish. You are going to Loose this Game.",
     "Use Instant Cooking Booster So you can take you time to Serve.", "in trash dish condition", TRASH},
    {"burn", "Don't Burn a single Dish", "You Burned an Important Dish. You are going to Loose Game.",
     "Use Burn Proof Pan Booster So you can take you time to Serve.", "in dish burning condition", BURN},
}};

/// Clears a count of this level's mishaps, and tells whether it broke a target.
bool TakeCount(int target, std::string_view key) {
  // A target the level does not have returns before its count is touched. Otherwise a count of 2
  // becomes 0 and is reported once.
  if (target == TargetHandler::kNone || Prefs::GetInt(key) <= 0) return false;
  Prefs::SetInt(key, 0);
  return true;
}

/// The messages of all the targets that stand broken, which may be more than the one shown.
std::vector<int> TakeMishaps() {
  // Collecting also clears the trash and burn counts, so this may run only once per answer: a
  // second call would miss them.
  std::vector<int> messages;
  // This flag is only read here. ContinueWithGems lowers it itself, while declining leaves it up.
  if (TargetHandler::nlc != TargetHandler::kNone && CustomerController::canShowLeavingMsg) {
    messages.push_back(SaveMeMessagePopup::kCustomerLeaving);
  }
  if (TakeCount(TargetHandler::trash, SharedPreferences::TrashedDishes)) {
    messages.push_back(SaveMeMessagePopup::kDishTrashed);
  }
  if (TakeCount(TargetHandler::burn, SharedPreferences::BurnedDishes)) {
    SetActive(FindByName("burnBlack"), false);
    messages.push_back(SaveMeMessagePopup::kDishBurned);
  }
  return messages;
}

}  // namespace

void SaveMeMessagePopup::OnEnable() {
  // Without a message there is no row to show, and kMishaps.at would have no valid index.
  if (messageID == kNone) return;
  const Mishap& mishap = kMishaps.at(messageID);
  titleTxt->text = mishap.titleMessage;
  discriptionTxt->text = mishap.discriptionMessage;
  bottomNoteTxt->text = mishap.noteMessage;
  iconObj->picture = TargetIcon(mishap.target);
  ShowPrice(SharedPreferences::SaveMessageAmount[messageID], GameData::gemsToContinueSecondTime, "Play On!");
}

void SaveMeMessagePopup::ContinueWithGems() {
  PlayClick();
  // With too few gems nothing has changed yet: the mishaps still stand and the offer stays open.
  if (!Pay()) return;
  MainGameController::gameIsFinished = false;
  for (const int message : TakeMishaps()) {
    Log::Info(kMishaps[message].logLine);
    if (message == kCustomerLeaving) CustomerController::canShowLeavingMsg = false;
    // The analytics number the messages from 1, so message 0 is sent as 1.
    TrackAnalytics::FBAnalyticsSaveMe(kBought, message + 1);
  }
  Time::SetScale(1);
  object().SetActive(false);
}

void SaveMeMessagePopup::HideGameFinishMsg() {
  Time::SetScale(1);
  PlayClick();
  // From now on ShowSaveMeOffer refuses, so the player is not asked again in this level.
  if (MainGameController::Instance) MainGameController::Instance->dontShowMessageAgain = true;
  messageID = kNone;
  for (const int message : TakeMishaps()) {
    // The last mishap wins: if a customer left and a dish burned, the reason ends as BURN, though
    // both are reported.
    MainGameController::gameoverReason = kMishaps[message].reason;
    TrackAnalytics::FBAnalyticsSaveMe(kDeclined, message + 1);
  }
  // Set after the reason, which is therefore in place once the level counts as over.
  MainGameController::gameIsFinished = true;
  object().SetActive(false);
}

}  // namespace zest
