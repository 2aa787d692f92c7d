/*
 * Plays the part of an advertisement network with painted cards. Loading marks a format as ready
 * and tells its listener at once; showing uses that up, covers the screen with the next poster and
 * starts a countdown. When the countdown ends a close button appears, and pressing it removes the
 * cover and sends the closing notices. Every notice goes through Tell, to the one listener of that
 * format.
 */
#include "scenes/stand_ins/house_ads.h"

#include <array>

#include "scenes/kit/kit.h"
#include "scenes/stand_ins/sheet.h"

namespace zest {
namespace {

constexpr int kInterstitialSeconds = 3;
constexpr int kVideoSeconds = 5;

struct Poster {
  int restaurant;
  const char* headline;
  const char* line;
  Color sky;
};

// The number selects the picture, so 3 shows "map_restaurants/open3". Cards appear in this order.
constexpr std::array<Poster, 4> kPosters{{
    {3, "Hot from the oven!", "Stretch it, top it, bake it:\nthe pizzeria is waiting.", Color::Hex(0xf2703c)},
    {8, "Glazed and amazed!", "Warm donuts, bright icing\nand a very long queue.", Color::Hex(0xe8609f)},
    {1, "Catch of the day!", "Sizzling fish and shrimps,\nright on the harbour.", Color::Hex(0x1fa3d6)},
    {5, "A pinch of spice!", "Crisp samosas and sweet chai\nfor a master chef.", Color::Hex(0x8d58dc)},
}};

void Paint(Object& cover, const Poster& poster) {
  cover.AddChild("Sky").FillParent(2).Add<Shade>(poster.sky);
  Kit::AddRays(cover, {-290, 0}, 1300).opacity = 0.6f;
  Kit::AddIcon(cover, "ui/glow", {-290, 0}, 760);
  Kit::Bob(
      Kit::AddImage(cover, fmt::format("map_restaurants/open{}", poster.restaurant), {-290, 10}, {560, 506})
          .object(),
      8, 3);
  Kit::AddSparkles(cover, {-290, 20}, {620, 480});
  Kit::PopIn(Kit::AddImage(cover, "menu/logo", {310, 150}, {520, 234}).object());
  Kit::AddLabel(cover, poster.headline, {310, -30}, {600, 80}, Kit::Outlined(56, Kit::kGold));
  TextStyle line = Kit::Outlined(34);
  line.wraps = true;
  Kit::AddLabel(cover, poster.line, {310, -136}, {600, 110}, line);

  Object& notice =
      Sheet::AddPatch(cover, "Notice", {0, 48}, {760, 52}, Sheet::kSlate).Anchored(Anchor::kBottom);
  Kit::AddLabel(notice, "Test advertisement: our own card, from no advertiser", {0, 0}, {720, 40},
                Kit::Body(23, kWhite));
}

/// Counts down in the corner, and then gives way to the close button.
class Countdown : public Component {
 public:
  Countdown(int seconds, Label& number, Object& closeButton)
      : seconds(seconds), number(number), closeButton(closeButton) {}

 private:
  void OnCreate() override { Start(Run()); }

  // With 3 it shows 3, 2 and 1 for a second each, then offers the button; with 0 it does so at
  // once. It waits in real seconds, so a paused game does not hold it up.
  Routine Run() {
    for (; seconds > 0; --seconds) {
      number->SetNumber(seconds);
      co_await RealSeconds(1);
    }
    // Comes before the disc is switched off, because the disc is this routine's own object and
    // nothing should be left to do after that.
    closeButton->SetActive(true);
    object().SetActive(false);
  }

  int seconds;
  Ref<Label> number;
  Ref<Object> closeButton;
};

void AddCountdown(Object& cover, int seconds, std::function<void()> onClose) {
  Object& corner = Kit::AddGroup(cover, "Corner", {-70, -66}).Anchored(Anchor::kTopRight);
  // A sibling of the disc, not its child, or it would vanish together with it.
  Object& close = Kit::AddCloseButton(corner, {0, 0}, std::move(onClose)).object().Hidden();
  close.SetName("CloseAdBtn");
  Image& disc = Kit::AddIcon(corner, "ui/circle", {0, 0}, 80);
  disc.color = Sheet::kSlate;
  disc.object().Add<Countdown>(
      seconds, Kit::AddLabel(disc.object(), "", {0, 0}, {60, 60}, Kit::Heading(42, kWhite)), close);
}

}  // namespace

void HouseAds::Load(Unit unit) {
  // Readiness is set before the notice, so a listener that asks IsReady gets the new answer. A
  // failed load also clears what an earlier one had made ready.
  slots[unit.format].isReady = !failsToLoad;
  failsToLoad ? Tell(unit.format, Notice::kLoadFailed, "NoFill") : Tell(unit.format, Notice::kLoaded);
}

bool HouseAds::IsReady(Unit unit) const {
  // The lookup is guarded because at() throws for a format that has no slot yet; such a format is
  // simply not ready.
  return slots.contains(unit.format) && slots.at(unit.format).isReady;
}

void HouseAds::Show(Unit unit) {
  const AdFormat format = unit.format;
  // Used up even when the display then fails, so another Load is needed before the format is ready
  // again.
  slots[format].isReady = false;
  if (failsToDisplay) return Tell(format, Notice::kDisplayFailed, "DisplayFailed");

  const bool isVideo = format == AdFormat::kRewarded;
  Object& cover = Sheet::Cover(isVideo ? "RewardedVideo" : "Interstitial");
  // The counter is shared by all formats: the fifth card is the first poster again, as 4 % 4 is 0.
  // A failed display does not advance it.
  Paint(cover, kPosters[cardsShown++ % kPosters.size()]);
  AddCountdown(cover, isVideo ? kVideoSeconds : kInterstitialSeconds, [this, format, &cover] {
    cover.SetActive(false);
    cover.Destroy();
    Finish(format);
  });
  Tell(format, Notice::kDisplayed);
}

void HouseAds::Finish(AdFormat format) {
  // The reward is told before the hiding, so a listener that acts on kHidden already knows of it.
  // Closing is possible only after the full countdown, so no video is rewarded early.
  if (format == AdFormat::kRewarded) Tell(format, Notice::kReceivedReward);
  Tell(format, Notice::kHidden);
}

void HouseAds::Tell(AdFormat format, Notice notice, std::string_view errorCode) {
  // Without a listener the notice is dropped. The reference stays valid if the listener brings in
  // another format, since inserting into a std::map moves no entries.
  if (const Listener& listener = slots[format].listener) listener(notice, errorCode);
}

}  // namespace zest
