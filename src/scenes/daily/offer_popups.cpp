/*
 * Builds the map's two offer popups, the buttons that open them, and the price buttons that the
 * calendar's offer cards use too. AddOffers puts the lasting scripts on one keeper object,
 * registers a builder for each popup and adds its countdown button to the map frame. The builders
 * then connect the popup's widgets to those scripts, so the scripts must outlive the popups.
 */
#include "scenes/daily/offer_popups.h"

#include "data/view/effects/buy_button_animate.h"
#include "progression/map/res_scene_controler.h"
#include "progression/offers/count_down_timer.h"
#include "progression/offers/offer_buttons.h"
#include "progression/offers/sp_timer_btn.h"
#include "progression/offers/special_offer_script.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_frame.h"
#include "scenes/store/store_shelves.h"
#include "services/ads/ads_handler.h"
#include "services/store/store_items.h"

namespace zest {
namespace {

using Kit::Tint;

constexpr Vec2 kCardSize{356, 438};
constexpr float kCardY = -26;

Object& AddOfferCard(Object& window, float x, int item) {
  const bool isFirst = item == kSpecialOffer1Item;
  Object& card =
      Kit::AddImage(window, isFirst ? "ui/card-blue" : "ui/card-gold", {x, kCardY}, kCardSize).object();
  ShowPack(card, item, isFirst ? "ui/ribbon-blue" : "ui/ribbon-purple");
  return card;
}

// Overrides the place and size of the look it is given; the rest of the look is kept. The width
// leaves 20 pixels on either side but stops at 230: a card 250 wide gets a button of 210, one of
// 356 a button of 230. The centre is 48 above the card's lower edge.
Button& AddAtFoot(Object& card, std::string name, Kit::ButtonLook look, std::function<void()> onClick) {
  look.at = {0, 48 - card.size.y / 2};
  look.size = {std::min(card.size.x - 40, 230.0f), 68};
  return Kit::AddButton(card, std::move(name), look, std::move(onClick));
}

void AddFreeGems(Object& window, float x, SpecialOfferScript& offers) {
  Object& card = Kit::AddImage(window, "ui/card-green", {x, kCardY}, {250, kCardSize.y}).object();
  // Scaled down, the ribbon is 330 * 0.76 = 251 pixels wide, about the width of the card.
  Kit::Holder(Kit::AddRibbon(card, "Free Gems", {0, 176}, 330, "ui/ribbon-green")).Scaled(0.76f);
  Kit::AddRays(card, {0, 46}, 220);
  Kit::AddImage(card, "store/free-gems", {0, 46});
  Kit::AddAmount(card, "icons/gem", std::to_string(AdsHandler::kPayout.gems), {0, -82}, 68);
  AddAtFoot(card, "FreeGemsBtn", {.text = "Watch", .icon = "icons/video", .tint = Tint::kBlue},
            Call(offers, &SpecialOfferScript::FreeGemsBtnClicked));
}

void BuildSpecialOffers(Object& root, SpecialOfferScript& offers) {
  offers.soPopupStore = root.Add<Popup>(SpecialOfferScript::kClosing);
  Object& window =
      Kit::AddPopup(*offers.soPopupStore, {.title = "Special Offers",
                                           .size = {1100, 590},
                                           .onClose = Call(offers, &SpecialOfferScript::CancelButton)});
  // The cards are 250, 356 and 356 wide, so these centres make them span -495 to -245, -231 to 125
  // and 139 to 495. That is a gap of 14 between neighbours and an even margin at both ends;
  // changing one width means moving the others.
  AddFreeGems(window, -370, offers);
  Object& first = AddOfferCard(window, -53, kSpecialOffer1Item);
  Object& second = AddOfferCard(window, 317, kSpecialOffer2Item);
  OfferButtons& buttons = AddOfferButtons(root, first, second);
  buttons.onBought = Call(offers, &SpecialOfferScript::CloseOffers);
  // The list holds copies of the references, but the animation is added to the buttons they point
  // to.
  for (const Ref<Button>& buy : {buttons.sO1Btn, buttons.sO2Btn}) buy->object().Add<BuyButtonAnimate>();
}

void BuildExclusiveOffer(Object& root, CountDownTimer& timer) {
  auto& popup = root.Add<sd>();
  // The capture refers to the component on the root and not to a local object, so it stays valid
  // after this function returns.
  const auto close = [&popup] {
    popup.PlayClick();
    popup.ClosePopup();
  };
  Object& window = Kit::AddPopup(popup, {.title = "Exclusive Offer", .size = {830, 590}, .onClose = close});
  Object& stand = Kit::AddGroup(window, "Countdown", {-188, kCardY});
  Kit::AddRays(stand, {0, 84}, 290);
  Kit::AddImage(stand, "rewards/pedestal", {0, -42});
  Kit::Sway(Kit::AddIcon(stand, "rewards/hourglass-big", {0, 84}, 200).object(), 5, 2.4f);
  Kit::AddLabel(stand, "Hurry! It ends in", {0, -122}, {300, 36}, Kit::Heading(26));
  timer.TT2 = Kit::AddLabel(stand, "", {0, -176}, {260, 70}, Kit::Outlined(58, Kit::kGold));
  Object& card = AddOfferCard(window, 182, kSpecialOffer1Item);
  // The caption starts out empty, whereas AddOfferButtons writes the price at once; the label is
  // handed over below to be filled in.
  Button& buy = AddAtFoot(card, "BuyOfferBtn", {}, Call(popup, &sd::BuyEO));
  buy.object().Add<BuyButtonAnimate>();
  popup.Tedt = Kit::Caption(buy);
  timer.sdd = popup;
}

/// Returns the label of its countdown.
Label& AddOfferButton(MapFrame& frame, std::string name, Picture icon, Tint tint,
                      std::function<void()> onClick) {
  Button& button = frame.AddButton(frame.right, std::move(name), icon, "00:00", std::move(onClick), tint);
  // Needs the frame's button to have a child named "Icon".
  Kit::Sway(button.object().FindChild("Icon")->Sized(70, 70), 8, 1.8f);
  return Kit::Caption(button);
}

}  // namespace

OfferButtons& AddOfferButtons(Object& popup, Object& firstCard, Object& secondCard) {
  auto& buttons = popup.Add<OfferButtons>();
  buttons.sO1Btn = AddAtFoot(firstCard, "Offer1Btn", {.text = PriceText(kSpecialOffer1Item)},
                             Call(buttons, &OfferButtons::BuySpecialOffer1));
  buttons.sO2Btn = AddAtFoot(secondCard, "Offer2Btn", {.text = PriceText(kSpecialOffer2Item)},
                             Call(buttons, &OfferButtons::BuySpecialOffer2));
  return buttons;
}

void AddOffers(MapFrame& frame) {
  // The scripts live apart from the popups and buttons, so hiding either of those does not hide
  // the scripts. The builders below hold them by reference.
  Object& keeper = frame.scene.root.AddChild("Offers");
  keeper.Add<SpTimerBtnScript>();
  auto& offers = keeper.Add<SpecialOfferScript>();
  frame.AddPopup("SpecialOffers", [&offers](Object& root) { BuildSpecialOffers(root, offers); });
  Label& day = AddOfferButton(frame, "SpecialOffersBtn", "rewards/price-tag", Tint::kRed,
                              Call(offers, &SpecialOfferScript::OpenSpecilOfferStore));
  // The label gets the component, while the field gets the label's holder, the button as a whole.
  day.object().Add<SpTimerBtn>().SpTimer = Kit::Holder(day);

  auto& timer = keeper.Add<CountDownTimer>();
  frame.AddPopup("ExclusiveOffer", [&timer](Object& root) { BuildExclusiveOffer(root, timer); });
  timer.TimerText = AddOfferButton(frame, "ExclusiveOfferBtn", "rewards/hourglass", Tint::kPurple,
                                   Call(timer, &CountDownTimer::OpenPopup));
  // Reads the label set just above, so the order matters. This button starts hidden; the special
  // offers' button does not.
  frame.map.EObtn = Kit::Holder(*timer.TimerText).Hidden();
}

}  // namespace zest
