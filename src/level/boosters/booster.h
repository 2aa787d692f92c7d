// The five helps that a player can spend: three chosen before a level, two used during it.
#pragma once

#include <array>
#include <string_view>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/component.h"

namespace zest {

struct Booster {
  int index;
  std::string_view buttonName;
  std::string_view stockKey;
  std::string_view selectedKey;  ///< A flag: it is at work.
  int unlockLevel;               ///< The highest open level from which it is offered.

  bool IsUnlocked() const;
  /// In stock, and not already at work.
  bool CanBeUsed() const;
  /// Sets it to work and counts the use. It leaves the stock alone.
  void Select() const;
};

inline constexpr Booster kBurnProofPan{0, "Booster01", SharedPreferences::BoosterCount[0],
                                       SharedPreferences::isBurnResistSelected,
                                       GameData::FirstBoosterUnlockLevel};
inline constexpr Booster kInstantCooking{1, "Booster02", SharedPreferences::BoosterCount[1],
                                         SharedPreferences::isFastCookingSelected,
                                         GameData::SecondBoosterUnlockLevel};
inline constexpr Booster kDoubleCredit{2, "Booster03", SharedPreferences::BoosterCount[2],
                                       SharedPreferences::isDoubleProfitSelected,
                                       GameData::ThirdBoosterUnlockLevel};
inline constexpr Booster kCandies{3, "sB1", SharedPreferences::BoosterCount[3],
                                  SharedPreferences::isCandiesSelected, GameData::ForthBoosterUnlockLevel};
inline constexpr Booster kCupcake{4, "sB2", SharedPreferences::BoosterCount[4],
                                  SharedPreferences::isCupCakeSelected, GameData::FifthBoosterUnlockLevel};

inline constexpr std::array kBoostersBeforeLevel{kBurnProofPan, kInstantCooking, kDoubleCredit};
inline constexpr std::array kBoostersInLevel{kCandies, kCupcake};

/// Every booster ends with its level.
void ResetAllBoosters();

/// The stock of a booster, on the Label next to its button.
class Counter : public Component {
 public:
  explicit Counter(std::string_view boosterName) : BoosterName(boosterName) {}

  /// "Booster01", "Booster02" or "Booster03", after the cards of the panel before a level. On the panel at
  /// the edge of a running level, the last two stand for candies and the cupcake. Any other name shows
  /// nothing.
  const std::string_view BoosterName;
  /// It is on that panel at the edge. Known once it has been created.
  bool issideBooster = false;

  /// The BoosterName of the counter of that booster, on its own panel.
  static std::string_view NameOf(const Booster& booster);
  void SetCount();

 private:
  void OnCreate() override;
  void OnEnable() override { SetCount(); }
  void OnFrame() override { SetCount(); }
};

}  // namespace zest
