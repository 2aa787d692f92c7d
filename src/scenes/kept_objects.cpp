/*
 * Fills a root with one named child for each lasting service: plugins and login first, then game
 * data and level lists, then sound, purchases, ads, recipes, prompts, promotion and the daily
 * objects. Some children get their components here, while others are left to a builder of their
 * own.
 */
#include "scenes/kept_objects.h"

#include "data/data_auto_generation.h"
#include "data/game_data.h"
#include "data/lists/plist_data_binary.h"
#include "data/lists/plist_vog_controler.h"
#include "data/sound/audio_controller.h"
#include "level/target_handler.h"
#include "scenes/daily/kept_daily.h"
#include "scenes/recipes/recipe_book.h"
#include "scenes/services/promotion.h"
#include "scenes/services/prompts.h"
#include "services/ads/ads_handler.h"
#include "services/analytics/track_analytics.h"
#include "services/plugins_id_setter.h"
#include "services/social/social_login.h"
#include "services/store/iap_handler.h"

namespace zest {

// The first component of each object keeps it alive, and the others with it.
void AddKeptObjects(Object& root) {
  Object& plugins = root.AddChild("Plugins");
  plugins.Add<PluginsIdSetter>();
  plugins.Add<TrackAnalytics>();
  root.AddChild("SocialLogin").Add<Fb_Login_Script>();  // Early, as it also starts the analytics.

  // GameData has to stay the first component here, since it is the one that keeps this object, and
  // the two added after it, alive.
  Object& gameData = root.AddChild("GameData");
  gameData.Add<GameData>();
  gameData.Add<DataAutoGeneration>();
  // Switches off this component alone; the two before it stay enabled.
  gameData.Add<TargetHandler>().SetEnabled(false);

  Object& levelLists = root.AddChild("LevelLists");
  levelLists.Add<PlistVOGControler>();
  levelLists.Add<PlistDataBinary>();

  root.AddChild("AudioController").Add<AudioController>();
  root.AddChild("IapHandler").Add<IapHandler>();
  root.AddChild("AdsHandler").Add<AdsHandler>();
  root.BuildChild("RecipeSystem", BuildRecipeBook);
  root.BuildChild("VogController", BuildKeptPrompts);
  root.BuildChild("Promotion", BuildKeptPromotion);
  AddKeptDailyObjects(root);
}

}  // namespace zest
