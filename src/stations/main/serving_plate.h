// Where a dish is put together. A tap serves it; two quick taps that find no taker throw it away.
#pragma once

#include <string>
#include <vector>

#include "stations/common/double_tap.h"
#include "stations/common/station.h"

namespace zest {

class CustomerController;
struct PlateRules;

class ServingPlate : public Station {
 public:
  explicit ServingPlate(int restaurant);

  /// The ids of the parts on it. The customer who is handed the list sorts it, and empties it on a match.
  std::vector<int> deliveryItemsContent;
  int factoryID = kMainPart;
  bool delivered = false;  ///< Handed to a customer, and not back yet.

  /// The order code of what is on it.
  virtual std::string Code() const = 0;
  /// Whether its dish is still here to be added to.
  bool IsAtRest() const { return !delivered && !isLeaving; }

 protected:
  virtual bool IsServable() const = 0;
  /// What flies to the customer or the bin.
  virtual Object& Traveller() const = 0;
  virtual void ShowEmpty() = 0;
  virtual void Clear() {}
  /// Lets a bin that darkens see the dish coming. A plate that travels itself keeps the tag by which
  /// cooked food and dressings find it.
  virtual void MarkForTheBin() {}
  void OnStart() override;

  const PlateRules& rules;

 private:
  void OnPress() override;
  void OnFrame() override { WatchServedCustomer(); }
  void PlaceServingPlate();
  void WatchServedCustomer();
  Routine MoveDishToCustomer();
  Routine MoveToTrash();
  bool MayBeTrashed() const;
  void FreeLimits() const;
  void CountDelivery() const;
  void FinishLesson() const;
  void ComeBackEmpty();
  void ResetPosition();

  bool checkServeStatus = false;  ///< Waiting for the served customer's answer.
  bool isLeaving = false;         ///< On its way to a customer or the bin.
  Vec3 currentPosition{0};        ///< Its home.
  Ref<CustomerController> servedCustomer;
  Ref<Object> trashbin;
  DoubleTap taps{DoubleTap::Clock::kReal};
};

/// The dish is the plate's own picture, and the whole plate travels.
class PicturePlate : public ServingPlate {
 public:
  using ServingPlate::ServingPlate;

  bool isEmpty = true;
  bool haveIng1 = false;      ///< The bin's part is the last that was put on.
  bool readyToServe = false;  ///< The dish is complete but for dressings.
  std::string productCode;

  std::string Code() const override { return productCode; }
  /// With no `look`, the plate shows the picture that it has.
  void AddPart(int partID, Picture look);
  /// Puts away the gleam that some kitchens' plates have until they are first used.
  void HideDecoration() const;

 private:
  void OnStart() override;
  bool IsServable() const override { return readyToServe; }
  Object& Traveller() const override { return object(); }
  void ShowEmpty() override;
  void Clear() override;

  Picture orignalMat;  ///< The empty plate.
};

/// The dish is the plate's child, named after its code, and travels alone.
class DishObjectPlate : public ServingPlate {
 public:
  using ServingPlate::ServingPlate;

  std::string Code() const override { return IsServable() ? CodeOfDish(Traveller()) : ""; }

 private:
  bool IsServable() const override { return object().ChildCount() > 0; }
  Object& Traveller() const override { return object().Child(0); }
  void ShowEmpty() override;
  void MarkForTheBin() override;
};

using PlateTapHandler_0 = OfRestaurant<PicturePlate, 0>;
using PlateTapHandler_1 = OfRestaurant<PicturePlate, 1>;
using PlateTapHandler_2 = OfRestaurant<PicturePlate, 2>;
using PlateTapHandler_4 = OfRestaurant<PicturePlate, 4>;
using PlateTapHandler_5 = OfRestaurant<PicturePlate, 5>;
using PlateTapHandler_6 = OfRestaurant<PicturePlate, 6>;
using PlateTapHandler_7 = OfRestaurant<DishObjectPlate, 7>;
using PlateTapHandler_8 = OfRestaurant<DishObjectPlate, 8>;

/// Whether the restaurant's plates are unseen while they are empty.
bool HidesEmptyPlates(int restaurant);
/// Whether that course's plates have a decoration as their first child.
bool HasPlateDecoration(int restaurant, Course course);

}  // namespace zest
