// What a player sees in a kitchen at one glance. It is read from the pictures on the screen, never from the
// stations' own state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace zest {

struct SeenDish {
  enum class Stage {
    kEmpty,
    kHalfMade,
    kUnbaked,  ///< This and the next three only where the plate itself goes into an oven.
    kBaking,
    kBaked,
    kBurnt,
    kReady,
    kOnItsWay,
  };

  Ref<Object> plate;
  Stage stage = Stage::kEmpty;
  std::string code;  ///< As on an order: "MD1".
};

struct SeenFood {
  enum class Stage { kRaw, kCooked, kBurnt };

  Ref<Object> object;
  Stage stage = Stage::kRaw;
};

/// The stations of the main dish, or of the starter.
struct SeenCourse {
  Ref<Object> partBin;  ///< Empty where there is none, or it is locked; so is the next.
  Ref<Object> rawBin;
  int cookware = 0;
  std::vector<SeenDish> plates;
  std::vector<SeenFood> food;
  std::vector<std::string> orders;  ///< The least patient customer's first.
};

struct KitchenSight {
  std::string sheet;  ///< Which kitchen it is.
  std::array<SeenCourse, 2> courses;
  std::array<Ref<Object>, 5> dressings;  ///< By their number, from 1.

  std::vector<Ref<Object>> fullGlasses;
  int drinksOrdered = 0;

  Ref<Object> idleSideMachine;
  bool sideMachineBusy = false;  ///< Its dial is filling.
  Ref<Object> glaze;
  std::vector<Ref<Object>> readySides;
  int unglazedSides = 0;
  int sidesOrdered = 0;

  std::vector<Ref<Object>> coinPiles;
  bool forbidsTrash = false;
};

KitchenSight LookAtKitchen();

}  // namespace zest
