// Scenes for the game's makers. The tools and the tests open them; the game itself holds none of them.
#pragma once

#include "engine/scene/scenes.h"

namespace zest {

inline constexpr const char* kLevelDataScene = "LevelData";
inline constexpr const char* kDragKitchenScene = "DragKitchen";
inline constexpr const char* kDeveloperAidsScene = "DeveloperAids";

/// Whose room, menu and art the drag-and-drop kitchen has: the diner's.
inline constexpr int kDragRestaurant = 2;

void BuildLevelDataScreen(Scene& scene);
/// Like any restaurant, it plays the level that has been generated.
void BuildDragKitchen(Scene& scene);

void RegisterWorkshopScenes();

}  // namespace zest
