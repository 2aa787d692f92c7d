// Where everything stands in one restaurant's kitchen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "stations/common/station.h"

namespace zest {

class KitchenBuilder;

// Every place here is the centre of a picture, measured as in the art sheets: design pixels from the middle
// of the screen, with y downwards. Lists are in the order in which upgrades unlock them.

struct CourseLayout {
  std::optional<Vec2> partBin;  ///< None where the cooked food makes the whole dish.
  std::optional<Vec2> rawBin;   ///< None where the restaurant has no such course.
  std::vector<Vec2> plates;
  std::vector<Vec2> cookware;
  Vec2 food{0, 0};     ///< From the cookware.
  Vec2 dial{58, -36};  ///< From the cookware.
};

struct DrinkLayout {
  Vec2 machine{};
  std::vector<Vec2> glasses;
  Vec2 dial{0, 58};  ///< From the glass.
};

struct SideLayout {
  Vec2 machine{};
  std::vector<Vec2> spots;
  Vec2 dial{60, -50};  ///< From the machine.
  Vec2 work{0, -30};   ///< From the machine: where the steam, fire or frost of its work comes from.
  std::optional<Vec2> glaze;
};

struct KitchenLayout {
  int restaurant = 0;
  CourseLayout main{};
  CourseLayout starter{};
  std::vector<Vec2> dressings;  ///< By `dressingID` - 1.
  DrinkLayout drinks{};
  SideLayout side{};
  Vec2 trash{};
  /// For a kitchen whose dishes are made in a way of its own: builds the bins, plates, cookware and dressings
  /// in place of the usual ones.
  std::function<void(KitchenBuilder&)> buildOwnCourses;

  const CourseLayout& Of(Course course) const { return course == Course::kMain ? main : starter; }
};

}  // namespace zest
