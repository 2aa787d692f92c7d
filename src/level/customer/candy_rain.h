// The sweets that rain on a customer while candies or the cupcake are at work.
#pragma once

#include <string_view>
#include <vector>

#include "engine/basics.h"

namespace zest {

/// On the customer. It rains for as long as this is enabled.
class FallingCandyMain : public Component {
 public:
  std::vector<Vec3> destination;  ///< By seat: what the candies fall on.
  std::vector<Template> Candy;    ///< Each with a FallingCandy.

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine StartCandyAnim();
  void CreateCandy(float x);

  RoutineId rain = 0;
};

class FallingCandy : public Component {
 public:
  static constexpr std::string_view kTag = "Candy";

  float speed = 6;
  Vec3 TargetPos{0};

  void ResetPosition() { object().At(1.41f, 8.52f); }

 private:
  void OnCreate() override { Start(goToSeat()); }
  Routine goToSeat();
};

}  // namespace zest
