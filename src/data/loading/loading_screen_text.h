// The tips that take turns under the loading bar.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/label.h"

namespace zest {

class LoadingScreenText : public Component {
 public:
  Ref<Label> thisText;  ///< Left empty, the label of its own object.
  /// Only the first six can be shown.
  std::vector<std::string> loadingText = {
      "Help Brisvel to grow her restaurant empire and become a super chef in this cooking Game.",
      "Use Non Sticky Pan Booster so your food never burn.",
      "Use Cupcake or Candy Booster So you can serve your customers easyly",
      "In Tight Situations you can use Gems To Continues serving customers",
      "Watch Ads For Free Gems or Coins so you can ",
      "People love food and strive for excellent cooking services now take charge of your dream restaurant.",
  };

  std::string GetScreenText() const;

 private:
  void OnCreate() override;
  void OnStart() override { Start(ShowTips()); }
  Routine ShowTips();
};

}  // namespace zest
