// The buttons with which boosters are spent.
#pragma once

#include <array>
#include <string_view>

#include "engine/basics.h"

namespace zest {

/// The three that last a whole level, on its description and its pause popup. Choosing one spends it.
class BoostersControl : public Component {
 public:
  /// Each has a Button, its plain and its chosen look as first children, and "Lock" and "BAmount".
  std::array<Ref<Object>, 3> boosters;

  /// "Booster01", "Booster02" or "Booster03".
  void SelectBooster(std::string_view b_Name);

 private:
  void OnEnable() override { ShowBoosters(); }
  void ShowBoosters();
};

/// Candies and the cupcake, at the edge of a running level: its object's first two children.
class BoosterControllForGamePlay : public Component {
 public:
  static inline Static<Ref<BoosterControllForGamePlay>> instance;

  Ref<Object> sbooster1, sbooster2;

  /// "sB1" or "sB2".
  void SelectBooster(std::string_view b_Name);

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace zest
