// Opening a level, and the order of its frame.
#include "data/data_auto_generation.h"
#include "data/game_data.h"
#include "data/screen/camera_controller.h"
#include "data/screen/device_kind.h"
#include "data/shared_preferences.h"
#include "data/sound/audio_controller.h"
#include "level/customer/customer_controller.h"
#include "level/display/radial_timer.h"
#include "level/display/top_bar.h"
#include "level/level_controller.h"
#include "level/popups/game_over_popup.h"
#include "level/popups/out_of_customers.h"
#include "level/popups/save_me_message_popup.h"
#include "level/target_handler.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

constexpr float kMusicDelay = 0.7f;
// Counted from the start of the music, so the first customer can be created about 1.3 seconds
// after OnStart.
constexpr float kDoorsOpenDelay = 0.6f;
constexpr int kTraySlots = 4;

}  // namespace

void MainGameController::OnCreate() {
  Instance = this;
  // didLossCustomer is static, so without this a customer lost in the level before would cost this
  // one its AC_nlcWin.
  cupcakeUsed = candyUsed = didLossCustomer = isMedalCollected = false;
  CustomerController::canShowLeavingMsg = false;
  DisableAllFoodItems(true);

  // A copy from when the level opened. UnlockNextLevel raises NewLevelPopup::hUL on a win, but
  // checks made afterwards still compare with this earlier value.
  hULNum = NewLevelPopup::hUL;
  currentLevelNum = NewLevelPopup::levelNum;
  currentResLevel = NewLevelPopup::resLevel;
  selectdRes = ResSceneControler::resID;
  resIndex = ResSceneControler::resIndex;
  customers = CameraController::CheckDeviceType() == DeviceKind::kTablet ? iPadCustomers : iPhoneCustomers;

  Init();
  Start(ShowMsgtoPickCoins());
  TimerClock::Instance()->SetEnabled(false);
  FreezeClock::Instance()->SetEnabled(false);

  buyGemPopup = Resources::FindTemplate("BuyGemsPopup");
  enoughgemsPopup = Resources::FindTemplate("NotEnoughPopUp");
  store = Resources::FindTemplate("Store");
  GameOverPopup::FromGameOverPanel = GameOverPopup::OpenKitchenUpgrade = false;
}

void MainGameController::Init() {
  // With none as the reason, isTargetAchieved goes by the goal alone.
  gameoverReason = GameOverReason::none;
  gameIsFinished = didAllCustomersCome = gameOverCounterUpdated = false;
  totalMoneyMade = moneyMade = tipEarned = 0;
  seconds = minutes = 0;
  Prefs::SetFlag(SharedPreferences::isGameCompleted, false);

  maxSlotState = kTraySlots;
  deliveryQueueIsFull = false;
  deliveryQueueItems = 0;
  deliveryQueueItemsContent.clear();

  addTimePopup = canvas->FindChild("AddTime-Popup");
  saveMessage = canvas->FindChild("SaveMessage");
  outOfCustomersPopup = canvas->FindChild("OutOfCustomers");
  canShowOutOfCustomerPop = true;
  OutOfCustomers::canUseExtraCustomersOrder = false;

  delay = DataAutoGeneration::instance ? DataAutoGeneration::instance->customerDelay : 0;
  Log::Info("delay is {}", delay);
  // StartGame lifts this after the opening delays.
  canCreateNewCustomer = false;
  ExpectCustomers(GetTotalCustomersForCurrentLevel());
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // A seat starts as though its coins were collected and nobody were leaving. CheckCustomerCoins
    // sets one of the two flags when a customer goes.
    Prefs::SetFlag(SharedPreferences::isCoinsCollected[seat], true);
    Prefs::SetFlag(SharedPreferences::isCustomerLeaving[seat], false);
  }

  SetProductionLimits();
  CheckKitchenUpgrades();
}

void MainGameController::OnStart() {
  ResetLevelCounters();
  PrepareFirstDayCount();
  // Counts the starts of the first level in whichever restaurant is being played, not just in the
  // first one.
  if (currentResLevel == 0) Prefs::Add(SharedPreferences::FirstLevelCounter);
  GameData::GetProductPrice(selectdRes);
  Start(ShowGameTargetPopUpAtStart());
  if (selectdRes != GameData::FirstRestaurantIndex) EnableDressingsWhenNeeded();

  // The setting is stored as text and taken as "true" while nothing is stored, so a new save
  // counts as a first play.
  const bool isFirstPlay = Prefs::GetString(SharedPreferences::FirstTimePlay, "true") == "true";
  if (isFirstPlay && !Prefs::Flag(SharedPreferences::DirectedGamePlay)) SetActive(pauseBtn, false);
}

void MainGameController::ResetLevelCounters() {
  using namespace SharedPreferences;
  // These are saved preferences and outlive the level. A TrashedDishes left above 0 would make
  // OnFrame put up its offer at once in a level that forbids trash.
  for (const auto counter : {TrashedDishes, BurnedDishes, SoldDishes, LikesFromCustomers}) {
    Prefs::SetInt(counter, 0);
  }
  // The level before may have been left while any of these was up.
  for (const auto flag : {isPatienceFreezed, isPatienceFilled, isgameOver}) Prefs::SetFlag(flag, false);
  TopBar::AllowFilling();
  Prefs::SetString(LastCustomers, "aaaaa");
}

// Shows no popup itself: it turns the food back on, waits, and hands over to StartGame.
Routine MainGameController::ShowGameTargetPopUpAtStart() {
  DisableAllFoodItems(false);
  co_await Seconds(kMusicDelay);
  Start(StartGame());
}

Routine MainGameController::StartGame() {
  // The tracks must follow Res1 in the order of resIndex: index 2 plays the second one after Res1.
  PlayMusic(static_cast<Sound>(static_cast<int>(Sound::Res1) + resIndex));
  co_await Seconds(kDoorsOpenDelay);
  canCreateNewCustomer = true;
  Start(CheckIfAllCustomersServed());
}

// The clock comes before the arrivals, and those before the coins: each reads what the one before has left.
void MainGameController::OnFrame() {
  const bool forbidsTrash = TargetHandler::trash != TargetHandler::kNone;
  // Once a dish is trashed this holds on every frame until the count is reset, so the refusals in
  // ShowSaveMeOffer have to stop the repeats.
  if (forbidsTrash && Prefs::GetInt(SharedPreferences::TrashedDishes) > 0) {
    ShowSaveMeOffer(SaveMeMessagePopup::kDishTrashed);
  }
  TickLastSeconds();
  deliveryQueueIsFull = deliveryQueueItems >= maxSlotState;
  if (!gameIsFinished) {
    ManageClock();
    ManageGuiTexts();
  }
  // Tested afresh, so a finish noted in the block above is dealt with in the same frame.
  // didAllCustomersCome serves here as the mark that the ending has begun.
  if (gameIsFinished && !didAllCustomersCome) {
    didAllCustomersCome = true;
    Start(processGameFinish());
  }
  UpDateCustomers();
  ShowCoinsWhenCustomerLeft();
}

// Returns whether the offer was put up; ShowCustomerLeavingMsg darkens its customer only if it
// was.
bool MainGameController::ShowSaveMeOffer(int message) {
  // After the bell there is nothing left to save, and the targets may already be those of the next level.
  if (dontShowMessageAgain || gameIsFinished) return false;
  SaveMeMessagePopup::messageID = message;
  SetActive(saveMessage, true);
  // Whatever closes the offer has to set the time scale back.
  Time::SetScale(0);
  return true;
}

void MainGameController::OpenStore() { ShowPopup(store); }

Object* MainGameController::ShowPopup(const Template& popup) {
  return popup ? &Instantiate(popup, *canvas) : nullptr;
}

}  // namespace zest
