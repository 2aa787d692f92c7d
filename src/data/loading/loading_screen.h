// A simpler loading screen: a short run of pictures, and then the next scene.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace zest {

class LoadingScreen : public Component {
 public:
  std::vector<Picture> LoadingImage;
  Ref<Sprite> Anim;

  /// Names the scene; loading begins when the component starts.
  void EnableLoadingScreen(std::string Scene) { SceneName = std::move(Scene); }

 private:
  void OnStart() override { Start(ShowPictures()); }
  Routine ShowPictures();

  std::string SceneName;
};

}  // namespace zest
