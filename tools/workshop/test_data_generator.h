// The level designer's screen: it runs the generator on figures of their choosing and shows all its working.
//
// It writes upgrades and the first-play flag into the preferences, so it must not run on a player's.
#pragma once

#include <array>
#include <optional>

#include "data/data_auto_generation.h"
#include "engine/widgets/choice.h"

namespace zest {

class TestDataGenerator : public DataAutoGeneration {
 public:
  static constexpr int kMostCoins = 2000;
  static constexpr int kTopUpgrade = 2;
  static inline Static<Ref<TestDataGenerator>> instnce;

  // What is asked.
  Ref<Button> getDataBtn;
  Ref<InputField> levelNumberField, coinNeededField;
  ByKind<Ref<InputField>> kitchenUpgrades, productUpgrades;
  Ref<Label> messageTxt;  ///< Why something was refused.

  // What is shown.
  ByKind<Ref<Toggle>> dishesUnlock;  ///< Only the starter and the side order have one.
  std::array<Ref<Toggle>, kMenuToppingCount> toppingUnlocked;
  std::array<Ref<Label>, 3> StarsAmountTxt;
  ByKind<Ref<Label>> itemProductPrice, cookingTimeTxt, prepTimeTxt;
  Ref<Label> orderTxtField, customersOrdersTxt;
  Ref<Label> dishAmountTxt, keyStarNumberTxt, likeAmountTxt, customerCountTxt;
  Ref<Label> obtainableCoinsTxt, tipAmountTxt, totalCoinsTxt;
  Ref<Label> customerDelaytxt, servingDelay, totalTimeToCook, timeWithoutDelayTxt;

  // Entry 0 of each dropdown is its prompt.
  void SelectRestaurant(const Dropdown& dropdown);
  void SelectDifficultyMode(const Dropdown& dropdown);
  void SelectMainTarget(const Dropdown& dropdown);
  void SelectCurrentLevel(const InputField& field);
  void GetCoinsNeeded(const InputField& field);
  /// The upgrade in that field, of which an empty one has none. Nothing if it is refused.
  std::optional<int> ReadUpgrade(const InputField& field);
  void GetMyDataBtnPressed();

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetDisplayedUi() override;

  /// Nothing, and a message, unless the field holds a number from `lowest` to `highest`.
  std::optional<int> ReadNumber(const InputField& field, std::string_view what, int lowest, int highest);
  /// Reads every field anew, and leaves a message about the first thing that is missing or wrong.
  bool ReadForm();
  void SetKitchenUpgrade();
  void SetProductUpgrade();

  int resNum = -1;
  int levelnumber = -1;  ///< From 0.
  int coinsNeeded = 0;
};

}  // namespace zest
