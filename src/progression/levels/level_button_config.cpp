/*
 * Switches a level button between its locked and unlocked looks, clearing the stars and the key
 * first in both cases. The key is looked up by levelIndex and its flight goes through m_anim, so
 * both must be set before UnlockThisBtn is called.
 */
#include "progression/levels/level_button_config.h"

#include "progression/keys/level_keys.h"
#include "progression/keys/medal_animator.h"

namespace zest {

void LevelButtonConfig::LockThisBtn(Picture lockSprite) {
  DisableStarsAndCap();
  IconBg->picture = lockSprite;
  StarsHolder->SetActive(false);
  tickIcon->SetActive(false);
  levelNumber->object().SetActive(false);
}

void LevelButtonConfig::UnlockThisBtn(Picture unlockSprite, int levelNum, int stars) {
  DisableStarsAndCap();
  IconBg->picture = unlockSprite;
  StarsHolder->SetActive(true);
  levelNumber->object().SetActive(true);
  levelNumber->SetNumber(levelNum);
  SetStarsAndCap(stars);
}

void LevelButtonConfig::SetStarsAndCap(int stars) {
  // Sibling indexes count from 0, so 2 stars show children 0 and 1 and hide child 2.
  for (Object* star : StarsHolder->children()) star->SetActive(star->SiblingIndex() < stars);
  isKeyMissing = !HoldsKeyOf(levelIndex);
  medalIcon->SetActive(isKeyMissing);
  tickIcon->SetActive(!isKeyMissing);

  const Key flown(SharedPreferences::isKeyAnimated, levelIndex);
  if (isKeyMissing || Prefs::Flag(flown)) return;
  // The flag is stored for each global level, so a held key is handed to the animator once and
  // later openings of the list skip it.
  Prefs::SetFlag(flown, true);
  m_anim->SetMoveTarget(*medalIcon);
}

void LevelButtonConfig::DisableStarsAndCap() {
  for (Object* star : StarsHolder->children()) star->SetActive(false);
  medalIcon->SetActive(false);
}

void LevelButtonConfig::Highlight(bool on) {
  selectedBgImage->object().SetActive(on);
  popThisBtn = on;
}

void LevelButtonConfig::OnFrame() {
  if (popThisBtn) PunchPosition(IconBg->object(), {0, yPop, 0}, timeToPopup);
}

}  // namespace zest
