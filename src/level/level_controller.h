// Runs one level: the clock, the seats, the customers' arrivals, and the win or loss at its end.
//
// Its work is split by job over the files of level/controller/.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/sound/sounds_names.h"
#include "engine/basics.h"
#include "engine/draw/label.h"
#include "level/customer/order_data.h"

namespace zest {

inline constexpr int kSeatCount = 4;

class MainGameController : public Component {
 public:
  enum class GameOverReason { COINS, NLC, LIKES, TRASH, BURN, TIME, DISHES, none };

  /// How many items of one kind may be in preparation at once. The stations keep the count.
  struct IngredientsInfo {
    bool CanCreate = true;
    int MaxCount = 0;
    int CurrentCount = 0;

    /// An item has left the kitchen, which always makes room for another.
    void GiveBack() {
      --CurrentCount;
      CanCreate = true;
    }
  };
  using SideOrderInfo = IngredientsInfo;

  static inline Static<Ref<MainGameController>> Instance;
  /// The level's length in seconds, counted from the scene's load. Set it before the scene loads.
  static inline Static<float> gameTimer{90};
  static inline Static<int> totalMoneyMade, moneyMade, tipEarned;
  static inline Static<GameOverReason> gameoverReason;
  static inline Static<bool> gameIsFinished;
  static inline Static<bool> cupcakeUsed, candyUsed, didLossCustomer, isMedalCollected;
  static inline Static<bool> canShowOutOfCustomerPop;
  /// By a bin's factoryID - 1: main part, starter part, raw main, raw starter.
  static inline Static<std::vector<IngredientsInfo>> mainIngredientsInfo;
  static inline Static<std::vector<SideOrderInfo>> sideOrderInfo;

  // The serving tray of the drag-and-drop stations.
  static inline Static<int> deliveryQueueItems, maxSlotState;
  static inline Static<std::vector<int>> deliveryQueueItemsContent;
  static inline Static<bool> deliveryQueueIsFull;

  // The dining room, from the scene.
  CustomerOrderData OrderData;
  Ref<Object> canvas;
  std::array<Vec3, kSeatCount> seatPositions{};
  std::array<Ref<Object>, kSeatCount> CollectableCoins;
  std::vector<Ref<Object>> iPhoneCustomers, iPadCustomers;
  Ref<Label> timeText;
  Ref<Object> AnimSnow, pauseBtn, restaurantClosedBoard, blackScreen, UpgradeKitchenPopup;
  Template AnimSparkle;

  // The kitchen, from the scene. Glasses, cookware, dressings and starter parts are built switched off.
  std::vector<Ref<Object>> drinksInfo;
  Ref<Object> drinksDispenser;  ///< Has a Sprite.
  std::vector<Picture> drinksDispenserUpgrades;
  std::vector<Ref<Object>> kitchenMainDishCookingWare, kitchenEntreeDishCookingWare;
  /// Covers over the cookware that has not been bought.
  std::vector<Ref<Object>> kitchenMainDishCookingWareWindow, kitchenEntreeDishCookingWareWindow;
  std::vector<Ref<Object>> AllFoodItems;
  Ref<Object> Dressings01, Dressings02, Dressings03, AppetizerPart01, AppetizerPart02;
  Ref<Object> SideOrderDish;  ///< Has a Collider.
  int numberOfMainIngredients = 4;
  int numberOfSideOrder = 1;

  // The level that is being played.
  int hULNum = 0, currentLevelNum = 0, currentResLevel = 0, selectdRes = 0, resIndex = 0;
  std::array<bool, kSeatCount> availableSeatForCustomers{};
  int seconds = 0;  ///< All that are left, not those of the minute.
  int minutes = 0;
  bool dontShowMessageAgain = false;  ///< A save-me offer was declined.
  int starsGained = 0;
  Ref<Object> endGamePopup, gameWinPopup;
  Template buyGemPopup, enoughgemsPopup, store;

  void Init();
  void OpenStore();
  /// Stops the game under the offer with that SaveMeMessagePopup::Message. False, with nothing done, once an
  /// offer has been declined or the level is over.
  bool ShowSaveMeOffer(int message);

  // The kitchen.
  void CheckKitchenUpgrades();
  void EnableDressingsWhenNeeded();
  void DisableAllFoodItems(bool value);
  void InitFirstDrinkForEveryLevel();

  // The clock.
  static void StopTimeAndPatience(bool stop);
  void PauseTimeDuringTutorial();
  void ShowReataurantClosedBoard();

  // Seats and arrivals.
  void SetCustomerCreation() { canCreateNewCustomer = true; }
  static int GetTotalCustomersForCurrentLevel();
  bool MonitorAvailableSeats();
  /// False, and nobody comes, while coins are lying at that seat.
  bool CreateCustomer(int seatIndex);
  void ShowOutOfCustomersPop();

  // Boosters.
  void FillCustomerPatience();
  void FreezeCustomerPatience();
  void DisableCustomersCandies();
  void FreezeTime();

  // The outcome.
  static bool isTargetAchieved();
  static bool IsReachedThreeStars();
  static int GetCalculatedScore();
  void CrossClicked();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void ResetLevelCounters();
  void PrepareFirstDayCount();
  Routine ShowGameTargetPopUpAtStart();
  Routine StartGame();
  Object* ShowPopup(const Template& popup);

  void SetProductionLimits();

  int SecondsLeft() const;
  void TickLastSeconds();
  void ManageClock();
  void ManageGuiTexts();

  void UpDateCustomers();
  void UpdateCustomersUnderTutorial();
  bool HasCustomerToSeat();
  bool SeatNextCustomer();
  Ref<Object> DrawCustomer();
  void ExpectCustomers(int count);
  Routine ReactiveCustomerCreation();
  Routine CheckIfAllCustomersServed();

  void ShowCoinsWhenCustomerLeft();
  Routine ShowMsgtoPickCoins();
  Routine RemoveCoinsIfUserDontPick(int id);

  /// With too little, it opens the popup that leads to that tab of the store.
  bool Spend(std::string_view key, int amount, int storeTab);
  Routine DiableCandies();
  Routine UnFreezeCustomerPatience();
  Routine UnFreezeTimer();

  Routine processGameFinish();
  void DealWithCustomers();
  void PlaySfx(Sound sound, Object& holder);
  void Celebrate();
  void SettleWin();
  void SettleLoss();
  void SetCoinsGain();
  void BoosterWinAchivCheck();

  void SetStarsandKeys();
  void StoreStars();
  void AwardKey();
  void UnlockNextLevel();
  void UnlockNextRes();
  void CheckMedalTutorial();

  Routine RequestReview();
  Routine DoVogStuffAndAds();
  void SetGameOverCounter();
  bool IsRateAllowed();
  bool IsRemoveAdsAllowed() const;

  std::vector<Ref<Object>> customers;
  Ref<Object> newCustomer;
  std::vector<int> freeSeatIndex;
  float delay = 0;  ///< Seconds between customers.
  int currentCustomerID = -1;
  int totalCustomers = 0;
  bool canCreateNewCustomer = false;
  bool ToppingsTutorialCompleted = false;  ///< The one customer allowed under a tutorial has come.
  bool AllCustomersLeft = false;

  std::string remainingTime;
  Ref<Object> addTimePopup, saveMessage, outOfCustomersPopup;

  bool didAllCustomersCome = false;
  bool runGameOverOnce = false;
  int doitOnes = 0;  ///< 1 once double credit has been applied.
  bool previouslyPlayed = false;
  bool medleObtained = false;
  int gameOverCounter = 0, AdsPopupCounter = 0, ratePopupCounter = 0;
  bool gameOverCounterUpdated = false;
};

}  // namespace zest
