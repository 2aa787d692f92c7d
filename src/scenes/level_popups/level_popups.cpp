/*
 * Puts the popups that interrupt play on a level's canvas and wires their buttons to the
 * components behind them. The popups' objects are created hidden and then filled by a builder, so
 * none shows until something unhides it. The pause popup is a plain popup steered by a
 * PauseManager elsewhere in the scene, while the leaving popup carries its own LooseLife
 * component; the manager holds a pointer to both.
 */
#include "scenes/level_popups/level_popups.h"

#include "data/game_data.h"
#include "data/view/new_bg_setting.h"
#include "level/popups/pause_manager.h"
#include "level/popups/win_popup.h"
#include "progression/lives/init_script.h"
#include "progression/lives/lifes_add_counter.h"
#include "progression/lives/loose_life.h"
#include "scenes/kit/kit.h"
#include "scenes/level_popups/rescue_popups.h"
#include "scenes/restaurant/booster_panels.h"

namespace zest {
namespace {

using Kit::Tint;

void AddRestaurantPicture(Object& window, Vec2 at) {
  Object& frame = Kit::AddImage(window, "ui/card-blue", at, {290, 290}).object();
  Kit::AddIcon(frame, "ui/glow", {0, 6}, 260);
  auto& setting = frame.Add<NewBGsetting>();
  setting.BgIMage = Kit::AddImage(frame, {}, {0, 6}, {256, 232});
  // The pictures are listed by place in the unlock order, not by restaurant number: if the third
  // restaurant to open were number 5, index 2 would hold open5.
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    setting.RestaurantImages.emplace_back(fmt::format("map_restaurants/open{}", restaurant));
  }
}

void BuildPausePopup(Object& root, PauseManager& pause) {
  // One callback serves the close button and Resume, so both ways out end the pause alike.
  const auto resume = Call(pause, &PauseManager::CrossPressed);
  Object& window = Kit::AddPopup(root.Add<Popup>(PauseManager::kPopupClosing),
                                 {.title = "Paused", .size = {920, 480}, .onClose = resume});
  AddRestaurantPicture(window, {-264, 4});
  Object& boosters = Kit::AddImage(window, "ui/inset", {154, 6}, {504, 286}).object();
  // What the tutorial frames: the only booster that is open by then.
  Kit::AddGroup(boosters, "BoosterCorner", {-156, -42}, {148, 164});
  Kit::AddLabel(boosters, "Need a hand?", {0, 108}, {380, 48}, Kit::Heading(34));
  Kit::AddLabel(boosters, "A booster lasts for the rest of the level.", {0, 70}, {480, 32},
                Kit::Body(23, Kit::kSoftInk));
  AddBoosterNames(AddBoosterPanel(boosters).At(0, -30));

  Kit::AddButton(window, "QuitBtn", {"Leave", "icons/home", Tint::kRed, Kit::Footer(window, -160)},
                 Call(pause, &PauseManager::QuitPressed));
  Kit::AddButton(window, "ResumeBtn",
                 {"Resume", "icons/play", Tint::kGreen, Kit::Footer(window, 140), {290, 88}}, resume);
}

void BuildLeavePopup(Object& root) {
  auto& popup = root.Add<LooseLife>();
  // Closing the window counts as staying; the handler that accepts the loss is bound to the Leave
  // button alone.
  const auto stay = Call(popup, &LooseLife::CrossPressed);
  Object& window = Kit::AddPopup(popup, {.title = "Leave Level?", .size = {660, 480}, .onClose = stay});
  Kit::AddChefBeside(window, "chef/worried");
  Kit::Pulse(Kit::AddIcon(window, "icons/life-broken", {0, 76}, 170).object());
  Kit::AddLabel(window, "-1", {98, 36}, {90, 70}, Kit::Outlined(52));
  Kit::AddLabel(window, "You will lose a life!", {0, -44}, {520, 50}, Kit::Heading(36));
  Kit::AddLabel(window, "Lives now:", {-50, -110}, {170, 40}, Kit::Body(26, Kit::kSoftInk));
  // The 5 is just the starting text; Counter_ is put on the number's own object.
  Kit::AddAmount(window, "icons/life", "5", {84, -110}).object().Add<Counter_>();

  Kit::AddButton(window, "LeaveBtn", {.text = "Leave", .tint = Tint::kRed, .at = Kit::Footer(window, -135)},
                 Call(popup, &LooseLife::OKButtonPressed));
  Kit::AddButton(window, "StayBtn", {.text = "Stay", .at = Kit::Footer(window, 135)}, stay);
}

}  // namespace

void AddLevelPopups(Scene& scene) {
  Object& lives = scene.root.AddChild("Lives");
  lives.Add<InitScript>();
  lives.Add<LIFESAddCounter>();
  scene.canvas.AddChild("DebugWinBtn").Add<DebugWinHandler>();

  // The return type is spelled out because the lambda would otherwise deduce Object and try to
  // return a copy.
  const auto addHidden = [&](std::string name) -> Object& {
    return scene.canvas.AddChild(std::move(name)).Hidden();
  };
  BuildSaveMeOffer(addHidden("SaveMessage"));
  BuildMoreTimeOffer(addHidden("AddTime-Popup"));
  BuildMoreCustomersOffer(addHidden("OutOfCustomers"));

  // The manager gets an object of its own, so it is not hidden along with the popup. Both pointers
  // are set before the builders run, as the builders are handed their objects through them.
  auto& pause = scene.root.AddChild("PauseManager").Add<PauseManager>();
  pause.pausePopUp = addHidden("PausePopup");
  BuildPausePopup(*pause.pausePopUp, pause);
  pause.LooseLifePopup = addHidden("LooseLifePopup");
  BuildLeavePopup(*pause.LooseLifePopup);
}

}  // namespace zest
