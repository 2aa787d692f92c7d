// The key popup: how many keys are still to win, an offer to find or buy the missed ones, or the news of a
// restaurant that they have opened.
#pragma once

#include <array>
#include <vector>

#include "data/game_data.h"
#include "data/view/popup.h"
#include "engine/basics.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"

namespace zest {

class MedalsInfoPop : public Popup {
 public:
  MedalsInfoPop() : Popup({"FindKeyPopupClose", 0.875f, Clock::kGame}) {}

  Ref<Button> fOPUBtn;  ///< "Ok", "Find" or "Lets Play".
  Ref<Label> unlockPlayTxt;
  Ref<Object> closeBtnObject;
  Ref<Object> buyMadelsBtn;
  Ref<Label> buyGemsPrice, mLevelsCountText;
  Ref<Label> titleText, details;
  Ref<Image> resPreview;                                ///< Its first child is the lock.
  std::array<Picture, kRestaurantCount> previewImages;  ///< By restaurant.
  Ref<Object> celebration;                              ///< Shown with a new restaurant.
  int pricePerLevel = GameData::PriceToBuyKey;          ///< Gems for one key.

  void BtnBuyClick();
  void BtnClose(bool didFindClicked);
  void UnlockNewRestaurent();

 private:
  enum class Face { kKeysInfo, kKeysNeeded, kNewRestaurant };

  void OnEnable() override;
  void SetUiforKeys();
  void SetUiforNewRes();
  void ShowFace(Face shown);
  void SetTitleText(Face text);
  void SetDetailText(Face text);
  /// Lists the levels of the latest restaurant that were won without their key.
  bool IsKeyMising();
  int MissingCount() const { return static_cast<int>(missinglevelsNumbers.size()); }
  /// The global number of a level of the latest restaurant.
  int GetLevelNumber(int levelNum) const;
  void OpenNextRestaurant();
  void HideThis(bool findClicked);

  Face face = Face::kKeysInfo;
  std::vector<int> missinglevelsNumbers;
  int lUR = 0;
  int lURIndex = 0;
  int keys = 0;
  int calculatedPrice = 0;
};

}  // namespace zest
