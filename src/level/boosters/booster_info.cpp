/*
 * Fills the popup with the text and the picture of one booster, and closes it with a click.
 */
#include "level/boosters/booster_info.h"

#include <array>

namespace zest {
namespace {

// In the order of Booster::index. at() throws for an index that has no text.
constexpr std::array boostersText{
    "This Burn Proof Pan Booster Prevent Your Food from Burning.",
    "Instant Cooking Booster Cut Down the Cooking time For Customer's Servings.",
    "Double Credit Booster Doubles Your Earned Reward.",
    "Candies Booster Helps you to busy your customer & You Take More Time To Serve",
    "Cup Cake Booster Increase Your Customers Patient So You Can Take More Time To Serve",
};

}  // namespace

void BoostersInfoScript::ShowBoosterInfo(int boosterId) {
  BoosterInfoText->text = boostersText.at(boosterId);
  BoosterImage->picture = boostersSprites.at(boosterId);
}

void BoostersInfoScript::OkButtonPressed() {
  PlayClick();
  Close();
}

}  // namespace zest
