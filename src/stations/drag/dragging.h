// What the stations that are played by dragging have in common. No restaurant of the game uses them; the
// workshop's kitchen does.
#pragma once

#include <string_view>

#include "level/customer/customer_controller.h"

namespace zest {

namespace DragTag {
inline constexpr const char* kIngredient = "ingredient";
inline constexpr const char* kServerPlate = "serverPlate";
inline constexpr const char* kQueueItem = "deliveryQueueItem";
inline constexpr const char* kSideMachine = "sideOrderDish";
inline constexpr const char* kSideOrder = "sideOrder";
inline constexpr const char* kDrink = "drink";
inline constexpr const char* kDraggedDrink = "drinkOrder";
}  // namespace DragTag

/// Whether the finger came down or moved, in this frame, on something with that tag and the station's name.
bool IsTouched(const Object& station, std::string_view tag);

/// Puts the item under the finger, in front of the stations.
void FollowPointer(Object& item);

/// A copy of a template whose flat mesh lies in its x–z plane, turned to face the camera.
Object& InstantiateFacing(const Template& original, Object& parent, std::string name, Vec3 scale);

/// Who gets a dropped item: the last customer with that flag set, or nobody. `item` names it in the log.
Ref<CustomerController> FindRecipient(bool CustomerController::*isCloseEnough, std::string_view item);

}  // namespace zest
