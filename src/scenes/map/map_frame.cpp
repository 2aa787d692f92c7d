/*
 * Lays out the fixed frame of the map: a bar along the top and a line of buttons from each corner.
 * The constructor creates these on the canvas, and AddButton and AddPopup then extend them. Popups
 * become children of the canvas after the lines, so they cover them.
 */
#include "scenes/map/map_frame.h"

#include "progression/map/world_partical_handler.h"
#include "scenes/kit/line_up.h"
#include "scenes/kit/widgets.h"

namespace zest {
namespace {

constexpr float kButtonSide = 96;
constexpr float kEdge = 70;        // From the screen's edge to a button's centre.
constexpr float kColumnTop = 160;  // From the screen's top to a column's first button.
// Measured from centre to centre, so buttons of 96 have 26 between them. The second in a column
// lies 160 + 122 = 282 below the screen's top.
constexpr float kPitch = 122;

Object& AddLine(Object& canvas, std::string name, Vec2 corner, Vec2 start, Vec2 step) {
  Object& line = Kit::AddGroup(canvas, std::move(name), start).Anchored(corner);
  line.Add<Kit::LineUp>(step);
  return line;
}

Object& AddTopBar(Object& canvas) {
  Object& bar = Kit::AddGroup(canvas, "TopBar", {0, -48}, {0, 80}).Anchored(Anchor::kTop);
  // The width comes from this stretch, which is why the size above has 0 for x.
  bar.stretch.x = 1;
  return bar;
}

}  // namespace

// Each start offset and step points inwards from its corner, hence the changing signs. Members are
// initialised in the order of their declaration in the struct.
MapFrame::MapFrame(Scene& scene, ResSceneControler& map, WorldParticalHandler& effects)
    : scene(scene),
      map(map),
      effects(effects),
      topBar(AddTopBar(scene.canvas)),
      left(AddLine(scene.canvas, "LeftButtons", Anchor::kTopLeft, {kEdge, -kColumnTop}, {0, -kPitch})),
      right(AddLine(scene.canvas, "RightButtons", Anchor::kTopRight, {-kEdge, -kColumnTop}, {0, -kPitch})),
      bottomLeft(
          AddLine(scene.canvas, "BottomLeftButtons", Anchor::kBottomLeft, {kEdge, kEdge}, {kPitch, 0})),
      bottomRight(
          AddLine(scene.canvas, "BottomRightButtons", Anchor::kBottomRight, {-kEdge, kEdge}, {-kPitch, 0})) {}

Button& MapFrame::AddButton(Object& line, std::string name, Picture icon, std::string text,
                            std::function<void()> onClick, Kit::Tint tint) {
  return Kit::AddRoundButton(line, std::move(name),
                             {.icon = icon, .tint = tint, .side = kButtonSide, .text = std::move(text)},
                             std::move(onClick));
}

// The popup is hidden before build runs, so its components are added to an inactive object. build
// is called at once and not kept, so it may capture locals by reference.
Object& MapFrame::AddPopup(std::string name, const std::function<void(Object&)>& build) {
  Object& popup = scene.canvas.AddChild(std::move(name)).Hidden();
  build(popup);
  effects.popuptoCheck.emplace_back(popup);
  return popup;
}

}  // namespace zest
