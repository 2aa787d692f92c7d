/*
 * Assembles the popups and registers them, together with the store itself, under their template
 * names. A builder adds a popup component to the root, hangs a window on it and stores the parts
 * that change at run time in the component's public fields. Texts and pictures that depend on the
 * occasion start out blank. Clicks go back to the component through Call, except in the popup for
 * a missing video, which hands itself to AdsHandler.
 */
#include "scenes/store/store_popups.h"

#include "scenes/kit/kit.h"
#include "scenes/store/store_screen.h"
#include "services/ads/ads_handler.h"
#include "services/ads/double_my_reward.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/buy_gems_script.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

using Kit::Tint;

// The picture and the line of text are made empty, and the close button gets no handler here.
// BuyCoinsPop reaches these parts through the fields set below, so each assignment has to stay
// when the layout changes.
void BuildNotEnough(Object& root) {
  auto& popup = root.Add<BuyCoinsPop>();
  Object& window = Kit::AddPopup(popup, {.title = "Oh No!", .size = {640, 480}});
  Kit::AddChefBeside(window, "chef/worried");
  Kit::AddRays(window, {0, 66}, 270);
  popup.goods = Kit::AddImage(window, {}, {0, 70}, {230, 184});
  popup.discpTxt = Kit::AddLabel(window, "", {0, -66}, {540, 50}, Kit::Heading(32));
  Kit::AddLabel(window, "There are plenty more in the store.", {0, -116}, {540, 40},
                Kit::Body(24, Kit::kSoftInk));
  popup.storeBtn = Kit::AddButton(window, "StoreBtn", {.text = "OK", .at = Kit::Footer(window)});
  popup.crossBtn = Kit::AddCloseButton(window, window.size / 2.0f - 22.0f, {});
}

// `look` is taken by value because its place and size are overwritten below: the caller chooses
// text, icon and tint, and an `at` or `size` that it passes is lost. Cards 296 wide at x -158 and
// 158 leave 20 between them.
void AddWayToGems(Object& window, float x, Picture picture, std::string line, std::string buttonName,
                  Kit::ButtonLook look, std::function<void()> onClick) {
  Object& card = Kit::AddImage(window, "ui/card-blue", {x, -46}, {296, 320}).object();
  Kit::AddImage(card, picture, {0, 62});
  Kit::AddLabel(card, std::move(line), {0, -40}, {256, 40}, Kit::Heading(26));
  look.at = {0, -104};
  look.size = {250, 78};
  Kit::AddButton(card, std::move(buttonName), look, std::move(onClick));
}

void BuildBuyGems(Object& root) {
  // A store item number, used for its picture only; the gems shelf sells the same item.
  constexpr int kChestOfGems = 10;
  auto& popup = root.Add<BuyGemsScript>();
  Object& window = Kit::AddPopup(popup, {.title = "Need Gems?",
                                         .size = {730, 530},
                                         .onClose = Call(popup, &BuyGemsScript::CloseBtnPressed),
                                         .ribbon = "ui/ribbon-purple"});
  Kit::AddLabel(window, "You need a few more gems for that.", {0, 156}, {620, 44}, Kit::Body(28));
  AddWayToGems(window, -158, StoreItemPicture(kChestOfGems), "Visit the store", "BuyGemsBtn",
               {.text = "Buy Gems"}, Call(popup, &BuyGemsScript::BuyGemsBtnClicked));
  // The number is taken from the payout itself, so the offer follows when the reward changes.
  AddWayToGems(window, 158, "store/free-gems", fmt::format("Get {} for free", AdsHandler::kPayout.gems),
               "WatchAdsBtn", {.text = "Watch", .icon = "icons/video", .tint = Tint::kBlue},
               Call(popup, &BuyGemsScript::WatchAdsBtnClicked));
}

void BuildNoVideo(Object& root) {
  auto& popup =
      root.Add<Popup>(Popup::Closing{"NoAdsPopupClose", 0.317f, Popup::Clock::kReal, Popup::Then::kDestroy});
  Object& window =
      Kit::AddPopup(popup, {.title = "No Video", .size = {600, 460}, .ribbon = "ui/ribbon-blue"});
  window.SetName("Bg");
  Kit::Sway(Kit::AddImage(window, "store/no-video", {0, 62}, {230, 184}).object(), 2, 3);
  Kit::AddLabel(window, "No video is available right now.\nPlease try again later.", {0, -88}, {500, 90},
                Kit::Body(28));
  // A plain reference to the popup is enough, because the button is a part of that popup and does
  // not outlast it.
  Kit::AddButton(window, "OkBtn", {.text = "OK", .at = Kit::Footer(window)},
                 [&popup] { AdsHandler::CloseNoVideoPopup(popup); });
}

/// Returns its amount; `Kit::Holder` of that is the whole prize.
Label& AddPrize(Object& window, std::string name, Picture picture, Vec2 size) {
  // The three prizes share this one spot and start hidden, so showing two at a time would lay them
  // over each other.
  Object& prize = Kit::AddGroup(window, std::move(name), {0, -34}).Hidden();
  Kit::Bob(Kit::AddImage(prize, picture, {0, 10}, size).object(), 4, 2);
  return Kit::AddLabel(prize, "", {84, -44}, {130, 80}, Kit::Outlined(62, Kit::kGold));
}

void BuildDoubleReward(Object& root) {
  auto& popup = root.Add<DoubleMyReward>();
  Object& window = Kit::AddPopup(popup, {.title = "Your Reward",
                                         .size = {660, 510},
                                         .onClose = Call(popup, &DoubleMyReward::ClosePopup),
                                         .ribbon = "ui/ribbon-green"});
  Kit::AddChefBeside(window, "chef/cheer");
  Kit::AddRays(window, {0, -34}, 300);
  popup.TopDiscriptionTxt = Kit::AddLabel(window, "", {0, 130}, {560, 90}, Kit::Body(28));
  popup.coinAmount = AddPrize(window, "CoinReward", "store/item1", {230, 184});
  popup.gemAmount = AddPrize(window, "GemReward", "store/item6", {230, 184});
  popup.lifeAmount = AddPrize(window, "LifeReward", "icons/life", Vec2(150));
  // Holder leads from the amount back to the group made in AddPrize, so switching one of these
  // objects shows or hides the picture and its number together.
  popup.coinRewardObj = Kit::Holder(*popup.coinAmount);
  popup.gemRewardObj = Kit::Holder(*popup.gemAmount);
  popup.lifeRewardObj = Kit::Holder(*popup.lifeAmount);
  Kit::AddSparkles(window, {0, -34}, {300, 170});
  popup.dRbtn =
      Kit::AddButton(window, "DoubleBtn",
                     {.text = "Get 2x", .icon = "icons/video", .at = Kit::Footer(window), .size = {290, 88}},
                     Call(popup, &DoubleMyReward::ShowVideoAd));
  popup.dRbtn->restingOpacity = 0;
}

}  // namespace

// The strings are keys: whoever asks for a template has to spell it exactly as here,
// "NoAdsAwailable" included. They must be registered before the first of them is asked for.
void RegisterStoreTemplates() {
  Resources::Register("Store", BuildStore);
  Resources::Register("NotEnoughPopUp", BuildNotEnough);
  Resources::Register("BuyGemsPopup", BuildBuyGems);
  Resources::Register("NoAdsAwailable", BuildNoVideo);
  Resources::Register("DoubleRewardPopup", BuildDoubleReward);
}

}  // namespace zest
