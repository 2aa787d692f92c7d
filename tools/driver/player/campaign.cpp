/*
 * Plays the game between and through levels by matching what can be tapped against an ordered
 * table of rules. Each turn reads the screen once, and the first rule in the table whose name is
 * found is carried out, so its order decides between several that show. With no match the turn
 * goes to cooking, or to trying unknown targets. The rules keep no plan: each works out anew, from
 * the saved keys, which level is wanted, so play can start from any screen. One action opens the
 * next screen and a later turn deals with it.
 */
#include "driver/player/campaign.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "driver/player/shopping.h"
#include "driver/screen_reading.h"
#include "engine/basics.h"
#include "engine/scene/screen.h"
#include "engine/widgets/scroll_view.h"
#include "progression/keys/level_keys.h"
#include "progression/levels/new_level_popup.h"
#include "progression/lives/init_script.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

/// Long enough for a popup to open or close.
constexpr float kPauseSeconds = 0.8f;
/// It cooks for this long before it looks whether something has come over the kitchen.
constexpr float kCookingSeconds = 3;
constexpr float kLongestLifeWait = 3600;
/// A turn takes a second or a few: this is some dozens of attempts at one level.
constexpr int kMostTurnsForAKey = 2000;
// The eleventh puzzled turn is the first that taps something.
constexpr int kPatientTurns = 10;
// One stroke rarely has to reach the goal: Reach measures the way again each time it is called.
constexpr float kStrokePixels = 160;

int KeysHeld() { return Prefs::GetInt(SharedPreferences::Keys); }

/// The first level whose key is missing, or the last level.
int WantedLevel() {
  // Levels count from 0 across all restaurants. Stopping at the last one keeps the result a valid
  // level even when no key is missing, so callers must compare KeysHeld with kLevelCount to tell
  // the two cases apart.
  int level = 0;
  while (level < kLevelCount - 1 && HoldsKeyOf(level)) ++level;
  return level;
}

// Empty both when another restaurant is open and when nothing can be bought in this one.
std::optional<KitchenPurchase> WantedPurchase() {
  const LevelPlace place = PlaceOfLevel(WantedLevel());
  const bool isItsKitchen = place.restaurant == ResSceneControler::resID;
  return isItsKitchen ? NextPurchase(place.restaurant, place.level) : std::nullopt;
}

}  // namespace

// A popup keeps taps from what it covers, so the rules need not know which popup lies over which.
const Campaign::Rule Campaign::kRules[] = {
    {"Chalkboard/Continue"},
    {"Chalkboard"},
    {"TutorialOk", &Campaign::Cook},
    {"GameWinPopup/Window/NextBtn", &Campaign::LeaveWinPopup},
    {"StartBtn", &Campaign::StartLevel},
    {"KitchenUpgrades", &Campaign::Shop},
    {"FindKeyBtn", &Campaign::ChooseLevel},
    {"ResumeBtn"},
    {"ClaimBtn"},
    {"ReturnerGift"},
    {"CloseBtn"},
    {"CloseAdBtn"},
    {"GiveUpBtn"},
    {"NoThanksBtn"},
    {"OkBtn"},
    {"DeclineBtn"},
    {"PrivacyPopup/Window/AcceptBtn"},
    {"FaceBtn"},
    {"PlayBtn"},
    {"World", &Campaign::ChooseRestaurant},
};

void Campaign::PlayUntil(int keys) {
  if (keys < 0 || keys > kLevelCount) throw std::runtime_error(fmt::format("there are {} keys", kLevelCount));
  // Holding the last key is not enough to stop: the closing popup must show as well.
  PlayOn([keys] { return KeysHeld() >= keys && (keys < kLevelCount || FindTarget("CongratsPopup")); });
}

void Campaign::FinishLevel() {
  // Leaving the kitchen ends it too, or the rules would go on to start another level.
  PlayOn([] { return !AutoPlayer::IsInKitchen() || AutoPlayer::SeesResult(); });
}

void Campaign::PlayOn(const std::function<bool()>& isDone) {
  for (int held = KeysHeld(), turns = 0; !isDone(); ++turns) {
    // Counts turns since the number of keys last changed, so a long campaign may go on as long as
    // keys keep coming.
    if (std::exchange(held, KeysHeld()) != KeysHeld()) turns = 0;
    if (turns > kMostTurnsForAKey)
      throw std::runtime_error(fmt::format("stuck at {} keys: {}", held, DescribeScreen()));
    driver.RequireRunning();
    TakeTurn();
    driver.CheckPictures();
  }
}

void Campaign::TakeTurn() {
  const std::vector<ReachableTarget> targets = ReachableTargets();
  for (const Rule& rule : kRules) {
    if (!FindTarget(rule.shown, targets)) continue;
    puzzledTurns = 0;
    rule.action ? (this->*rule.action)() : Tap(rule.shown);
    driver.Wait(kPauseSeconds);
    return;
  }
  // A kitchen whose time stands still is not cooked in: something unknown must be holding it.
  const bool isCooking = AutoPlayer::IsInKitchen() && !AutoPlayer::SeesResult() && Time::Scale() > 0;
  isCooking ? Cook() : MeetTheUnknown(targets);
}

/// Most of what it does not know passes by itself. If not, it tries the buttons, the front-most first.
void Campaign::MeetTheUnknown(const std::vector<ReachableTarget>& targets) {
  // With three targets, turn 11 taps the last, 12 the middle one, 13 the first, and 14 the last
  // again.
  if (++puzzledTurns > kPatientTurns && !targets.empty())
    driver.Tap(targets.rbegin()[(puzzledTurns - kPatientTurns - 1) % std::ssize(targets)].point);
  driver.Wait(kPauseSeconds);
}

void Campaign::Cook() {
  const Ref<Object> controller = FindByTag("GameController");
  // The reference empties when its level is unloaded, so a level counts once however many turns it
  // takes.
  if (controller && !lastLevel) ++startedLevels;
  lastLevel = controller;

  // Real time, because the game's own clock may stop or be scaled.
  const float end = Time::RealNow() + kCookingSeconds;
  do {
    player.TakeTurn();
  } while (Time::RealNow() < end && !AutoPlayer::SeesResult());
}

// After level 4, a won key makes 5 the wanted level and play goes straight on. Without the key 4
// is still wanted, and closing leads back to the choice.
void Campaign::LeaveWinPopup() { Tap(WantedLevel() == NewLevelPopup::levelNum + 1 ? "NextBtn" : "CloseBtn"); }

void Campaign::StartLevel() {
  if (!StaysUncovered("StartBtn")) return;
  if (NewLevelPopup::levelNum != WantedLevel() || KeysHeld() >= kLevelCount) return Tap("CloseBtn");
  if (WantedPurchase() && FindTarget("UpgradeBtn")) return Tap("UpgradeBtn");
  Tap("StartBtn");
}

void Campaign::Shop() {
  const std::optional<KitchenPurchase> purchase = WantedPurchase();
  if (!purchase) return Tap("ContinueBtn");
  Tap(fmt::format("Item{}", static_cast<int>(purchase->item)));
  // The item must be selected before the buy button can refer to it.
  driver.Wait(kPauseSeconds);
  Tap("BuyBtn");
}

void Campaign::ChooseLevel() {
  if (!StaysUncovered("FindKeyBtn")) return;
  const LevelPlace place = PlaceOfLevel(WantedLevel());
  if (place.restaurant != ResSceneControler::resID || KeysHeld() >= kLevelCount) return Tap("CloseBtn");
  driver.WaitUntil([] { return InitScript::Instance->GetLife() > 0; }, kLongestLifeWait);
  // Places count from 0 but the buttons from 1: place 0 is "Level1".
  Reach(fmt::format("Level{}", place.level + 1));
}

void Campaign::ChooseRestaurant() {
  if (KeysHeld() >= kLevelCount) return Tap("MedalBar");
  Reach(fmt::format("Content/{}", PlaceOfLevel(WantedLevel()).restaurant));
}

bool Campaign::StaysUncovered(std::string_view name) {
  driver.Wait(2 * kPauseSeconds);
  return FindTarget(name).has_value();
}

void Campaign::Tap(std::string_view name) {
  if (const std::optional<ReachableTarget> target = FindTarget(name)) driver.Tap(target->point);
}

void Campaign::Reach(std::string_view name) {
  const Object* object = FindShown(name);
  const ScrollView* view = object ? object->GetAbove<ScrollView>() : nullptr;
  if (!view) return;
  if (const std::optional<Vec2> point = PointToTap(*object)) return driver.Tap(*point);
  // The content follows the finger, so the stroke runs opposite to where the target lies: a target
  // to the right is fetched by dragging left.
  const Vec2 middle = Camera::Main().WorldToWindow(view->object().Position());
  const Vec2 away = Camera::Main().WorldToWindow(object->Position()) - middle;
  // A target exactly in the middle has no direction, and normalizing a zero vector would give no
  // usable numbers.
  if (glm::length(away) > 0) driver.Drag(middle, middle - glm::normalize(away) * kStrokePixels);
}

}  // namespace zest
