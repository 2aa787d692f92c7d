// Asks once, over the main menu, for the player's consent to the privacy policy.
#pragma once

#include <string>

#include "data/view/popup.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"

namespace zest {

class PrivacyPolicyScript : public Popup {
 public:
  // The states of `mmBgAnim`.
  static constexpr const char* kMenuHidden = "Hidden";
  static constexpr const char* kMenuOpening = "mmAnimation";

  Ref<Button> startBtn;
  Ref<Animator> mmBgAnim;
  Ref<Toggle> tickToggle;  ///< The start button alone gives the consent.

  void PolicyLinkClicked();
  void OkButtonPressed();
  void OnToggleBtnPressed() {}

 private:
  void OnCreate() override;
  void OnEnable() override;

  bool canStartGame = false;
  std::string policyLink;
};

}  // namespace zest
