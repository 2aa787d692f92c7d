// The tray on which a pizza or lasagne is made. Taps send it to an oven, fetch it out again and serve it.
#pragma once

#include <string>
#include <vector>

#include "stations/common/double_tap.h"
#include "stations/main/cookware.h"
#include "stations/main/pizza/pizza_dishes.h"

namespace zest {

class CustomerController;
class IngredientsCookHandler_3;

/// The dish is the slot's only child. The whole slot moves into the oven; the dish alone leaves the kitchen.
class IngredientTapHandler_3 : public Station {
 public:
  IngredientTapHandler_3() : Station(Pizza::kRestaurant) {}

  int CakeId = kMainPart;  ///< The kind of base that it takes.
  /// The ids of the parts on it. The customer who is handed the list sorts it, and empties it on a match.
  std::vector<int> deliveryItemsContent;
  bool isDishPreperationComplete = false;  ///< The base has its topping and can be baked.
  bool isMealOutOfOven = true;
  bool isMealCooked = false;
  bool isMealReady = false;  ///< Baked and taken out.
  bool isLeaving = false;    ///< On its way to a customer or the bin.

  Course course() const { return CourseOf(CakeId); }
  /// The order code that its dish has or will have once baked; empty until the dish is complete.
  std::string Code() const;
  /// Swaps the raw dish for the baked one.
  void ShowBaked();
  void ResetToInitialstate();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnPress() override;
  void OnFrame() override { WatchServedCustomer(); }

  void placeServingPlate();
  void Serve();
  void TapBurntDish();
  void MoveIntoOven();
  void TakeOutOfOven();
  /// The index of the first free oven, or -1.
  int GetEmptyOven() const;
  void LeaveOven();

  void WatchServedCustomer();
  Routine MoveDishToCustomer();
  Routine MoveToTrash();
  void SendDishTo(Vec3 destination, float seconds);
  void ComeBackEmpty();
  void resetPosition();

  /// Another look for the same dish.
  void ChangeDish(std::string_view templateName);
  IngredientsCookHandler_3& timer() const;

  std::vector<Ref<Cookware>> dishOvens;
  Ref<Cookware> dishOvenSelected;
  bool checkServeStatus = false;  ///< Waiting for the served customer's answer.
  Ref<CustomerController> servedCustomer;
  Ref<Object> trashbin;
  Vec3 currentPosition{0};  ///< Its home.
  Vec3 orgScale{1};
  DoubleTap taps{DoubleTap::Clock::kReal};
  int burntDishTaps = 0;  ///< These have no time limit.
};

}  // namespace zest
