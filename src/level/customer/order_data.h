// What a restaurant's customers can order, and how each item shows in their bubbles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/draw/picture.h"

namespace zest {

struct Order {
  std::string code;  ///< "MD1", "S", "CD3D4"…
  Picture OrderSprite;
  std::vector<int> IngredientIDs;  ///< Its parts, ascending.
};

/// The size of an order's icon, by kind (main, starter, drink, side order) and device.
struct OrderScales {
  Vec3 MScaleIPhone{1}, AScaleIPhone{1}, DScaleIPhone{1}, SScaleIPhone{1};
  Vec3 MScaleIPad{1}, AScaleIPad{1}, DScaleIPad{1}, SScaleIPad{1};
};

struct CustomerOrderData {
  std::vector<Order> CustomerOrdersData;
  std::vector<OrderScales> CustomerOrdersScales;

  /// Null if it is not on the menu.
  const Order* Find(std::string_view code) const;
};

/// One of the three icons of an order bubble.
class ScaleSetterOrders : public Component {
 public:
  std::string code;  ///< Of the item that it shows.

  void Show(const Order& order);
  void SetScale();

 private:
  void OnEnable() override { SetScale(); }
};

}  // namespace zest
