// The popups that hand over a challenge's reward and the gift for coming back.
#pragma once

#include "engine/core/object.h"

namespace zest {

class PrizeDisplay;

/// A centred row of what a prize holds, each part an icon `side` pixels large with its amount.
PrizeDisplay& AddPrizeRow(Object& parent, Vec2 at, float side);

void BuildChallengeReward(Object& root);
void BuildReturnerGift(Object& root);

}  // namespace zest
