/*
 * Builds three popups about lives: the choice offered when none are left, the short show after a
 * refill, and the shop. Rows of hearts come from AddHeart and are as long as
 * InitScript::CapOfLife. Prices and amounts are read from the constants of NoLifePopup, the ads
 * handler and the store, so the texts follow those. Two of the popups wait for an answer, while
 * the refill show fades out and destroys its own root.
 */
#include "scenes/lives/life_popups.h"

#include "engine/motion/animator.h"
#include "progression/lives/life_time_shop.h"
#include "progression/lives/no_life_popup.h"
#include "progression/map/res_scene_controler.h"
#include "scenes/kit/kit.h"
#include "services/ads/ads_handler.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

using Kit::Tint;

// The side is also the spacing, so neighbouring hearts touch: at 112, five of them would take 560.
Image& AddHeart(Object& row, int index, float side) {
  return Kit::AddIcon(row, "icons/life", {Kit::InRow(index, InitScript::CapOfLife, side), 0}, side);
}

void AddLifeOffer(Object& window, float x, int lives, const char* title, std::string name,
                  Kit::ButtonLook button, std::function<void()> onClick) {
  Object& card = Kit::AddImage(window, "ui/card", {x, -66}, {280, 300}).object();
  Kit::AddLabel(card, title, {0, 114}, {240, 36}, Kit::Heading(27));
  Kit::AddRays(card, {0, 22}, 170);
  Object& heart = Kit::Pulse(Kit::AddIcon(card, "icons/life", {0, 22}, 130).object());
  Kit::AddLabel(heart, fmt::format("+{}", lives), {0, 4}, {90, 56}, Kit::Outlined(42));
  // The look is this function's own copy. Place and size are set here, so a caller's values for
  // them are ignored.
  button.at = {0, -94};
  button.size = {230, 80};
  Kit::AddButton(card, std::move(name), button, std::move(onClick));
}

void AddHearts(Object& window, LifeTimeShop& shop) {
  constexpr int kUsualRefillTopic = 1, kFastRefillTopic = 2;
  Object& inset = Kit::AddImage(window, "ui/inset", {0, 104}, {640, 210}).object();
  Object& row = Kit::AddGroup(inset, "Hearts", {0, 42});
  // Heart is written by index, so it needs room for at least CapOfLife entries.
  for (int heart = 0; heart < InitScript::CapOfLife; ++heart) shop.Heart[heart] = AddHeart(row, heart, 112);
  shop.HeartOn = "icons/life";
  shop.HeartOff = "icons/life-empty";

  shop.lifeTimeTxt = Kit::AddCounter(inset, "RefillTime", "icons/clock", {-168, -58}, 220);
  shop.refillBtn = Kit::AddButton(inset, "RefillBtn",
                                  {"Refill", "icons/life", Tint::kGreen, {84, -58}, {220, 74}}, [&shop] {
                                    // The click sounds even without an InitScript; the popup is
                                    // opened only when there is one.
                                    shop.PlayClick();
                                    if (InitScript::Instance) InitScript::Instance->ShowBuyLifePopup();
                                  });
  // Read once while building: the topic is bound into the button's callback and stays the same
  // until the shop is built again.
  const bool fast = Prefs::Flag(SharedPreferences::isFiveLifePurchased);
  Kit::AddRoundButton(inset, "InfoBtn", {.icon = "icons/info", .at = {250, -58}, .side = 74},
                      Call(shop, &LifeTimeShop::OnInfoButtons, fast ? kFastRefillTopic : kUsualRefillTopic));
}

void AddPurchase(Object& window, LifeTimeShop& shop) {
  // One index picks the picture, the gems and the price, so the three describe the same store
  // item.
  constexpr int kItem = LifeTimeShop::kStoreItem;
  Object& card = Kit::AddImage(window, "ui/card-gold", {0, -126}, {640, 210}).object();
  Kit::AddRays(card, {-190, 0}, 200);
  Kit::AddImage(card, StoreItemPicture(kItem), {-190, 4});
  Kit::AddLabel(card, fmt::format("{} Gems", kStoreItems[kItem].gems), {110, 66}, {340, 50},
                Kit::Outlined(40));
  Kit::AddLabel(card, fmt::format("{} gems refill all your lives.", NoLifePopup::kGemPrice), {110, 18},
                {360, 34}, Kit::Body(22));
  // kBuyButton is both the button's name and the argument that tells OnPopupButtons what was
  // pressed.
  shop.fiveLife = Kit::AddButton(card, std::string(LifeTimeShop::kBuyButton),
                                 {.text = PriceText(kItem), .at = {110, -50}, .size = {240, 80}},
                                 Call(shop, &LifeTimeShop::OnPopupButtons, LifeTimeShop::kBuyButton));
}

}  // namespace

void BuildNoLifePopup(Object& root) {
  auto& popup = root.Add<NoLifePopup>();
  Object& window = Kit::AddPopup(popup, {.title = "Need More Lives?",
                                         .size = {700, 520},
                                         .onClose = Call(popup, &NoLifePopup::CloseLifePopup),
                                         .at = {80, -8}});
  Kit::AddChefBeside(window, "chef/worried");
  Kit::AddLabel(window, "Lives come back with time, but your customers are hungry now!", {0, 138}, {540, 76},
                Kit::Body(26));
  // The two cards stand 304 apart and are 280 wide, which leaves 24 between them.
  AddLifeOffer(window, -152, InitScript::CapOfLife, "Fill them all", "BuyWithGemsBtn",
               {std::to_string(NoLifePopup::kGemPrice), "icons/gem", Tint::kPurple},
               Call(popup, &NoLifePopup::OnBuyWithGems));
  AddLifeOffer(window, 152, AdsHandler::kPayout.lives, "Watch a video", "WatchAdBtn",
               {"Free", "icons/video", Tint::kBlue}, Call(popup, &NoLifePopup::OnWatchAds));
}

void BuildLivesRefilled(Object& root) {
  static constexpr float kSeconds = 1.3f, kPause = 0.07f, kFadeShare = 0.2f;
  root.FillParent(2).Add<Shade>(Kit::kDim);
  Kit::AddRays(root, {0, 0}, 620);
  for (int heart = 0; heart < InitScript::CapOfLife; ++heart) {
    Kit::PopIn(AddHeart(root, heart, 130).object(), kPause * static_cast<float>(heart));
  }
  Kit::AddRibbon(root, "Lives Refilled!", {0, -130}, 540, "ui/ribbon-green");
  // Sits on the root, so the fade takes the dimming, the rays, the hearts and the ribbon together.
  auto& animator = root.Add<Animator>();
  animator.realTime = true;
  // The opacity is capped at 1 until t reaches 0.8 and then falls to 0: at 0.9 it is 0.1 / 0.2 =
  // 0.5. Of the 1.3 seconds, the last 0.26 are the fade. The event at the end destroys the root,
  // so another show needs a newly built one.
  animator.AddState("Show",
                    {.seconds = kSeconds,
                     .pose = [](Object& all, float t) { all.opacity = std::min(1.0f, (1 - t) / kFadeShare); },
                     .events = {{1, [&root] { root.Destroy(); }}}});
}

void BuildLifeShop(Object& root) {
  auto& shop = root.Add<LifeTimeShop>();
  const auto close = [&shop] {
    // The map's controller may be absent, and then just the shop's own handler runs.
    if (ResSceneControler::Instance) ResSceneControler::Instance->ConfirmCrossButtonPressed();
    shop.OnPopupButtons("CloseBtn");
  };
  Object& window = Kit::AddPopup(shop, {.title = "Lives", .size = {740, 570}, .onClose = close});
  AddHearts(window, shop);
  AddPurchase(window, shop);
}

}  // namespace zest
