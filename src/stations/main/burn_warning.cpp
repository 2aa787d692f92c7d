/*
 * When food burns, this moves a highlight over it and lets the level put up its save offer.
 * ShowMessage places the highlight first, then asks the level controller, and turns the highlight
 * on only if the offer was accepted for showing. HoldBackOffer then keeps the offer unseen for a
 * moment. The highlight's place comes from a table by restaurant, while the picture inside it goes
 * to the position of the burnt food itself.
 */
#include "stations/main/burn_warning.h"

#include <algorithm>
#include <vector>

#include "data/shared_preferences.h"
#include "data/text.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/motion/tween.h"
#include "level/level_controller.h"
#include "level/popups/save_me_message_popup.h"
#include "level/target_handler.h"
#include "progression/map/res_scene_controler.h"

namespace zest {
namespace {

constexpr float kLookSeconds = 0.8f, kFadeSeconds = 0.2f;

struct Spot {
  // Matched as a fragment of the burnt object's name, so a name that contains "3_1" picks that
  // entry.
  std::string_view station;
  float x, y;
};

struct HighlightSpots {
  float depth;
  std::vector<Spot> spots;
};

// clang-format off
/// By restaurant; in the later ones the highlight stays where the scene put it.
const std::vector<HighlightSpots> kHighlights = {
    {0,  {{"3_1", 6.46f, -2.55f},    {"3_2", 5.74f, -1.57f},    {"3_3", 5.24f, -0.65f},
          {"4_1", 4.13f, -2.726f},   {"4_2", 3.89f, -1.696f},   {"4_3", 3.174f, -0.581f}}},
    {0,  {{"1_1", 7.47f, 0.588f},    {"1_2", 7.482f, -1.552f},  {"1_3", 7.296f, -3.37f},
          {"2_1", -8.01f, -0.13f},   {"2_2", -7.474f, -1.506f}, {"2_3", -7.297f, -3.206f}}},
    {-2, {{"3_1", 3.96f, -2.16f},    {"3_2", 3.67f, -0.933f},   {"3_3", 3.133f, 0.595f},
          {"4_1", 6.3f, -2.072f},    {"4_2", 5.688f, -0.737f},  {"4_3", 5.377f, 0.384f}}},
    {-2, {{"1_1", 7.79f, -1.27f},    {"1_2", 7.55f, -2.7f},     {"1_3", 7.79f, -4.2f},
          {"2_1", -6.76f, 0.03f},    {"2_2", -6.77f, -1.48f},   {"2_3", -6.85f, -2.88f}}},
    {-4, {{"3_1", 3.96f, -2.26f},    {"3_2", 3.71f, -1.05f},    {"3_3", 3.24f, 0.48f},
          {"4_1", 6.22f, -2.02f},    {"4_2", 5.82f, -0.97f},    {"4_3", 5.29f, 0.3f}}},
    {-4, {{"3_1", -4.413f, -1.773f}, {"3_2", -6.084f, -1.56f},
          {"4_1", -3.448f, -0.735f}, {"4_2", -4.966f, -0.582f}}},
};
// clang-format on

}  // namespace

void ShowBurnMsg::OnEnable() {
  saveMessage = FindByPath("Canvas/SaveMessage");
  Hide();
}

void ShowBurnMsg::ShowMessage(const std::string& dishName) {
  if (TargetHandler::burn == TargetHandler::kNone || Prefs::Flag(SharedPreferences::isGameCompleted)) return;
  PlaceHighlight(dishName);
  const Ref<MainGameController> level = MainGameController::Instance;
  if (!level || !level->ShowSaveMeOffer(SaveMeMessagePopup::kDishBurned)) return;
  burnBlack->SetActive(true);
  if (saveMessage) Start(HoldBackOffer());
}

/// The offer covers most of the counter, so the player first gets a look at what burnt.
Routine ShowBurnMsg::HoldBackOffer() {
  // The offer is already up by now, so it is made both invisible and deaf to presses; otherwise an
  // early tap could hit a button the player cannot see.
  saveMessage->opacity = 0;
  saveMessage->takesPresses = false;
  // Real seconds, so the wait and the fade do not depend on the game's time scale, which
  // HideBurnMessage puts back to 1.
  co_await RealSeconds(kLookSeconds);
  saveMessage->takesPresses = true;
  // The offer may have been closed during the wait. Its opacity is then restored without a fade,
  // or the object would stay invisible the next time something shows it.
  if (saveMessage->IsActive()) {
    FadeTo(*saveMessage, 1, kFadeSeconds, {.realTime = true});
  } else {
    saveMessage->opacity = 1;
  }
}

void ShowBurnMsg::HideBurnMessage() {
  Time::SetScale(1);
  Hide();
}

// The table covers restaurants 0 to 5. Within it, a name that matches no spot reuses the last xPos
// and yPos, which start at 0. The child picture is placed last, because moving the highlight would
// carry it along.
void ShowBurnMsg::PlaceHighlight(const std::string& dishName) {
  if (ResSceneControler::resID < std::ssize(kHighlights)) {
    const auto& [depth, spots] = kHighlights[ResSceneControler::resID];
    const auto spot =
        std::ranges::find_if(spots, [&](const Spot& one) { return Contains(dishName, one.station); });
    if (spot != spots.end()) {
      xPos = spot->x;
      yPos = spot->y;
    }
    burnBlack->SetPosition({xPos, yPos, depth});
  }
  // The picture is offset onto the food itself, so that a kitchen can be laid out freely.
  if (const Object* food = FindByName(dishName)) burnBlack->Child(0).SetPosition(food->Position());
}

void ShowBurnMsg::Hide() {
  SetActive(burnBlack, false);
  SetActive(saveMessage, false);
}

}  // namespace zest
