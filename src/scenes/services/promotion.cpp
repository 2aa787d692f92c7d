/*
 * Builds the promotion popup on a kept object, and a menu button that opens it. Downloader and
 * popup component share that one object, which is how the button finds the popup through the
 * downloader's instance. The window holds two alternative layouts, framed and unframed, with one
 * link button for both; the popup component receives references to the parts of each. The menu
 * button follows the downloader, frame by frame, and is seen only while there is a picture.
 */
#include "scenes/services/promotion.h"

#include "data/sound/audio_controller.h"
#include "engine/scene/screen.h"
#include "scenes/kit/kit.h"
#include "services/promotion/custom_ad_popup.h"
#include "services/promotion/custome_ad_downloader.h"

namespace zest {
namespace {

constexpr int kPromotionLayer = kCanvasLayer + 10;
constexpr Vec2 kWindowSize{900, 620};

// Belongs on the holder, which stays active while its first child is switched on and off. That
// child must exist before the first frame.
class ShowsChildWhilePromoting : public Component {
  void OnFrame() override { object().Child(0).SetActive(CustomeAdDownloader::HasPicture()); }
};

// The picture is a little smaller than its inset, 772 by 434 in 800 by 460, which leaves a rim of
// 14 at the sides and 13 above and below.
void AddFramedLayout(Object& window, CustomAdPopup& promotion) {
  Object& layout = Kit::AddImage(window, "ui/panel", {0, 0}, kWindowSize).object();
  layout.SetName("Framed");
  Kit::AddImage(layout, "ui/inset-dark", {0, -2}, {800, 460});
  promotion.framedCustPopupImg = Kit::AddImage(layout, {}, {0, -2}, {772, 434});
  Kit::AddRibbon(layout, "More Games", {0, kWindowSize.y / 2 - 16}, 460, "ui/ribbon-purple");
  promotion.closeBtnFramed = Kit::AddCloseButton(layout, kWindowSize / 2.0f - 22.0f, {});
}

// Starts hidden, since it fills the same window as the framed layout.
void AddUnframedLayout(Object& window, CustomAdPopup& promotion) {
  Object& layout = Kit::AddGroup(window, "Unframed").Hidden();
  Kit::AddRays(layout, {0, 30}, 900).opacity = 0.5f;
  promotion.unframedCustPopupImg = Kit::AddImage(layout, {}, {0, 40}, {840, 560});
  promotion.cloaseBtnUnframed = Kit::AddCloseButton(layout, kWindowSize / 2.0f - 22.0f, {});
}

/// The next game's picture is fetched while the player looks at this one.
void ShowNextGame() {
  // Without the kept object a tap does nothing. With it, the popup component is taken for granted,
  // because BuildKeptPromotion adds both to the same root.
  if (!CustomeAdDownloader::instance) return;
  auto& promotion = *CustomeAdDownloader::instance->object().Get<CustomAdPopup>();
  PlaySound(Sound::ButtonClick, promotion.object());
  promotion.ShowCustomAd();
  promotion.RequestBtnPressed();
}

}  // namespace

void BuildKeptPromotion(Object& root) {
  root.Add<CustomeAdDownloader>();
  auto& promotion = root.Add<CustomAdPopup>();
  Canvas::AddToScreen(root, kPromotionLayer);

  auto& popup = root.AddChild("PromotionPopup").Hidden().Add<Popup>();
  Object& window = Kit::AddPopup(popup, {.size = kWindowSize, .frame = {}});
  AddFramedLayout(window, promotion);
  AddUnframedLayout(window, promotion);
  // A child of the window and not of a layout, so it stays whichever layout is on.
  promotion.custPopupLinkBtn =
      Kit::AddButton(window, "LinkBtn",
                     {.text = "Get It", .icon = "icons/store", .at = Kit::Footer(window), .size = {290, 88}});
  promotion.custAdPopup = popup.object();
}

Object& AddMoreGamesButton(Object& parent, Vec2 at) {
  Object& holder = Kit::AddGroup(parent, "MoreGames", at);
  const Kit::RoundLook look{
      .icon = "icons/booster-candy", .tint = Kit::Tint::kGreen, .side = 100, .text = "More Games"};
  Kit::PopIn(Kit::AddRoundButton(holder, "MoreGamesBtn", look, ShowNextGame).object().Hidden());
  holder.Add<ShowsChildWhilePromoting>();
  return holder;
}

}  // namespace zest
