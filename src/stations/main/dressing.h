// A sauce or topping that, tapped, goes onto the first dish that it suits.
#pragma once

#include <string>

#include "stations/common/station.h"

namespace zest {

/// Where dishes have two courses, dressings 1 and 2 go on the main dish and 3 and 4 on the starter.
class Dressing : public Station {
 public:
  using Station::Station;

  int dressingID = 1;
  bool canTap = false;

  /// The first level of the restaurant, from 0, in which it can be used.
  static int UnlockLevel(int restaurant, int dressingID);

 protected:
  virtual Course course() const { return dressingID <= 2 ? Course::kMain : Course::kStarter; }
  /// The id of the part that it adds to a plate.
  virtual int prodDressID() const { return dressingID + kRawStarter; }
  /// What the dish with that code becomes; empty if this does not go on it.
  virtual std::string DressedCode(std::string_view code) const;
  /// Whether the plate holds a dish that this goes on now.
  virtual bool Fits(const Object& plate) const = 0;
  virtual void Dress(Object& plate) = 0;

  void checkCorrectDressingPlacement();
  void OnStart() override;
  void OnPress() override;

 private:
  /// The first plate that fits, or null.
  Object* GetActivePlateForDressing() const;
};

/// Changes the plate's picture.
class PictureDressing : public Dressing {
 public:
  using Dressing::Dressing;

 private:
  bool Fits(const Object& plate) const override;
  void Dress(Object& plate) override;
};

/// One of the four toppings of the restaurant with a single dish: 2 goes over 1, and 4 over 3.
class Topping : public PictureDressing {
 public:
  using PictureDressing::PictureDressing;

 private:
  Course course() const override { return Course::kMain; }
  int prodDressID() const override;
  std::string DressedCode(std::string_view code) const override;
  void OnPress() override;
};

/// Swaps the dish object on the plate for another. Its id is the number that ends its object's name.
class DishObjectDressing : public Dressing {
 public:
  using Dressing::Dressing;

 protected:
  void OnStart() override;
  bool Fits(const Object& plate) const override;
  void Dress(Object& plate) override;
  /// `code` is that of the dressed dish.
  void LogAdding(std::string_view code) const;

 private:
  void Init();
};

using DressingTapHandler_0 = OfRestaurant<PictureDressing, 0>;
using DressingTapHandler_1 = OfRestaurant<PictureDressing, 1>;
using DressingTapHandler_2 = OfRestaurant<PictureDressing, 2>;
using DressingTapHandler_4 = OfRestaurant<PictureDressing, 4>;
using DressingTapHandler_5 = OfRestaurant<PictureDressing, 5>;
using DressingTapHandler_6 = OfRestaurant<Topping, 6>;
using DressingTapHandler_7 = OfRestaurant<DishObjectDressing, 7>;
using DressingTapHandler_8 = OfRestaurant<DishObjectDressing, 8>;

}  // namespace zest
