/*
 * Builds the three offers that let a player buy a way out of losing a level. Each builder adds its
 * own popup component to the root and hands it to AddOffer with an OfferLook; AddOffer lays out
 * the shared window, binds the two answers and stores the parts of the buy button in the
 * component. Two offers have fixed texts, while the third leaves them blank and keeps the widgets
 * that AddOffer returns.
 */
#include "scenes/level_popups/rescue_popups.h"

#include "level/popups/more_time_popup.h"
#include "level/popups/out_of_customers.h"
#include "level/popups/save_me_message_popup.h"
#include "scenes/kit/kit.h"

namespace zest {
namespace {

// Filled with designated initialisers, which must follow the order of these fields; those left out
// stay empty.
struct OfferLook {
  std::string title;
  Picture icon;
  std::string gain;  ///< Across the icon's corner.
  std::string description;
  std::string note;
  std::string buyButton;
  std::function<void()> onBuy;
  std::function<void()> onDecline;
};

struct OfferTexts {
  Image& icon;
  Label& title;
  Label& description;
  Label& note;
};

/// An offer comes up under a busy finger, and a tap that was meant for the kitchen must not answer it.
class DeafWhileOpening : public Component {
  // Done on enabling and not while building, so that the wait starts when the offer is shown.
  void OnEnable() override {
    object().takesPresses = false;
    AfterReal(Kit::kOpeningSeconds, [this] { object().takesPresses = true; });
  }
};

void AddBuyButton(Object& window, RescueOffer& offer, const OfferLook& look) {
  // No text is given, so the caption starts blank and is written through getBtnTxt. The badge and
  // the price both sit near the button's upper right corner, 145, 48 from its centre, and would
  // overlap if shown together. Their holders are stored beside the labels so that either can be
  // hidden whole.
  Button& buy =
      Kit::AddButton(window, look.buyButton, {.at = Kit::Footer(window, 130), .size = {290, 96}}, look.onBuy);
  offer.getBtnTxt = Kit::Caption(buy);
  offer.amountTxt = Kit::AddBadge(buy.object(), "1", {128, 38});
  offer.amountObj = Kit::Holder(*offer.amountTxt).Scaled(1.2f);
  offer.gemNeededTxt = Kit::AddCounter(buy.object(), "Price", "icons/gem", {140, 48}, 124);
  offer.gemNeededtxtObj = Kit::Holder(*offer.gemNeededTxt).Scaled(0.88f);
}

OfferTexts AddOffer(RescueOffer& offer, const OfferLook& look) {
  Object& window = Kit::AddPopup(offer, {.title = look.title, .size = {780, 480}, .at = {70, -8}});
  window.Add<DeafWhileOpening>();
  Kit::AddChefBeside(window, "chef/worried");
  Kit::AddRays(window, {-215, 48}, 300);
  Image& icon = Kit::AddIcon(window, look.icon, {-215, 48}, 170);
  Kit::Pulse(icon.object());
  Kit::AddLabel(window, look.gain, {-215, -44}, {220, 56}, Kit::Outlined(44, Kit::kGold));
  Label& description = Kit::AddLabel(window, look.description, {112, 44}, {420, 180}, Kit::Body(32));

  Object& tip = Kit::AddImage(window, "ui/inset", {0, -120}, {670, 76}).object();
  Kit::AddIcon(tip, "icons/bulb", {-296, 0}, 54);
  // The note is 580 wide around x 30, so it starts at -260, clear of the bulb, which ends at -269.
  Label& note = Kit::AddLabel(tip, look.note, {30, 0}, {580, 66}, Kit::Aligned(Kit::Body(23), Align::kLeft));

  Kit::AddButton(
      window, "GiveUpBtn",
      {.text = "Give Up", .tint = Kit::Tint::kRed, .at = Kit::Footer(window, -170), .size = {220, 80}},
      look.onDecline);
  AddBuyButton(window, offer, look);
  return {icon, Kit::Title(window), description, note};
}

}  // namespace

void BuildSaveMeOffer(Object& root) {
  auto& offer = root.Add<SaveMeMessagePopup>();
  const OfferTexts texts =
      AddOffer(offer, {.title = "No Customer Should Leave",
                       .buyButton = "ContinueBtn",
                       .onBuy = Call(offer, &SaveMeMessagePopup::ContinueWithGems),
                       .onDecline = Call(offer, &SaveMeMessagePopup::HideGameFinishMsg)});
  offer.iconObj = texts.icon;
  offer.titleTxt = texts.title;
  offer.discriptionTxt = texts.description;
  offer.bottomNoteTxt = texts.note;
}

void BuildMoreTimeOffer(Object& root) {
  auto& offer = root.Add<MoreTimePopup>();
  // Both answers go to one handler and differ by the string alone, so the strings must stay the
  // ones it expects. The gain is formatted from kExtraSeconds and follows a change of it.
  AddOffer(offer,
           {.title = "Out of Time!",
            .icon = "icons/booster-time",
            .gain = fmt::format("+{} sec", MoreTimePopup::kExtraSeconds),
            .description = "The kitchen is about to close. Stay open a little longer and reach your target!",
            .note = "Upgraded equipment cooks faster, so you can serve more in the same time.",
            .buyButton = "AddTimeBtn",
            .onBuy = Call(offer, &MoreTimePopup::OnAddTimePopupButtons, "AddTimeBtn"),
            .onDecline = Call(offer, &MoreTimePopup::OnAddTimePopupButtons, "GiveUpBtn")});
}

void BuildMoreCustomersOffer(Object& root) {
  auto& offer = root.Add<OutOfCustomers>();
  // The number of customers is written out twice, in the gain and in the description, so the two
  // have to be changed together.
  AddOffer(offer,
           {.title = "Out of Customers!",
            .icon = "icons/booster-customers",
            .gain = "+3",
            .description = "Everyone has gone home. Invite three more customers and reach your target!",
            .note = "Customers who are served quickly leave bigger tips.",
            .buyButton = "MoreCustomersBtn",
            .onBuy = Call(offer, &OutOfCustomers::onOkBtn),
            .onDecline = Call(offer, &OutOfCustomers::onCloseBtn)});
}

}  // namespace zest
