/*
 * Picks one of three faces when enabled: a stored new restaurant flag comes first, otherwise
 * missed keys decide between the offer to buy and the plain count. IsKeyMising fills the list of
 * missed levels, which the price, the texts and the purchase read afterwards, so it has to run
 * before them. A purchase that brings the keys to the number needed turns the same popup to the
 * new restaurant face if another restaurant can follow, and closes it otherwise.
 */
#include "progression/keys/medals_info_pop.h"

#include "data/loading/loading_script.h"
#include "data/scene_names.h"
#include "data/sound/audio_controller.h"
#include "engine/motion/animator.h"
#include "level/new_item_wait.h"
#include "progression/keys/level_keys.h"
#include "progression/map/res_scene_controler.h"
#include "services/analytics/track_analytics.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/store_manager.h"

namespace zest {
namespace {

constexpr int kBoughtKeyStars = 3;
constexpr int kKeysBoughtEvent = 2, kRestaurantUnlockedEvent = 3;

// By face.
constexpr std::array kTitles{"Keys Info", "Keys Needed!", "New Restaurant!"};
constexpr std::array kButtonTexts{"Ok", "Find", "Lets Play"};

}  // namespace

void MedalsInfoPop::OnEnable() {
  lUR = ResSceneControler::lUR;
  lURIndex = ResSceneControler::lURIndex;
  keys = Prefs::GetInt(SharedPreferences::Keys);
  Log::Error("latest and res index: {} .. {}", lURIndex, ResSceneControler::resIndex);
  if (Prefs::Flag(SharedPreferences::NewResUnlocked)) {
    SetUiforNewRes();
  } else {
    SetUiforKeys();
  }
}

void MedalsInfoPop::SetUiforKeys() {
  // One button serves both "Ok" and "Find". Passing true is harmless on the "Ok" face, because
  // HideThis starts a search only from the keys needed face.
  fOPUBtn->onClick = Call(*this, &MedalsInfoPop::BtnClose, true);
  if (!IsKeyMising()) {
    Log::Error("Keys Needed: {} current keys: {} lur index: {}", GameData::LevelsNumByRes.at(lURIndex), keys,
               lURIndex);
    ShowFace(Face::kKeysInfo);
    return;
  }
  // The call to IsKeyMising above has just rebuilt the list behind MissingCount. With 4 missed
  // levels and a pricePerLevel of 10, the price is 40.
  calculatedPrice = MissingCount() * pricePerLevel;
  buyGemsPrice->SetNumber(calculatedPrice);
  mLevelsCountText->SetNumber(MissingCount());
  ShowFace(Face::kKeysNeeded);
}

void MedalsInfoPop::SetUiforNewRes() {
  fOPUBtn->onClick = Call(*this, &MedalsInfoPop::UnlockNewRestaurent);
  ShowFace(Face::kNewRestaurant);
}

void MedalsInfoPop::ShowFace(Face shown) {
  face = shown;
  const bool celebrates = face == Face::kNewRestaurant;
  const int restaurant = celebrates ? lUR : ResSceneControler::resID.value();
  resPreview->picture = previewImages.at(restaurant);
  // The lock shows while the pictured restaurant lies beyond the latest one in the unlock order:
  // with lURIndex at 2, place 3 is locked and place 2 is not.
  resPreview->object().Child(0).SetActive(lURIndex < UnlockPosition(restaurant));
  celebration->SetActive(celebrates);
  closeBtnObject->SetActive(!celebrates);
  buyMadelsBtn->SetActive(face == Face::kKeysNeeded);
  SetTitleText(face);
  SetDetailText(face);
  unlockPlayTxt->text = kButtonTexts.at(static_cast<int>(face));
}

void MedalsInfoPop::SetTitleText(Face text) { titleText->text = kTitles.at(static_cast<int>(text)); }

void MedalsInfoPop::SetDetailText(Face text) {
  switch (text) {
    case Face::kKeysInfo:
      details->text = fmt::format("Collect {} remaining key to clear this Restaurant.",
                                  GameData::LevelsNumByRes.at(lURIndex) - keys);
      break;
    case Face::kKeysNeeded:
      details->text = fmt::format("You haven't got keys in {} levels.\nGet missing keys or buy them now!",
                                  MissingCount());
      break;
    case Face::kNewRestaurant: details->text = "Congratulations! You have Unlocked a New Restaurant"; break;
  }
}

// Rebuilds the list on each call. Levels that are locked or merely open are skipped, so a key can
// be bought only for a level already won. The list holds numbers local to the restaurant, while
// keys are looked up by global number.
bool MedalsInfoPop::IsKeyMising() {
  missinglevelsNumbers.clear();
  for (int level = 0; level < LevelCountOf(lUR); ++level) {
    const bool won = Prefs::GetInt(LevelStateKey(lUR, level)) > kLevelOpen;
    if (won && !HoldsKeyOf(GetLevelNumber(level))) missinglevelsNumbers.push_back(level);
  }
  return !missinglevelsNumbers.empty();
}

int MedalsInfoPop::GetLevelNumber(int levelNum) const { return GlobalLevel(lUR, levelNum); }

void MedalsInfoPop::BtnBuyClick() {
  // A balance equal to the price is enough. With less, the gem store opens and neither gems nor
  // keys change.
  if (Prefs::GetInt(SharedPreferences::diamondsCount) < calculatedPrice) {
    PlaySound(Sound::ButtonClickError, object());
    BuyCoinsPop::Open(*object().parent(), StoreManager::kGemsTab);
    return;
  }
  PlayClick();
  Prefs::Add(SharedPreferences::diamondsCount, -calculatedPrice);
  for (const int level : missinglevelsNumbers) {
    Prefs::SetFlag(Key(SharedPreferences::isKeyCollected, GetLevelNumber(level)), true);
    // The level's earlier star result is overwritten, so a bought key also leaves the level at
    // three stars.
    Prefs::SetInt(LevelStateKey(lUR, level), kBoughtKeyStars);
  }
  TrackAnalytics::FBAnalyticsMissingKey(kKeysBoughtEvent, MissingCount());
  // MissingCount reads the list, so the event and the new key total must both come before the list
  // is cleared.
  keys = Prefs::Add(SharedPreferences::Keys, MissingCount());
  missinglevelsNumbers.clear();
  ResSceneControler::Instance->SetResKeyIndicator(lUR);

  // The second test stops at the last playable restaurant: if five were playable, an lURIndex of 4
  // would have no successor.
  if (keys == GameData::LevelsNumByRes.at(lURIndex) && lURIndex + 1 < kPlayedRestaurantCount) {
    OpenNextRestaurant();
  } else {
    HideThis(false);
  }
}

void MedalsInfoPop::OpenNextRestaurant() {
  // The index moves on before the lookup, so every write below that uses lUR applies to the new
  // restaurant.
  lUR = GameData::restaurantUnlockOrder.at(++lURIndex);
  ResSceneControler::lURIndex = lURIndex;
  Prefs::SetInt(LevelStateKey(lUR, 0), kLevelOpen);
  Prefs::SetInt(SharedPreferences::latestUnlockedRestaurant, lUR);
  // Stays set until UnlockNewRestaurent lowers it, so a popup enabled again before then still
  // shows the new restaurant.
  Prefs::SetFlag(SharedPreferences::NewResUnlocked, true);
  // The key total doubles as a level number: with one key for each of the global levels 0 to 29,
  // 30 keys name level 30, the next one.
  Prefs::SetInt(SharedPreferences::HighestLevelUnlocked, keys);
  // Its tutorials wait for the first customer who orders each new dish.
  NewItemWait::ResetCustomersStopingPrefs();

  object().Get<Animator>()->Replay();
  SetUiforNewRes();
  Log::Error("Set scroller position here");
}

void MedalsInfoPop::UnlockNewRestaurent() {
  LoadingScript::LeaveTo(kMapScene);
  Log::Error("New res unlock pref set ot false");
  Prefs::SetFlag(SharedPreferences::NewResUnlocked, false);
  TrackAnalytics::FBAnalyticsMissingKey(kRestaurantUnlockedEvent, MissingCount());
  HideThis(false);
}

void MedalsInfoPop::BtnClose(bool didFindClicked) {
  PlayClick();
  HideThis(didFindClicked);
}

void MedalsInfoPop::HideThis(bool findClicked) {
  // The face and the restaurant are copied into the callback, so it does not depend on this
  // popup's members when it runs. The restaurant is selected before the flag is raised on which
  // NewLevelPopup::FindMissingKey starts its search.
  Close([finds = findClicked && face == Face::kKeysNeeded, restaurant = lUR] {
    if (!finds) return;
    ResSceneControler::Instance->SelectRestaurant(restaurant);
    Prefs::SetFlag(SharedPreferences::FindKeyPressed, true);
  });
}

}  // namespace zest
