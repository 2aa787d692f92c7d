// The scenes between the restaurants, whose own names are in ResSceneControler::resSceneNames.
#pragma once

namespace zest {

inline constexpr const char* kMenuScene = "GameStartLayer";
inline constexpr const char* kStoryScene = "StoryBoard 1";
inline constexpr const char* kMapScene = "LevelsLayer";

}  // namespace zest
