/*
 * Assembles the map scene from its controllers, the island, the frame, the popups and the
 * tutorial. BuildMapScene fixes the order, because later steps use what earlier ones left behind.
 * The ResSceneControler is the shared hub: most builders bind buttons to its methods or store
 * popups in its fields. The tutorial comes last and looks up its targets by name among the objects
 * already built.
 */
#include "scenes/map/map_scene.h"

#include "data/game_data.h"
#include "data/sound/audio_controller.h"
#include "level/display/balance_counters.h"
#include "progression/challenges/daily_challenge_popup.h"
#include "progression/challenges/daily_challenge_system.h"
#include "progression/description/select_level_popup.h"
#include "progression/keys/medal_counter.h"
#include "progression/keys/medil_manger.h"
#include "progression/levels/new_level_popup.h"
#include "progression/map/res_scene_controler.h"
#include "progression/map/tutorial_level_screen.h"
#include "progression/map/world_partical_handler.h"
#include "progression/map/world_screen_shifter.h"
#include "scenes/daily/awards_window.h"
#include "scenes/daily/offer_popups.h"
#include "scenes/daily/prize_popups.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/lives_counter.h"
#include "scenes/level_popups/description_popup.h"
#include "scenes/map/island.h"
#include "scenes/map/keys_popup.h"
#include "scenes/map/level_list.h"
#include "scenes/map/map_frame.h"
#include "scenes/map/map_tutorial.h"
#include "scenes/upgrades/upgrade_popup.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

using Kit::Tint;
using Map = ResSceneControler;

// Fills the top bar with lives, coins, gems and keys, in that order. The coin, gem and key bars
// are 210 wide at a pitch of 262, which leaves 52 between neighbours.
void AddCounters(MapFrame& frame) {
  constexpr int kCounters = 4;
  constexpr float kPitch = 262, kWidth = 210;
  const auto place = [](int index) { return Vec2(Kit::InRow(index, kCounters, kPitch), 0); };
  Object& bar = frame.topBar;

  // Captures the canvas and not the frame: the MapFrame is a local of BuildMapScene and is gone by
  // the time anyone taps.
  Kit::AddLivesCounter(bar, place(0), [&canvas = frame.scene.canvas] {
    PlaySound(Sound::ButtonClick, canvas);
    Instantiate("LifeTimeShop", canvas);
  });
  Kit::AddCounter(bar, "CoinBar", "icons/coin", place(1), kWidth,
                  Call(frame.map, &Map::OpenSpecificStore, StoreManager::kCoinsTab))
      .object()
      .Add<CoinsCounter>();
  Kit::AddCounter(bar, "GemBar", "icons/gem", place(2), kWidth,
                  Call(frame.map, &Map::OpenSpecificStore, StoreManager::kGemsTab))
      .object()
      .Add<GemsCounter>();
  // The key bar gets its handler afterwards, because the handler belongs to a MedalCounter that
  // sits on the label, and the label exists only once the bar is built. The Button goes on the
  // holder, so the whole bar takes the tap.
  Label& keys = Kit::AddCounter(bar, "MedalBar", "icons/key", place(3), kWidth);
  Kit::Holder(keys).Add<Button>(Call(keys.object().Add<MedalCounter>(), &MedalCounter::OnClickMadelBar));
}

void AddButtons(MapFrame& frame) {
  Map& map = frame.map;
  Kit::AddRoundButton(frame.topBar, "HomeBtn", {.icon = "icons/home", .at = {62, -4}, .side = 82},
                      Call(map, &Map::BackToMainMenu))
      .object()
      .Anchored(Anchor::kLeft);

  Object& awards = frame
                       .AddButton(frame.bottomLeft, "AchievementsBtn", "icons/trophy", "Awards",
                                  Call(map, &Map::ShowAchievementsWindow), Tint::kPurple)
                       .object();
  // The badge starts hidden and is registered with the map, which can then reveal it.
  map.AchievementIndication.emplace_back(Kit::Holder(Kit::AddBadge(awards, "!", {36, 36})).Hidden());
  frame.AddButton(frame.bottomLeft, "RecipesBtn", "icons/book", "Recipes", Call(map, &Map::OpenRecipePopup));
  frame.AddButton(frame.bottomRight, "StoreBtn", "icons/store", "Store", Call(map, &Map::StoreBtnClicked),
                  Tint::kGreen);
  // Checked once, while the scene is being built. If the address is stored later, the button
  // appears when the scene is next built.
  if (!Prefs::GetString(SharedPreferences::packageURL).empty()) {
    frame.AddButton(frame.bottomRight, "RateBtn", "icons/star", "Rate us", Call(map, &Map::RateBtnClick),
                    Tint::kBlue);
  }
  map.ChalLevelBtn =
      frame.AddButton(frame.left, "ChallengeBtn", "icons/challenge", "00:00:00", {}, Tint::kBlue)
          .object()
          .Hidden();
}

/// Later ones open over earlier ones.
void AddPopups(MapFrame& frame) {
  Map& map = frame.map;
  // The lambda supplies the second argument, since AddPopup passes its builder nothing but the
  // root.
  map.newLevelPopp = frame.AddPopup("LevelList", [&map](Object& root) { BuildLevelList(root, map); });
  // The list popup is found on the root because BuildLevelList adds it there. It gets the
  // description that opens over it.
  map.newLevelPopp->Get<NewLevelPopup>()->levelDescpPopup =
      frame.AddPopup("LevelDescription", BuildLevelDescription);
  map.madelInfoPopup = frame.AddPopup("KeysPopup", BuildKeysPopup);
  // This lookup needs the SelectLevelPopup under the canvas, so the level description has to be
  // added before this line.
  frame.scene.canvas.GetBelow<SelectLevelPopup>()->KitchenUpgradePopup = AddUpgradePopup(frame);
  AddOffers(frame);
  map.achievPopup = frame.AddPopup("AwardsWindow", BuildAwardsWindow);
  // The reward is added after the awards window and therefore opens over it. BuildAwardsWindow
  // must have put a DailyChallengePopup on the window's root.
  map.achievPopup->Get<DailyChallengePopup>()->rewardPopup =
      frame.AddPopup("ChallengeReward", BuildChallengeReward).Get<RewardChallengePopup>();
  map.returnerRewardPopup = frame.AddPopup("ReturnerGift", BuildReturnerGift);
}

// Tells the tutorial which objects its steps point at. The names searched for here are set where
// those objects are built, so a renaming there must be repeated here. It runs after the popups,
// both to find their parts and to put the tutorial's layer on top.
void AddTutorial(MapFrame& frame, const Island& island) {
  const Object& canvas = frame.scene.canvas;
  TutorialLevelScreen& tutorial = AddMapTutorial(frame.scene.canvas);
  tutorial.worldScrollRect = island.view;
  tutorial.resTutBlackLayer = island.dusk;
  // The island must have been added by now, with the map's restaurants in place, or there is
  // nothing to index.
  tutorial.firstResObj = frame.map.restaurants[GameData::FirstRestaurantIndex];
  tutorial.medalBarObj = frame.topBar.FindChild("MedalBar");
  tutorial.lifeBarObj = frame.topBar.FindChild("LifeBar");
  tutorial.achivementBtnObj = frame.bottomLeft.FindChild("AchievementsBtn");
  tutorial.challengeBtn = frame.map.ChalLevelBtn;
  // The key bar and the home button are listed singly, not the whole top bar, so lives, coins and
  // gems are left out of the hiding. The four lines go in whole, with whatever buttons they hold.
  tutorial.ObjectsToDisable1 = {tutorial.medalBarObj, frame.topBar.FindChild("HomeBtn"),
                                frame.left,           frame.right,
                                frame.bottomLeft,     frame.bottomRight};

  // Popups are direct children of the canvas and are found with FindChild; their parts lie deeper
  // and need FindBelow. The description is used while still hidden.
  Object& description = *canvas.FindChild("LevelDescription");
  tutorial.LevelSelectionPopup = description;
  tutorial.mLevelPopup = description.Get<SelectLevelPopup>();
  tutorial.targetObj = description.FindBelow("Targets");
  tutorial.timerObj = description.FindBelow("Timer");
  tutorial.Star1Obj = description.FindBelow("Dishes");
  tutorial.upgradeBtnObj = description.FindBelow("UpgradeBtn");
  tutorial.burnProofObj = description.FindBelow("Booster01");
  tutorial.fastHandObj = description.FindBelow("Booster02");
  tutorial.doubleCreditObj = description.FindBelow("Booster03");

  tutorial.KitchenUpgradeScreen = canvas.FindChild("KitchenUpgrades");
  tutorial.kitchenItemObj = tutorial.KitchenUpgradeScreen->FindBelow("Item0");
  tutorial.kitchenInfoArea = tutorial.KitchenUpgradeScreen->FindBelow("Details");
  tutorial.kitchenBuyObj = tutorial.KitchenUpgradeScreen->FindBelow("BuyBtn");
}

}  // namespace

void BuildMapScene(Scene& scene) {
  scene.root.AddChild("MedalManager").Add<MedilManger>();
  scene.root.AddChild("DailyChallenges").Add<DailyChallengeSystem>();
  Object& controller = scene.root.AddChild("MapController");
  auto& map = controller.Add<Map>();
  auto& effects = controller.Add<WorldParticalHandler>();
  // Set before the island and the frame are built, as both receive the map.
  map.canvas = scene.canvas;

  const Island island = AddIsland(scene.canvas, map, effects);
  controller.Add<WorldScreenShifter>().world = island.view;
  // Lives only as long as this function. Handlers made from it must hold the objects it refers to,
  // never the frame itself.
  MapFrame frame(scene, map, effects);
  AddCounters(frame);
  AddButtons(frame);
  AddPopups(frame);
  AddTutorial(frame, island);
}

}  // namespace zest
