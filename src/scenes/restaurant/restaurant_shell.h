// What every restaurant has: the room, its seats and customers, the top bar, and the level's popups.
#pragma once

#include <string_view>

#include "engine/scene/scenes.h"
#include "level/level_controller.h"

namespace zest {

/// The kitchen's stations lie between kCounter and kCoins.
namespace RoomLayer {
inline constexpr int kBackdrop = -40, kCustomers = -30, kCandies = -25, kBubbles = -20, kCounter = -10;
inline constexpr int kCoins = 20, kSnow = 30;
}  // namespace RoomLayer

/// Takes "backdrop", "counter" and the "order_…" icons from that sheet of art. The kitchen is then built into
/// the same scene, and handed to the controller that this returns.
MainGameController& BuildRestaurantShell(Scene& scene, int restaurant, std::string_view sheet);

}  // namespace zest
