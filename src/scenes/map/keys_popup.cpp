/*
 * Builds the window that offers keys for gems and hands its parts to a MedalsInfoPop.
 * BuildKeysPopup adds that component to the root first, because the button handlers are bound to
 * it and the helpers store labels, buttons and pictures in its fields. The preview goes on the
 * left, the text and the key on the right, and the buttons in the footer.
 */
#include "scenes/map/keys_popup.h"

#include "data/game_data.h"
#include "progression/keys/medals_info_pop.h"
#include "scenes/kit/kit.h"
#include "scenes/map/island.h"

namespace zest {
namespace {

// The inset below is 510 wide, so around 166 it spans -89 to 421 and stays inside the window's
// half width of 475.
constexpr float kTextColumn = 166;

void AddPreview(Object& window, MedalsInfoPop& popup) {
  Object& view = Kit::AddImage(window, "map/preview", {-262, 0}).object();
  popup.celebration = Kit::AddGroup(view, "Celebration");
  Kit::AddRays(*popup.celebration, {0, 0}, 290);
  Kit::AddConfetti(*popup.celebration, {262, 200});
  popup.resPreview = Kit::AddImage(view, {}, {0, -2}, {266, 240});
  Kit::AddIcon(popup.resPreview->object(), "icons/lock", {104, -92}, 104).object().SetName("Lock");
  // Pictures are stored under the restaurant's own number, not its place in the unlock order. at()
  // adds no entries, so previewImages must already have room for each number.
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    popup.previewImages.at(restaurant) = RestaurantPicture(restaurant);
  }
}

/// Reads "Buy [key] 2 for [gem] 20".
void AddBuyButton(Object& row, MedalsInfoPop& popup) {
  Button& buy =
      Kit::AddButton(row, "BuyKeysBtn", {.text = "Buy", .tint = Kit::Tint::kPurple, .size = {370, 88}},
                     Call(popup, &MedalsInfoPop::BtnBuyClick));
  // The caption moves left to leave room on the same button for the two amounts at -22 and 104.
  Kit::Caption(buy).object().At(-122, 4).Sized(84, 52);
  popup.buyMadelsBtn = buy.object();
  popup.mLevelsCountText = Kit::AddAmount(buy.object(), "icons/key", "00", {-22, 4});
  popup.buyGemsPrice = Kit::AddAmount(buy.object(), "icons/gem", "000", {104, 4});
}

}  // namespace

void BuildKeysPopup(Object& root) {
  auto& popup = root.Add<MedalsInfoPop>();
  Object& window = Kit::AddPopup(popup, {.title = "New Restaurant!",
                                         .size = {950, 480},
                                         .onClose = Call(popup, &MedalsInfoPop::BtnClose, false)});
  popup.titleText = Kit::Title(window);
  popup.closeBtnObject = window.FindChild("CloseBtn");

  Kit::AddRays(window, {kTextColumn, 74}, 230);
  Kit::Sway(Kit::AddIcon(window, "icons/key", {kTextColumn, 74}, 150).object(), 8, 2.4f);
  Object& note = Kit::AddImage(window, "ui/inset", {kTextColumn, -84}, {510, 132}).object();
  popup.details = Kit::AddLabel(note, "", {0, 0}, {490, 116}, Kit::Body(27));
  AddPreview(window, popup);

  Object& buttons = Kit::AddGroup(window, "Buttons", Kit::Footer(window));
  // Neither button below is given a position; that is left to this row.
  buttons.Add<Kit::CentredRow>(370.0f);
  popup.fOPUBtn = Kit::AddButton(buttons, "FaceBtn", {.text = "Ok", .size = {300, 88}});
  popup.unlockPlayTxt = Kit::Caption(*popup.fOPUBtn);
  AddBuyButton(buttons, popup);
}

}  // namespace zest
