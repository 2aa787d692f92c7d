// The frame around the island, to which each feature adds its button and its popup:
//
//     void AddGift(MapFrame& frame) {
//       Object& popup = frame.AddPopup("GiftPopup", BuildGiftPopup);
//       frame.AddButton(frame.left, "GiftBtn", "icons/gift", "Gift", [&popup] { popup.SetActive(true); });
//     }
#pragma once

#include <functional>
#include <string>

#include "engine/draw/picture.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "scenes/kit/style.h"

namespace zest {

class ResSceneControler;
class WorldParticalHandler;

struct MapFrame {
  MapFrame(Scene& scene, ResSceneControler& map, WorldParticalHandler& effects);

  /// A round button, next in one of the four lines below. Those that are hidden leave no gap.
  Button& AddButton(Object& line, std::string name, Picture icon, std::string text,
                    std::function<void()> onClick, Kit::Tint tint = Kit::Tint::kOrange);
  /// A hidden child of the canvas, over the frame and the popups added before it.
  Object& AddPopup(std::string name, const std::function<void(Object&)>& build);

  Scene& scene;
  ResSceneControler& map;
  WorldParticalHandler& effects;
  Object& topBar;
  /// The tutorial hides these for a while, so timers that must keep running do not belong on them.
  Object &left, &right, &bottomLeft, &bottomRight;
};

}  // namespace zest
