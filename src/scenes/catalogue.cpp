/*
 * Connects the names by which scenes and popups are asked for with the functions that build them.
 * The builders are handed over here, not called. Kitchens and store popups are registered through
 * functions of their own, so a new one of those belongs there.
 */
#include "scenes/catalogue.h"

#include "data/scene_names.h"
#include "engine/scene/templates.h"
#include "scenes/kitchens/kitchens.h"
#include "scenes/level_popups/description_popup.h"
#include "scenes/level_popups/result_popups.h"
#include "scenes/lives/life_popups.h"
#include "scenes/map/map_scene.h"
#include "scenes/menu/info_popup.h"
#include "scenes/menu/loading_overlay.h"
#include "scenes/menu/main_menu.h"
#include "scenes/restaurant/booster_panels.h"
#include "scenes/services/prompts.h"
#include "scenes/store/store_popups.h"
#include "scenes/story/story_scene.h"
#include "scenes/upgrades/upgrade_popup.h"

namespace zest {

void RegisterScenesAndTemplates() {
  // The game opens with the scene that is registered first.
  Scenes::Register("Opening", BuildOpeningScene);

  // Menus and the map.
  Scenes::Register(kMenuScene, BuildMainMenu, {"menu", "ui", "icons"});
  // The names of these three scenes are shared constants, while the templates below go by literal
  // text.
  Scenes::Register(kStoryScene, BuildStoryScene, {"story", "ui", "icons"});
  Scenes::Register(kMapScene, BuildMapScene, {"map_ground", "map_restaurants", "map", "ui", "icons"});

  // Restaurants.
  RegisterKitchens();

  // Templates.
  RegisterStoreTemplates();
  // The text is the key, so renaming a template means changing the places that ask for it as well.
  Resources::Register("Vog_RatePopUp", BuildRatePrompt);
  Resources::Register("Vog_AdsPopUp", BuildRemoveAdsPrompt);
  Resources::Register("BoostersInfoPanel", BuildBoosterInfo);
  Resources::Register("KitchenUpgrades", BuildUpgradePopup);
  Resources::Register("NoLifePopup", BuildNoLifePopup);
  Resources::Register("LifeCongImg", BuildLivesRefilled);
  Resources::Register("LifeTimeShop", BuildLifeShop);
  Resources::Register("Loading", BuildLoadingOverlay);
  Resources::Register("InfoPopup", BuildInfoPopup);
  Resources::Register("LevelDescpPopup", BuildLevelDescription);
  Resources::Register("GameWinPopup", BuildWinPopup);
  // Two names are easily confused: "EndGamePopup" is the popup for a loss, while BuildGameEndPopup
  // belongs to "CongratsPopup".
  Resources::Register("EndGamePopup", BuildLossPopup);
  Resources::Register("CongratsPopup", BuildGameEndPopup);
}

}  // namespace zest
