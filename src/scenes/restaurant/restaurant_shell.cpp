/*
 * Sets up a restaurant's room, guests, coin piles and canvas around one MainGameController, which
 * is made first because later steps store their objects in it or connect buttons to it. The sheet
 * name picks the backdrop, the counter and the order pictures, and the restaurant number picks the
 * products. World objects are kept apart by room layers, and canvas parts by the order in which
 * they are added. One list of seats serves the level and the customers, while the coin piles have
 * places of their own.
 */
#include "scenes/restaurant/restaurant_shell.h"

#include "data/screen/camera_controller.h"
#include "engine/draw/sprite.h"
#include "engine/io/tap_target.h"
#include "engine/motion/particles.h"
#include "engine/scene/screen.h"
#include "level/coin_pile.h"
#include "level/customer/product_codes.h"
#include "level/display/balance_counters.h"
#include "scenes/kit/kit.h"
#include "scenes/level_popups/level_popups.h"
#include "scenes/restaurant/booster_panels.h"
#include "scenes/restaurant/customers.h"
#include "scenes/restaurant/level_display.h"

namespace zest {
namespace {

constexpr std::array<Vec3, kSeatCount> kSeats{
    {{-6.1f, 0.5f, 0.2f}, {-2.2f, 0.5f, 0.2f}, {1.7f, 0.5f, 0.2f}, {5.6f, 0.5f, 0.2f}}};
/// The outer piles keep clear of the tall machines at the counter's ends.
constexpr std::array<float, kSeatCount> kPileX{-5.3f, -2.2f, 1.7f, 5.3f};
constexpr float kPileY = 0.2f;

CustomerOrderData OrderTable(int restaurant, std::string_view sheet) {
  CustomerOrderData table;
  for (const Product& product : ProductsOf(restaurant)) {
    // A product without an order picture in the sheet is left out of the table, so it cannot be
    // ordered through it.
    const Picture icon(fmt::format("{}/order_{}", sheet, product.Code()));
    if (icon.Exists()) table.CustomerOrdersData.push_back({product.Code(), icon, product.IngredientIDs});
  }
  const Vec3 dish(0.92f), tall(0.8f);
  table.CustomerOrdersScales = {{dish, dish, tall, tall, dish, dish, tall, tall}};
  return table;
}

// At 90 a second for 0.18 seconds, about 16 sparkles come out. The object then destroys itself, so
// its maker has nothing to clear away.
void BuildSparkle(Object& sparkle) {
  // Let go over a moment and not in a burst, because it is put in its place after it is made.
  sparkle.OnLayer(RoomLayer::kCoins)
      .Add<Particles>(ParticleStyle{.pictures = {"customers/sparkle"},
                                    .rate = 90,
                                    .duration = 0.18f,
                                    .loops = false,
                                    .life = {0.4f, 0.8f},
                                    .area = {0.9f, 0.4f},
                                    .direction = {20, 160},
                                    .speed = {1.5f, 3.5f},
                                    .gravity = {0, -4},
                                    .scale = {0.5f, 1.1f},
                                    .spin = {-120, 120}})
      .destroysObjectAtEnd = true;
}

/// A coin always flies the same way in its parent, so the parent is turned and sized to end it at the top
/// bar.
void AddCoinFlight(CollectCoins& pile) {
  constexpr Vec2 kGoalIcon{-2.6f, 4.5f};
  constexpr float kStepsPerSecond = 60;
  const Vec2 from = pile.object().localPosition;
  const Vec2 way = kGoalIcon - from;
  // Where a coin ends up without any turn or scale: its step, repeated 60 times a second for the
  // length of the flight.
  const Vec2 flight = Vec2(CoinsAnimation::kStep) * kStepsPerSecond * CoinsAnimation::kSeconds;
  // Stretches and turns that fixed flight onto the wanted way. From the pile at (1.7, 0.2) the way
  // is (-4.3, 4.3), about 6.08 long at 135 degrees; the scale is 6.08 over the flight's length,
  // and the turn is 135 minus the flight's angle.
  const float scale = glm::length(way) / glm::length(flight);
  const float turn = glm::degrees(std::atan2(way.y, way.x) - std::atan2(flight.y, flight.x));
  // A sibling of the pile and not its child, so the path is not hidden along with the pile.
  pile.flightPath = pile.object().parent()->AddChild("CoinFlight").At(from).Turned(turn).Scaled(scale);
  // Undoes the parent's turn and scale, so the coin flies upright and at 0.42 of its size whatever
  // the distance.
  pile.flyingCoin = {"FlyingCoin", [=](Object& coin) {
                       coin.Turned(-turn).Scaled(0.42f / scale).Add<Sprite>("icons/coin");
                       coin.Add<CoinsAnimation>();
                     }};
}

void AddCoinPiles(Object& root, MainGameController& level) {
  // Set before the loop, since the piles take it over from the level.
  level.AnimSparkle = {"Sparkle", BuildSparkle};
  Object& holder = root.AddChild("CoinsHolder").OnLayer(RoomLayer::kCoins);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    Object& coins = holder.AddChild(fmt::format("Coins{:02}", seat)).At(kPileX[seat], kPileY).Hidden();
    // The picture has its own object, so popping in leaves the collider on the parent alone.
    Object& look = coins.AddChild("Pile");
    look.Add<Sprite>("customers/coin_pile");
    Kit::PopIn(look);
    coins.Add<Collider>(Vec2(1.45f, 1));
    auto& pile = coins.Add<CollectCoins>();
    // Ids count from 1, but CollectableCoins is indexed from 0: seat 0 has coinsID 1.
    pile.coinsID = seat + 1;
    pile.AnimSparkle = level.AnimSparkle;
    AddCoinFlight(pile);
    level.CollectableCoins[seat] = coins;
  }
}

Object& AddSnow(Object& root) {
  Object& snow = root.AddChild("Snow").At(0, 4).OnLayer(RoomLayer::kSnow).Hidden();
  snow.Add<Particles>(ParticleStyle{.pictures = {"customers/snowflake", "customers/sparkle"},
                                    .rate = 28,
                                    .burst = 40,
                                    .life = {2.5f, 4},
                                    .area = {21, 6},
                                    .direction = {250, 290},
                                    .speed = {1.5f, 3},
                                    .scale = {0.6f, 1.3f},
                                    .spin = {-90, 90}});
  return snow;
}

/// It hangs from its nail, which is what it swings around.
Object& AddClosedBoard(Object& root) {
  Object& board =
      root.AddChild("ClosedBoard").At(1.7f, 4.4f).Scaled(0.75f).OnLayer(RoomLayer::kBackdrop).Hidden();
  board.Add<Sprite>("customers/closed_board").offset = {0, -60};
  return Kit::Sway(board, 10, 2.5f);
}

}  // namespace

MainGameController& BuildRestaurantShell(Scene& scene, int restaurant, std::string_view sheet) {
  scene.camera.Add<CameraController>();
  auto& level = scene.root.AddChild("GameController").Tagged("GameController").Add<MainGameController>();
  level.canvas = scene.canvas;
  level.seatPositions = kSeats;
  level.OrderData = OrderTable(restaurant, sheet);

  Object& room = scene.root.AddChild("Room");
  room.AddChild("Backdrop")
      .At(0, 3.6f)
      .OnLayer(RoomLayer::kBackdrop)
      .Add<Sprite>(fmt::format("{}/backdrop", sheet));
  room.AddChild("Counter")
      .At(0, -2.45f)
      .OnLayer(RoomLayer::kCounter)
      .Add<Sprite>(fmt::format("{}/counter", sheet));
  level.restaurantClosedBoard = AddClosedBoard(room);
  level.AnimSnow = AddSnow(room);
  // The camera keeps the world's scale on every screen, so one set of figures fits them all.
  level.iPhoneCustomers = level.iPadCustomers = AddCustomers(scene.root, kSeats);
  AddCoinPiles(scene.root, level);

  AddTopBar(scene.canvas, level);
  AddSideBoosters(scene.canvas);
  AddTargetPanel(scene.canvas);
  // Added after the bar, the boosters and the target panel, so that it dims them and takes their
  // taps when shown, but before the popups, which stay above it.
  Object& black = scene.canvas.AddChild("BlackScreen").FillParent().Hidden();
  black.Add<Shade>(Kit::kDim.WithAlpha(0.2f));
  black.Add<TapBlocker>();
  level.blackScreen = black;
  AddLevelPopups(scene);
  return level;
}

}  // namespace zest
