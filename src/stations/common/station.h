// Anything on the counter that the player cooks, assembles or serves with.
#pragma once

#include <string>
#include <string_view>

#include "data/of_restaurant.h"
#include "data/sound/sounds_names.h"
#include "engine/draw/sprite.h"

namespace zest {

/// The kinds of ingredient. A kind is a bin's `factoryID`, the id of the part it adds to a plate and, less
/// one, its entry among the production limits.
inline constexpr int kMainPart = 1, kStarterPart = 2, kRawMain = 3, kRawStarter = 4;

enum class Course { kMain, kStarter };

constexpr Course CourseOf(int factoryID) {
  return factoryID == kStarterPart || factoryID == kRawStarter ? Course::kStarter : Course::kMain;
}
constexpr bool IsPart(int factoryID) { return factoryID == kMainPart || factoryID == kStarterPart; }
constexpr int PartOf(Course course) { return course == Course::kMain ? kMainPart : kStarterPart; }
constexpr int RawOf(Course course) { return course == Course::kMain ? kRawMain : kRawStarter; }
/// The word for it in picture names.
constexpr std::string_view NameOf(Course course) { return course == Course::kMain ? "main" : "starter"; }
/// The order code of its plain dish.
constexpr std::string_view CodeOf(Course course) { return course == Course::kMain ? "M" : "A"; }
constexpr std::string_view PlateTag(Course course) {
  return course == Course::kMain ? "servingPlate-main" : "servingPlate-antree";
}
constexpr std::string_view IngredientTag(Course course) {
  return course == Course::kMain ? "ingredient-main" : "ingredient-antree";
}

/// One value for the main dish and one for the starter.
template <class T>
struct ByCourse {
  T main{};
  T starter{};

  constexpr const T& operator[](Course course) const { return course == Course::kMain ? main : starter; }
};

using MaterialNames = ByCourse<std::string_view>;

/// The tutorial step that asks for a station.
using TutorialStep = int;
inline constexpr TutorialStep kNoStep = -1;

/// The swing of a picture that has just changed.
struct Bounce {
  float amount = 0;
  float seconds = 2;

  void Play(Object& object) const;
};

inline constexpr Bounce kSmallBounce{0.12f}, kMediumBounce{0.2f}, kLargeBounce{0.5f};

/// What the boosters make of the timers, in seconds.
inline constexpr float kInstantCookingSeconds = 1, kBurnProofSeconds = 100;
/// Food does not burn while the player is being taught.
inline constexpr float kTutorialBurnSeconds = 3600;

/// Where a dish object lies on its plate.
inline constexpr Vec3 kOnPlate{0, 0, 0.01f};

/// The sheet of art with everything of that restaurant's own.
std::string_view KitchenSheet(int restaurant);
Picture KitchenPicture(int restaurant, std::string_view name);

/// Where dishes are objects: the resource path of the dish with that code.
std::string DishTemplatePath(int restaurant, std::string_view code);
/// Puts the dish with that code on a plate, in place of whatever lay there.
Object& SwapDish(Object& plate, int restaurant, std::string_view code);
/// The code of a dish object: its name without the suffix of a copy.
std::string CodeOfDish(const Object& dish);
/// The ingredient kind in the name of an item that a bin has created: 3 for "3_1-3(copy)".
int KindOfItem(const Object& item);

/// Makes a picture opaque: what a level has not unlocked yet is built translucent.
void ShowUnlocked(Object& object);
/// Shows or hides the object's own picture, leaving its children and its taps alone.
void ShowPicture(Object& object, bool shown);
/// Lets the object's animator run or holds it still, if it has one.
void Animate(Object& object, bool running);

/// Writes a line that only some restaurants' rules have to the debug log.
void Trace(std::string_view line);

/// Frees one place in the production limit of an ingredient kind.
void GiveBackLimit(int factoryID);
void CountTrashedDish();
/// Counts it and raises the burn warning, which may stop the game.
void ReportBurntDish(const std::string& stationName);

class Station : public Component {
 public:
  explicit Station(int restaurant) : restaurant(restaurant) {}

 protected:
  Sprite& sprite() const { return *Ref(object().Get<Sprite>()); }
  /// One of its restaurant's materials; no picture for an empty name.
  Picture Material(std::string_view name) const;
  /// A station has one voice: a new sound replaces the one before.
  void PlaySfx(Sound name) const;
  void StopSfx() const;

  const int restaurant;
};

}  // namespace zest
