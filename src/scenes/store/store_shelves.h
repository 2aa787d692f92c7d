// The cards on each of the store's tabs.
#pragma once

#include "engine/core/object.h"

namespace zest {

class StoreManager;

inline constexpr Vec2 kShelfSize{1104, 462};

void StockCoins(Object& shelf, StoreManager& store);
void StockGems(Object& shelf, StoreManager& store);
void StockBoosters(Object& shelf, StoreManager& store);
void StockPacks(Object& shelf, StoreManager& store);

}  // namespace zest
