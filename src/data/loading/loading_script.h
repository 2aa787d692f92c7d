// The loading screen: a bar that fills while the next scene gets ready.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/static.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"

namespace zest {

/// In the first scene it starts by itself and leads to the main menu. Anywhere else it waits for its opening
/// animation, and if it is not allowed to load it only plays its Animator's "LoadingScrnClose".
class LoadingScript : public Component {
 public:
  static inline Static<std::string> SceneToBeLoaded;

  float loadingTime = 1;  ///< The bar fills in twice this many seconds.
  Ref<Sprite> loadingBar;
  Ref<Label> percent;
  bool allowLoadingScene = false;

  /// Covers the present scene with a copy of the template "Loading", which then opens `scene`.
  static void LeaveTo(std::string_view scene);

  /// For the end of the opening animation.
  void StartLoading();
  /// For the end of the closing animation.
  void DisableMePlease();

 private:
  void OnEnable() override;
  void OnFrame() override;
  Routine StartLoadingScene();
  void FillBar();
  void SwitchWhenReady();

  bool called = false;  ///< The switch has been asked for.
  bool internetAvailable = false;
  bool canLoadScene = false;
  bool isAnimPlayComplete = false;
  std::optional<BackgroundLoad> ao;
};

}  // namespace zest
