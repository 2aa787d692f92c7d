/*
 * Writes the label's price once at start: in gems for a booster, otherwise "Free" or the saved
 * store price.
 */
#include "services/store/set_inapp_prices.h"

#include "data/game_data.h"
#include "engine/draw/label.h"
#include "services/store/store_items.h"

namespace zest {

void SetInappPrices::OnStart() {
  Label& label = *object().Get<Label>();
  if (isBoosters) {
    // Here the number indexes the booster prices, so kFree or any other number outside them
    // throws.
    label.SetNumber(GameData::GemsRequiredToBuyBoosters.at(inappNum));
  } else {
    label.text = inappNum == kFree ? "Free" : PriceText(inappNum);
  }
}

}  // namespace zest
