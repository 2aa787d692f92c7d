// Whether the level is won, and its end: the bell, the coins or the life, and the popup.
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "level/boosters/booster.h"
#include "level/customer/customer_controller.h"
#include "level/level_controller.h"
#include "level/main_goal.h"
#include "progression/lives/init_script.h"
#include "services/analytics/track_analytics.h"

namespace zest {
namespace {

using Reason = MainGameController::GameOverReason;

// Indexed by the integer value of gameoverReason, so the order has to follow the GameOverReason
// enum.
constexpr std::array kReasonNames{"COINS", "NLC", "LIKES", "TRASH", "BURN", "TIME", "DISHES", "none"};
/// By MainGoal::Kind.
constexpr std::array kShortfalls{Reason::COINS, Reason::DISHES, Reason::LIKES};

// A win waits kFanfareDelay on top of this, so its popup comes about 1.8 seconds after the bell.
constexpr float kBellSeconds = 1.6f;
constexpr float kFanfareDelay = 0.2f;
constexpr float kPopupReturnSeconds = 1;
constexpr int kMapStepOnKeys = 8;

}  // namespace

// Asking also records: a goal that is not met writes its shortfall to gameoverReason. NLC, TRASH
// and BURN lose the level whatever the score, while a recorded shortfall does not stop a later
// call from finding the goal met. Without a goal the answer is false.
bool MainGameController::isTargetAchieved() {
  const Reason reason = gameoverReason;
  if (reason == Reason::NLC || reason == Reason::TRASH || reason == Reason::BURN) return false;
  const auto goal = MainGoal::Current();
  if (goal && !goal->IsMet()) gameoverReason = kShortfalls[static_cast<int>(goal->kind)];
  return goal && goal->IsMet();
}

bool MainGameController::IsReachedThreeStars() {
  const auto goal = MainGoal::Current();
  return goal && goal->score >= GameData::StarsScore.back();
}

int MainGameController::GetCalculatedScore() {
  const auto goal = MainGoal::Current();
  const int score = goal ? goal->score : 0;
  Log::Info("Score is : {}", score);
  return score;
}

// OnFrame starts this once the game is finished. runGameOverOnce turns away a second run, which
// would pay the coins or take the life again.
Routine MainGameController::processGameFinish() {
  if (std::exchange(runGameOverOnce, true)) co_return;
  Log::Info("gameover reson is {}", kReasonNames[static_cast<int>(gameoverReason.value())]);
  Prefs::SetFlag(SharedPreferences::isgameOver, true);
  DealWithCustomers();
  PlaySfx(Sound::TimeEndBell, object());
  // The coins are paid here, before the wait, while stars and unlocked levels are saved only after
  // it, in SettleWin.
  if (isTargetAchieved()) Celebrate();

  co_await Seconds(kBellSeconds);
  SetActive(blackScreen, true);
  if (isTargetAchieved()) {
    Prefs::SetInt(SharedPreferences::LastWonLevel, currentLevelNum);
    co_await Seconds(kFanfareDelay);
    SettleWin();
  } else {
    SettleLoss();
  }

  // Both totals grow on a loss too. They use moneyMade and not totalMoneyMade, which SettleLoss
  // has set to 0.
  Prefs::Add(SharedPreferences::AC_ErndCoins, moneyMade);
  Prefs::Add(SharedPreferences::AC_ErndTip, tipEarned);
  Start(DoVogStuffAndAds());
  ResetAllBoosters();
}

// PatienceBar polls this flag, so customers still seated stop losing patience while the level
// ends. ResetLevelCounters clears it for the next level.
void MainGameController::DealWithCustomers() {
  if (FindByTag(CustomerController::kTag)) Prefs::SetFlag(SharedPreferences::isPatienceFreezed, true);
}

void MainGameController::PlaySfx(Sound sound, Object& holder) {
  StopMusic();
  PlaySound(sound, holder);
}

void MainGameController::Celebrate() {
  Log::Info("Game Win Sfx goes HEre");
  SetCoinsGain();
  SetActive(AnimSnow, true);
  BoosterWinAchivCheck();

  // The map has something to explain after each of the first two levels.
  if (currentLevelNum == 0 && !Prefs::Flag(SharedPreferences::FirstTimeOnLevelScreen)) {
    Prefs::SetFlag(SharedPreferences::canShowWelcomeMessage, true);
    Prefs::SetFlag("Level1Win", true);
  }
  if (currentLevelNum == 1 && !Prefs::Flag(SharedPreferences::TutLevelScreen[kMapStepOnKeys])) {
    Prefs::SetFlag(SharedPreferences::MedalImportanceTut, true);
  }
}

// doitOnes guards the doubling but not the payment, so call this once a level. With the double
// credit selected, 120 coins become 240, and SettleWin later reports the same 240.
void MainGameController::SetCoinsGain() {
  if (Prefs::Flag(kDoubleCredit.selectedKey) && doitOnes == 0) {
    doitOnes = 1;
    totalMoneyMade *= 2;
  }
  Prefs::Add(SharedPreferences::coinsCount, totalMoneyMade);
}

void MainGameController::BoosterWinAchivCheck() {
  if (Prefs::Flag(kBurnProofPan.selectedKey)) Prefs::Add(SharedPreferences::AC_burnBWin);
  if (Prefs::Flag(kInstantCooking.selectedKey)) Prefs::Add(SharedPreferences::AC_insCookWin);
  if (Prefs::Flag(kDoubleCredit.selectedKey)) Prefs::Add(SharedPreferences::AC_doubleBWin);
  if (cupcakeUsed) Prefs::Add(SharedPreferences::AC_cupCakeWin);
  if (candyUsed) Prefs::Add(SharedPreferences::AC_candyBWin);
  if (!didLossCustomer) Prefs::Add(SharedPreferences::AC_nlcWin);
}

// SetStarsandKeys has to come first: it sets starsGained, previouslyPlayed and medleObtained for
// the report, and brings the key count and MissingMedalLevels up to date for the steps that
// follow.
void MainGameController::SettleWin() {
  SetStarsandKeys();
  UnlockNextLevel();
  UnlockNextRes();
  CheckMedalTutorial();
  TrackAnalytics::FBAnalyticsGameOver("Game_Win", selectdRes, currentResLevel + 1, starsGained,
                                      totalMoneyMade, previouslyPlayed, medleObtained);
  if (!previouslyPlayed) Prefs::Add(SharedPreferences::C_LevelWinCount);
  Prefs::Add(SharedPreferences::C_LevelPlayCount);
  PlaySfx(Sound::GameWin, object());
  gameWinPopup = ShowPopup(Resources::FindTemplate("GameWinPopup"));
}

void MainGameController::SettleLoss() {
  if (InitScript::Instance) InitScript::Instance->SpendLife(1);
  // With C_IsStackWins set the count is a run of wins, so one loss starts it again at 0.
  if (Prefs::Flag(SharedPreferences::C_IsStackWins)) Prefs::SetInt(SharedPreferences::C_LevelWinCount, 0);
  totalMoneyMade = 0;
  PlaySfx(Sound::GameLose, object());
  endGamePopup = ShowPopup(Resources::FindTemplate("EndGamePopup"));
  TrackAnalytics::FBAnalyticsGameOver("Game_Lose", selectdRes, currentResLevel + 1, 0, 0, false, false);
}

// UpgradeClicked tells which popup slides back: 0 the one for a loss, 1 the one for a win. For
// another value, or without that popup, only the kitchen popup closes.
void MainGameController::CrossClicked() {
  SetActive(UpgradeKitchenPopup, false);
  const int cameFrom = Prefs::GetInt("UpgradeClicked");
  const Ref<Object> popup = cameFrom == 0 ? endGamePopup : cameFrom == 1 ? gameWinPopup : nullptr;
  if (!popup) return;
  popup->SetActive(true);
  MoveLocalTo(*popup, Vec3(0), kPopupReturnSeconds);
}

}  // namespace zest
