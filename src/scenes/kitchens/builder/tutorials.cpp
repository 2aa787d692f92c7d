// Builds a restaurant's tutorial: its message, its pointer, and what that points at.
#include "level/level_controller.h"
#include "level/tutorial/dish_tutorial.h"
#include "level/tutorial/first_restaurant_tutorial.h"
#include "level/tutorial/pizza_tutorial.h"
#include "scenes/kit/coaching.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchens/builder/kitchen_builder.h"
#include "stations/main/assembly.h"
#include "stations/main/pizza/pizza_dishes.h"

namespace zest {
namespace {

constexpr float kBoardWidth = 480;
constexpr Color kDark = Kit::kDim.WithAlpha(0.5f);

// Finds a widget by its name and dereferences it with no fallback, so the widget must already
// stand below the canvas, under exactly that name, when the tutorial is built.
Object& Widget(const KitchenBuilder& kitchen, std::string_view name) {
  return *Ref(kitchen.scene.canvas.FindBelow(name));
}

/// A soft-edged opening, and four sheets of dark that reach from its sides to beyond any screen.
Object& AddLight(Object& pointer) {
  // Each sheet is this deep and has its centre half of it, 1000, out from the opening's side,
  // which puts its near edge right on that side.
  constexpr float kReach = 2000;
  Object& light = pointer.AddChild("Light");
  light.AddChild("Edge").FillParent().Add<Image>("tutorial/opening").color = kDark;
  for (const Vec2 side : {Anchor::kLeft, Anchor::kRight, Anchor::kTop, Anchor::kBottom}) {
    Object& sheet = light.AddChild("Dark").Anchored(side).At(side * kReach / 2.0f);
    // The sheets above and below are 4000 wide and so cover the corners too. Those at the left and
    // right have no height of their own and stretch to the opening's. The sheets therefore meet
    // without overlapping; as they are translucent, an overlap would show as a darker patch.
    sheet.size = side.x == 0 ? Vec2(2 * kReach, kReach) : Vec2(kReach, 0);
    sheet.stretch.y = std::abs(side.x);
    sheet.Add<Shade>(kDark);
  }
  return light;
}

// Builds the pointer hidden and leaves its parts in `stage`. The dark comes first, so that the
// frame, arrow and hand added after it are drawn on top.
Object& AddPointer(TutorialStage& stage, const std::function<void()>& answer) {
  Object& pointer = stage.object().AddChild("TutBlack").Hidden();
  stage.light = AddLight(pointer);
  stage.frame = pointer.AddChild("TutChalk");
  // The frame is itself the button, so a tap on the framed subject runs `answer`, which AddStage
  // binds to OnSubjectTapped.
  stage.frame->Add<Button>(answer).restingOpacity = 1;
  Kit::AddFocusFrame(*stage.frame);
  stage.arrow = pointer.AddChild("CustomerPointer");
  Kit::Bob(Kit::AddImage(*stage.arrow, "ui/arrow").object().Scaled(0.75f), 6, 0.9f);
  stage.hand = pointer.AddChild("TutorialHand");
  Kit::AddHand(*stage.hand);
  return pointer;
}

Object& AddMessage(TutorialStage& stage, const std::function<void()>& answer, std::function<void()> onChef) {
  Object& message = Kit::PopIn(stage.object().AddChild("TutMain").Hidden());
  stage.message = message;
  stage.board = Kit::AddChalkboard(message, {kBoardWidth, 0});

  TextStyle chalk = Kit::Aligned(Kit::Body(26, kWhite), Align::kLeft);
  chalk.verticalAlign = VerticalAlign::kTop;
  // The text is 480 - 92 = 388 wide; as it is derived from the board's width, the two change
  // together.
  stage.label = Kit::AddLabel(*stage.board, "", {16, 7}, {kBoardWidth - 92, 0}, chalk);
  stage.label->object().SetName("TutTxt");
  stage.chef = Kit::AddChefPortrait(message, {-kBoardWidth / 2 - 32, 3}, 140, std::move(onChef));

  const Kit::ButtonLook look{.text = "OK", .at = {-104, 0}, .size = {160, 74}};
  stage.okImg = Kit::AddButton(*stage.board, "TutorialOk", look, answer).object();
  // Anchored here, the button's place counts from the board's bottom right corner: its centre is
  // 104 to the left, so with half its width of 80 it ends 24 short of the edge, and it straddles
  // the bottom.
  Kit::Pulse(stage.okImg->Anchored(Anchor::kBottomRight));
  return message;
}

/// Over the level's own widgets and below its popups.
void AddStage(const KitchenBuilder& kitchen, LevelTutorial& tutorial, std::function<void()> onChef = {}) {
  Object& layer = tutorial.object().FillParent();
  // Taking the black screen's own index moves that screen, and whatever follows it, one place up,
  // so they still cover the tutorial.
  layer.SetSiblingIndex(kitchen.controller.blackScreen->SiblingIndex());
  auto& stage = layer.Add<TutorialStage>();
  for (const char* name : {"Clock", "CustomersLeft", "Goal", "TargetPanel"}) {
    stage.keepClear.emplace_back(Widget(kitchen, name));
  }
  tutorial.stage = stage;
  // The pointer is added before the message, so that its dark lies beneath the chalkboard.
  tutorial.TutBlack = AddPointer(stage, Call(tutorial, &LevelTutorial::OnSubjectTapped));
  tutorial.TutMain = AddMessage(stage, Call(tutorial, &LevelTutorial::onChalkButton), std::move(onChef));
}

/// A course's bins in the order in which its dish needs them, its first cookware and its first plate.
auto StationsOf(KitchenBuilder& kitchen, Course course) {
  // `at(0)` throws for a course without cookware or plates, so this suits only kitchens that serve
  // both courses.
  const CourseStations& stations = kitchen.Of(course);
  // The tuple holds copies, so the swap below leaves the kitchen's own stations as they are.
  auto all = std::tuple(stations.partBin, stations.rawBin, stations.cookware.at(0), stations.plates.at(0));
  // The part bin comes first unless the dish starts from cooked food; then the raw bin does. The
  // pizza restaurant is ruled out before AssemblyOf is asked about it.
  if (kitchen.restaurant != Pizza::kRestaurant &&
      AssemblyOf(kitchen.restaurant, course) == Assembly::kCookedFirst) {
    std::swap(std::get<0>(all), std::get<1>(all));
  }
  return all;
}

void BuildDishTutorial(KitchenBuilder& kitchen, Object& layer) {
  DishTutorial& it = kitchen.Add<DishTutorial>(layer);
  std::tie(it.main1, it.main2, it.mBurner, it.mPlate) = StationsOf(kitchen, Course::kMain);
  std::tie(it.apatizer1, it.apatizer2, it.aBurner, it.aPlate) = StationsOf(kitchen, Course::kStarter);
  it.sideDish = kitchen.sideMachine;
  it.CustomerPos = kitchen.controller.seatPositions;
  AddStage(kitchen, it);
}

void BuildPizzaTutorial(KitchenBuilder& kitchen, Object& layer) {
  auto& it = layer.Add<TutorialRes03>();
  std::tie(it.main1, it.main2, it.mBurner, it.mPlate) = StationsOf(kitchen, Course::kMain);
  std::tie(it.appatizer1, it.appatizer2, it.aBurner, it.aPlate) = StationsOf(kitchen, Course::kStarter);
  // Dressings are picked by position: 0, 1 and 2 are the three places in PizzaKitchen's layout,
  // with `dressingID` 1, 2 and 3. Reordering that list would make the tutorial point at the wrong
  // ones.
  it.md1 = kitchen.dressings.at(0);
  it.md2 = kitchen.dressings.at(1);
  it.ad1 = kitchen.dressings.at(2);
  AddStage(kitchen, it);
}

// Needs at least four pieces of cookware and four dressings, or `at` throws while the scene is
// being built.
void BuildFirstTutorial(KitchenBuilder& kitchen, Object& layer) {
  auto& it = layer.Add<TutorialRes06>();
  const auto firstFour = [](const std::vector<Ref<Object>>& row) {
    return std::tuple(row.at(0), row.at(1), row.at(2), row.at(3));
  };
  std::tie(it.oven1, it.oven2, it.oven3, it.oven4) = firstFour(kitchen.main.cookware);
  std::tie(it.hamfill, it.cheez, it.chickenFill, it.salad) = firstFour(kitchen.dressings);
  it.buns = kitchen.main.rawBin;
  it.plate1 = kitchen.main.plates.at(0);
  it.drink1 = kitchen.glasses.at(0);
  it.sideMachine = kitchen.sideMachine;
  it.goalObj = Widget(kitchen, "Goal");
  it.pauseObj = kitchen.controller.pauseBtn;
  it.boostersObj = Widget(kitchen, "BoosterCorner");
  it.candiesObj = Widget(kitchen, "sB1");
  it.cupcakeObj = Widget(kitchen, "sB2");
  // These lists copy the references set above, so they have to be filled after them.
  it.ObjectToDisable = {it.hamfill, it.cheez, it.chickenFill, it.salad, it.buns};
  it.AllButtons = {it.candiesObj, it.cupcakeObj};
  // Only this tutorial gives the chef's portrait something to do when tapped.
  AddStage(kitchen, it, Call(it, &TutorialRes06::DisableGameWinMsg));
}

}  // namespace

// Call this once the stations, the level's widgets and its black screen exist, since the tutorials
// take references to them straight away.
void BuildTutorial(KitchenBuilder& kitchen) {
  Object& layer = kitchen.scene.canvas.AddChild("Tutorial");
  switch (kitchen.restaurant) {
    case kOneDishRestaurant: return BuildFirstTutorial(kitchen, layer);
    case Pizza::kRestaurant: return BuildPizzaTutorial(kitchen, layer);
    default: return BuildDishTutorial(kitchen, layer);
  }
}

}  // namespace zest
