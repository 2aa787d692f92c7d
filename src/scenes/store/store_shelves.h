// The cards on each of the store's tabs.
#pragma once

#include "engine/core/object.h"
#include "engine/draw/picture.h"

namespace zest {

class StoreManager;

inline constexpr Vec2 kShelfSize{1104, 462};

/// Its name, picture and contents, on a card of about 356 × 438 whose foot stays free for the price.
void ShowPack(Object& card, int item, Picture ribbon);

void StockCoins(Object& shelf, StoreManager& store);
void StockGems(Object& shelf, StoreManager& store);
void StockBoosters(Object& shelf, StoreManager& store);
void StockPacks(Object& shelf, StoreManager& store);

}  // namespace zest
