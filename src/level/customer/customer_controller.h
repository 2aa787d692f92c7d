// A guest: walks to a seat, shows an order, grows impatient, is served, pays and walks out.
//
// The objects are reused all level long, so every activation starts a fresh visit.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/sound/sounds_names.h"
#include "engine/basics.h"
#include "engine/draw/picture.h"

namespace zest {

inline constexpr int kMostOrderItems = 3;

class CustomerController : public Component {
 public:
  enum class SoundsType { Arive, Sad, Angry, CollectOrder, Leave };

  static constexpr std::string_view kTag = "customer";
  static constexpr float kEntranceX = -11, kExitX = 10, kWalkingY = 0.5f;
  /// A customer has just run out of patience on a level that forbids losing one.
  static inline Static<bool> canShowLeavingMsg;

  /// Everyone in the restaurant, seated or walking.
  static std::vector<Ref<CustomerController>> Present() { return FindAllByTag<CustomerController>(kTag); }

  // From the scene.
  bool ismale = false, isfemale = false, isSmallBoy = false, isSmallGal = false;
  float speed = 6;
  float additionVal = 0;  ///< Added to the walking height.
  float extraTime = 8;    ///< Patience added in the pizza restaurant.
  Ref<Object> patienceBarFG, patienceBarBG, LikeIconOnPatienceBar, BlackImg;
  Ref<Object> requestBubble;  ///< Its first child is the bubble itself.
  std::array<Picture, kMostOrderItems> bubbleSizes;
  std::array<Ref<Object>, kMostOrderItems> products;
  /// Entry n has a child at the place of each of n + 1 items.
  std::array<Ref<Object>, kMostOrderItems> OrderPositionObjects;

  // From the level controller, before the walk starts.
  int mySeat = 0;
  int customerID = 0;
  Vec3 destination{0};

  // The visit.
  std::vector<std::string> customerOrder;  ///< The codes that are still wanted.
  float customerPatience = 30;
  float currentCustomerPatience = 0;
  float creationTime = 0;
  bool isOnSeat = false;
  bool isPatiencePause = false;

  // An item was taken. The station that served it clears the flag.
  bool wasMainOrderCorrect = false, wasSideOrderCorrect = false, wasDrinkOrderCorrect = false;
  // A customer refuses nothing and measures no distances, so these stay false.
  bool wasMainOrderInCorrect = false, wasSideOrderInCorrect = false, wasDrinkOrderInCorrect = false;
  bool isCloseEnoughToSideOrderDelivery = false, isCloseEnoughToDrinkDelivery = false;

  void StarMovingCustomerTashreef();
  void SetCustomerOrder();

  /// Sorts the plate's part ids, and empties them if they make an ordered item.
  void ReceiveOrder(std::vector<int>& parts);
  void ReceiveSideOrder();
  void ReceiveDrinkOrder();

  bool Wants(std::string_view code) const;
  /// Where a served item flies to.
  Vec3 ServingPoint() const { return object().Position() + Vec3(1, 0, 0); }
  /// 1 on arrival and 0 when the customer gives up; being served can lift it above 1.
  float PatienceShare() const { return currentCustomerPatience / customerPatience; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Routine goToSeat();
  void Step();
  void SitDown();
  Routine PatienceBar();
  void DrawPatience();
  void GiveUp();
  void ShowCustomerLeavingMsg();
  Routine Leave();
  void GiveLike();
  void CheckCustomerCoins();
  Routine AnimateChar(Ref<Object> part, float in, float out);
  Routine DisableLikeIconOnPatienceBar();

  void DisplayCustomerOrder();
  void SetOrderPositions();
  std::vector<Vec3> GetOrderPositions(int orderCount) const;
  void UpdateCustomerRemainingOrderDisplay(const std::string& code);

  /// Takes and pays for an item. False, with nothing changed, if it is not wanted, or not any more.
  bool Accept(const std::string& code, const std::vector<int>& parts);
  void SettleCurrentItemCost(int cost);

  void PlaySfx(SoundsType type);
  Routine PlayCustomerArivalSound();
  Routine PlayCustomerCollectSound();
  Routine PlayCustomerLeaveSound();
  Routine PlayCustomerAngrySound();
  void Say(Sound line);

  std::vector<std::vector<int>> productIngredientsIDs;  ///< Of every item ordered, served or not.
  int totalProductsOrdered = 0;
  int totalProductsReceived = 0;
  // As on arrival: the win popup moves the chosen level on while customers still sit behind it.
  int selectedRestaurantID = 0, resLevel = 0;
  float patienceForLikes = 0;
  float timeVariance = 0;  ///< So that two walkers do not bob in step.
  bool isLeaving = false;
  Vec3 startingPosition{0};
  Vec3 StartingScalePBarBG{1};
  float startingScaleXrequestBubble = 1;
};

}  // namespace zest
