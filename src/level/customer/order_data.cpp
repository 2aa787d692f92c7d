/*
 * Looks up menu entries by code and dresses the bubble's icons with them. An icon takes its code
 * and picture from an Order, then its size from the controller's scales by the code's first letter
 * and the device.
 */
#include "level/customer/order_data.h"

#include <algorithm>

#include "data/screen/camera_controller.h"
#include "data/screen/device_kind.h"
#include "engine/draw/sprite.h"
#include "level/level_controller.h"

namespace zest {

// The pointer leads into the menu's own vector, so it holds only while that list is unchanged.
const Order* CustomerOrderData::Find(std::string_view code) const {
  const auto found = std::ranges::find(CustomerOrdersData, code, &Order::code);
  return found == CustomerOrdersData.end() ? nullptr : &*found;
}

void ScaleSetterOrders::Show(const Order& order) {
  code = order.code;
  object().Get<Sprite>()->picture = order.OrderSprite;
  object().SetActive(true);
  SetScale();
}

// Also runs on enabling, perhaps before Show has given a code, hence the early return. "CD3D4"
// starts with 'C' and shares the size of main dishes.
void ScaleSetterOrders::SetScale() {
  if (code.empty() || !MainGameController::Instance) return;
  const OrderScales& scales = MainGameController::Instance->OrderData.CustomerOrdersScales.at(0);
  const bool isPhone = CameraController::CheckDeviceType() == DeviceKind::kPhone;
  Vec3& scale = object().localScale;
  switch (code.front()) {
    case 'C':
    case 'M': scale = isPhone ? scales.MScaleIPhone : scales.MScaleIPad; break;
    case 'A': scale = isPhone ? scales.AScaleIPhone : scales.AScaleIPad; break;
    case 'D': scale = isPhone ? scales.DScaleIPhone : scales.DScaleIPad; break;
    case 'S': scale = isPhone ? scales.SScaleIPhone : scales.SScaleIPad; break;
    default: break;
  }
}

}  // namespace zest
