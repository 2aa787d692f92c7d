/*
 * Turns the table of guests into hidden customer objects under one holder. BuildCustomer sets up
 * the controller first, then has the figure, the order bubble and the patience bar built around
 * it, with the parts it needs handed over as references. Moods are animator states whose pose
 * function sets the face, the sign and the movement from the time alone. Offsets are given in
 * design pixels and turned into world units in AddPart, while the seats come in world units
 * already.
 */
#include "scenes/restaurant/customers.h"

#include <cmath>
#include <numbers>

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "level/customer/candy_rain.h"
#include "level/customer/customer_animation.h"
#include "level/customer/customer_controller.h"
#include "scenes/restaurant/restaurant_shell.h"

namespace zest {
namespace {

struct Guest {
  std::string_view name;  ///< Of its pictures in customers.svg.
  std::string_view face;
  bool isMale;
  float height;

  bool IsChild() const { return face == "child"; }
};

constexpr Guest kGuests[] = {
    {"poppy", "woman", false, 1},    {"marco", "man", true, 1.03f},    {"edith", "elder", false, 0.96f},
    {"captain", "elder", true, 1},   {"amara", "woman", false, 1.02f}, {"kenji", "man", true, 1.03f},
    {"priya", "woman", false, 1},    {"bruno", "man", true, 1.02f},    {"timmy", "child", true, 0.86f},
    {"lulu", "child", false, 0.84f},
};

// Design pixels from the customer's position.
constexpr float kCounterTop = -22;
constexpr Vec2 kLowestItem{142, 76};
constexpr float kItemSpacing = 66;
constexpr Vec2 kPatienceBar{143, 17};
/// From the counter's top.
constexpr float kHeadHeight = 128;

Picture Art(std::string_view name) { return fmt::format("customers/{}", name); }

Object& AddPart(Object& parent, std::string name, Vec2 pixels = Vec2(0)) {
  return parent.AddChild(std::move(name)).At(pixels / kPixelsPerUnit);
}

Sprite& AddSprite(Object& parent, std::string name, Picture picture, Vec2 pixels = Vec2(0)) {
  return AddPart(parent, std::move(name), pixels).Add<Sprite>(picture);
}

struct Mood {
  const char* state;
  const char* trigger;
  std::string_view face;
  float seconds;
  float lean;  ///< Degrees to either side.
  float hop;   ///< Pixels.
};

constexpr Mood kMoods[] = {
    {"Walk", nullptr, "idle", 0.63f, 3, 0},
    {"Idle", "PlayIdeal", "idle", 4.5f, 1.2f, 0},
    {"Sad", "PlaySad", "sad", 2.6f, 2, -4},
    {"Angry", "PlayAngry", "angry", 0.22f, 0.9f, 1},
    {"Collect", "PlayCollect", "pleased", 0.75f, 2.5f, 9},
};

void AddMoods(Animator& animator, const Guest& guest, Ref<Object> body, Ref<Sprite> face, Ref<Sprite> mark) {
  for (const Mood& mood : kMoods) {
    const Picture look = Art(fmt::format("face_{}_{}", guest.face, mood.face));
    // The idle face goes without a sign, so "Walk" and "Idle" clear the mark with an empty
    // picture.
    const Picture sign = mood.face == "idle" ? Picture() : Art(fmt::format("mark_{}", mood.face));
    // The pose copies the mood, the pictures and the references, because the animator calls it
    // after this loop has ended.
    const auto pose = [=](Object&, float t) {
      // One full sway per loop: at t = 0.25 the swing is 1, at 0.5 it is 0 and at 0.75 it is -1.
      // The hop takes the size without the sign, so "Collect" leans 2.5 degrees to either side but
      // rises 9 pixels twice.
      const float swing = std::sin(2 * std::numbers::pi_v<float> * t);
      face->picture = look;
      mark->picture = sign;
      mark->object().Scaled(1 + 0.12f * swing);
      body->Turned(mood.lean * swing).At(0, mood.hop * std::abs(swing) / kPixelsPerUnit);
    };
    animator.AddState(mood.state, {.seconds = mood.seconds, .pose = pose, .loops = true});
    if (mood.trigger) animator.AddTrigger(mood.trigger, mood.state);
  }
}

/// The figure stands on the counter's top edge, so that it leans and breathes from there.
void AddFigure(Object& customer, const Guest& guest) {
  // Scaling around the counter's edge keeps short guests standing on it: at 0.86, a head 128
  // pixels up comes to about 110.
  Object& figure = AddPart(customer, "Figure", {0, kCounterTop}).Scaled(guest.height);
  Object& body = figure.AddChild("Body");
  AddSprite(body, "Torso", Art(guest.name), {0, kHeadHeight - 20});
  Sprite& face = AddSprite(body, "Face", {}, {0, kHeadHeight - 6});
  AddSprite(body, "Front", Art(fmt::format("{}_front", guest.name)), {0, kHeadHeight + 16});
  Sprite& mark = AddSprite(body, "Mark", {}, {-60, kHeadHeight + 44});
  AddMoods(customer.Add<Animator>(), guest, body, face, mark);
  customer.Add<CustomerAnimation>();

  // Breathing scales the figure while the moods turn and move the body inside it, so neither
  // overwrites the other.
  auto& breathing = customer.Add<CharBreathing>();
  breathing.figure = figure;
  breathing.scaleRate = 0.0002f;
  // The limits follow the guest's own height, or a child would be scaled towards a grown-up's
  // size; 0.86 gives about 0.851 to 0.869.
  breathing.minScale = Vec3(guest.height * 0.99f);
  breathing.maxScale = Vec3(guest.height * 1.01f);
}

void AddBubble(CustomerController& customer) {
  Object& bubble = AddPart(customer.object(), "Bubble", kLowestItem).OnLayer(RoomLayer::kBubbles);
  AddSprite(bubble, "Outline", {}, {-6, 64});
  customer.requestBubble = bubble;
  for (int index = 0; index < kMostOrderItems; ++index) {
    // Index n serves orders of n + 1 items, for the pictures and the places alike.
    customer.bubbleSizes[index] = Art(fmt::format("bubble_{}", index + 1));
    Object& icon = AddSprite(bubble, fmt::format("Item{}", index + 1), {}).object().Hidden();
    icon.Add<ScaleSetterOrders>();
    customer.products[index] = icon;

    Object& places = bubble.AddChild(fmt::format("PlacesFor{}", index + 1)).Hidden();
    // Counts down, so the first place is the top one: for three items the heights are 132, 66 and
    // 0.
    for (int row = index; row >= 0; --row)
      AddPart(places, "Place", {1, kItemSpacing * static_cast<float>(row)});
    customer.OrderPositionObjects[index] = places;
  }
}

void AddPatienceBar(CustomerController& customer) {
  Object& holder = AddPart(customer.object(), "Patience", kPatienceBar).OnLayer(RoomLayer::kBubbles);
  Object& track = AddSprite(holder, "Track", Art("patience_track")).object();
  customer.patienceBarBG = track;
  customer.patienceBarFG = AddSprite(track, "Bar", Art("patience_fill")).object();
  // It marks the half of the bar, down to which a like is given.
  customer.LikeIconOnPatienceBar = AddSprite(holder, "Like", Art("like")).object();
}

Template Candy(int number, float speed) {
  return {fmt::format("Candy{}", number), [=](Object& candy) {
            candy.Tagged(std::string(FallingCandy::kTag)).OnLayer(RoomLayer::kCandies);
            // The angle is drawn inside the builder, so candies from the same template get angles
            // of their own.
            candy.Turned(Random::Decorative(-35, 35)).Add<Sprite>(Art(fmt::format("candy_{}", number)));
            candy.Add<FallingCandy>().speed = speed;
          }};
}

void BuildCustomer(Object& object, const Guest& guest, std::span<const Vec3> seats) {
  auto& customer = object.Tagged(std::string(CustomerController::kTag)).Add<CustomerController>();
  customer.ismale = guest.isMale;
  customer.isfemale = !guest.isMale;
  // "timmy" is both ismale and isSmallBoy; a grown-up has neither of the small flags.
  customer.isSmallBoy = guest.IsChild() && guest.isMale;
  customer.isSmallGal = guest.IsChild() && !guest.isMale;
  customer.BlackImg = AddSprite(object, "Gloom", Art("spotlight"), {0, 90}).object();
  AddFigure(object, guest);
  AddBubble(customer);
  AddPatienceBar(customer);
  object.AddChild("Grumble").Add<CustomerSoundsManager>();

  auto& rain = object.Add<FallingCandyMain>();
  rain.SetEnabled(false);
  // A copy, so the caller's seats need not outlive the call.
  rain.destination.assign(seats.begin(), seats.end());
  rain.Candy = {Candy(1, 6), Candy(2, 4), Candy(3, 6), Candy(4, 4)};
}

}  // namespace

// The order of kGuests is kept, and the objects belong to the holder; the result just refers to
// them.
std::vector<Ref<Object>> AddCustomers(Object& root, std::span<const Vec3> seats) {
  Object& holder = root.AddChild("Customers").OnLayer(RoomLayer::kCustomers);
  std::vector<Ref<Object>> customers;
  for (const Guest& guest : kGuests) {
    customers.emplace_back(holder.AddChild(std::string(guest.name)).Hidden());
    BuildCustomer(*customers.back(), guest, seats);
  }
  return customers;
}

}  // namespace zest
