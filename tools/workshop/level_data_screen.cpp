// The level designer's screen: the form on the left, the generator's figures on the right.
#include "data/game_data.h"
#include "progression/map/res_scene_controler.h"
#include "scenes/kit/kit.h"
#include "workshop/test_data_generator.h"
#include "workshop/workshop.h"

namespace zest {
namespace {

using Generator = TestDataGenerator;

// The order is that of the dish kinds, which index the generator's arrays as well. Moving a name
// would put a caption over another kind's figures.
constexpr std::array kKindNames{"Main", "Starter", "Drink", "Side"};
constexpr float kBoxHeight = 56;
constexpr TextStyle kCaption = Kit::Heading(17, Kit::kSoftInk);

Object& AddBoard(Object& canvas, std::string title, float x, float width, Picture ribbon) {
  Object& board = Kit::AddImage(canvas, "ui/panel", {x, -4}, {width, 700}).object();
  // The name is set from a copy first, because the ribbon takes the title by move.
  board.SetName(title);
  Kit::AddRibbon(board, std::move(title), {0, 330}, 370, ribbon);
  return board;
}

Object& AddBox(Object& board, std::string name, Picture picture, Vec2 at, Vec2 size) {
  Object& box = Kit::AddImage(board, picture, at, size).object();
  box.SetName(std::move(name));
  return box;
}

void AddDropdown(Object& form, std::string name, Vec2 at, float width, std::vector<std::string> options,
                 Generator& screen, void (Generator::*handler)(const Dropdown&)) {
  Object& box = AddBox(form, std::move(name), "ui/card-gold", at, {width, kBoxHeight});
  auto& dropdown = box.Add<Dropdown>();
  dropdown.options = std::move(options);
  dropdown.rowPicture = "ui/card";
  // The caption is narrowed and shifted left to leave room for the arrow. In a box 384 wide it
  // ends at 150 from the middle, and the arrow begins at 153.
  dropdown.caption = Kit::AddLabel(box, "", {-14, 2}, {width - 56, 36}, Kit::Heading(22));
  // The handler gets the dropdown itself and reads the value from it, so the index that is passed
  // is ignored. Screen and dropdown are held by reference and must live as long as the callback.
  dropdown.onChanged = [&screen, &dropdown, handler](int) { (screen.*handler)(dropdown); };
  Kit::AddIcon(box, "ui/arrow", {width / 2 - 26, 2}, 26);
}

// The handler's type is left open because the generator's methods differ in what they return:
// ReadUpgrade gives an optional number, the others nothing. The callback drops the result, so for
// an upgrade only the message that ReadUpgrade shows matters at this point.
template <class Handler>
InputField& AddField(Object& form, std::string name, Vec2 at, float width, Generator& screen,
                     Handler handler) {
  Object& box = AddBox(form, std::move(name), "ui/card", at, {width, kBoxHeight});
  auto& field = box.Add<InputField>();
  field.label = Kit::AddLabel(box, "", {0, 2}, {width - 16, 38}, Kit::Heading(26));
  field.onEndEdit = [&screen, &field, handler](const std::string&) { (screen.*handler)(field); };
  return field;
}

void AddChoices(Object& form, Generator& screen) {
  // Each dropdown starts with its own heading as entry 0, so real choices count from 1. The
  // restaurants must stand in unlock order, since SelectRestaurant looks up entry 1 as the first
  // of restaurantUnlockOrder, entry 2 as the second and so on.
  std::vector<std::string> restaurants{"Restaurant"};
  for (const int restaurant : GameData::restaurantUnlockOrder)
    restaurants.emplace_back(ResSceneControler::resSceneNames.at(restaurant));
  AddDropdown(form, "RestaurantChoice", {0, 252}, 384, restaurants, screen, &Generator::SelectRestaurant);
  // SelectDifficultyMode turns the entry's number straight into a SelectionMode and a mode letter,
  // so these names cannot be reordered alone. The same holds for the targets below, where dishes
  // are entry 2 and likes entry 3.
  AddDropdown(form, "ModeChoice", {-98, 192}, 188, {"Mode", "Easy", "Medium", "Hard"}, screen,
              &Generator::SelectDifficultyMode);
  AddDropdown(form, "TargetChoice", {98, 192}, 188, {"Target", "Coins", "Dishes", "Likes"}, screen,
              &Generator::SelectMainTarget);

  Kit::AddLabel(form, "Level", {-98, 148}, {188, 24}, kCaption);
  // The generator keeps the field as well as its handler, because it reads the level again when
  // the restaurant changes and when the button is pressed.
  screen.levelNumberField =
      AddField(form, "LevelField", {-98, 108}, 188, screen, &Generator::SelectCurrentLevel);
  Kit::AddLabel(form, "Coin target", {98, 148}, {188, 24}, kCaption);
  screen.coinNeededField = AddField(form, "CoinsField", {98, 108}, 188, screen, &Generator::GetCoinsNeeded);
}

void AddUpgrades(Object& form, Generator& screen) {
  Kit::AddLabel(form, "Kitchen\nupgrade", {-152, 16}, {80, 50}, kCaption);
  Kit::AddLabel(form, "Price\nupgrade", {-152, -44}, {80, 50}, kCaption);
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    const float x = 44 + Kit::InRow(kind, kDishKindCount, 75);
    // The row's word and the kind make the object's name, such as KitchenMain or PriceSide. The
    // field starts at 0, so a designer who leaves it alone gets no upgrade.
    const auto addField = [&](std::string row, float y) {
      InputField& field = AddField(form, row + kKindNames[kind], {x, y}, 70, screen, &Generator::ReadUpgrade);
      field.text = "0";
      return Ref(field);
    };
    Kit::AddLabel(form, kKindNames[kind], {x, 57}, {72, 24}, kCaption);
    screen.kitchenUpgrades[kind] = addField("Kitchen", 16);
    screen.productUpgrades[kind] = addField("Price", -44);
  }
}

void AddUnlocks(Object& form, Generator& screen) {
  Object& inset = AddBox(form, "Unlocks", "ui/inset", {0, -146}, {384, 124});
  // The table holds the addresses of the generator's references, so that the loop can fill them in
  // as it creates the lamps. Main dish and drink have no lamp. The lamps cannot be clicked:
  // SelectCurrentLevel sets them from the level, and it needs them all to exist by then.
  const std::array<std::pair<const char*, Ref<Toggle>*>, 5> lamps{{
      {"Starter", &screen.dishesUnlock[kStarter]},
      {"Side\norder", &screen.dishesUnlock[kSideOrder]},
      {"Main\ntopping 1", &screen.toppingUnlocked[kMainTopping1]},
      {"Main\ntopping 2", &screen.toppingUnlocked[kMainTopping2]},
      {"Starter\ntopping", &screen.toppingUnlocked[kStarterTopping]},
  }};
  for (int index = 0; const auto& [caption, toggle] : lamps) {
    Object& lamp = Kit::AddGroup(inset, "Lamp", {Kit::InRow(index++, lamps.size(), 72), 22});
    Kit::AddLabel(lamp, caption, {0, -48}, {68, 44}, Kit::Heading(14));
    *toggle = lamp.Add<Toggle>();
    (*toggle)->interactable = false;
    (*toggle)->restingOpacity = 1;
    (*toggle)->onLook = Kit::AddIcon(lamp, "icons/tick", {0, 0}, 44).object();
    (*toggle)->offLook = Kit::AddIcon(lamp, "icons/lock", {0, 0}, 44).object();
  }
}

// A dash stands in the label until the generator has a figure for it. The object is renamed, so
// that each value can be told apart by name.
Label& AddValue(Object& parent, std::string name, Vec2 at, Vec2 size, TextStyle style) {
  Label& value = Kit::AddLabel(parent, "-", at, size, style);
  value.object().SetName(std::move(name));
  return value;
}

void AddProductTable(Object& board, Generator& screen) {
  Object& table = AddBox(board, "Products", "ui/inset", {-138, 208}, {490, 146});
  // Pointers to the generator's arrays, as copies would leave its own labels unset.
  const std::array rows{std::pair("Price", &screen.itemProductPrice),
                        std::pair("Seconds each", &screen.cookingTimeTxt),
                        std::pair("Seconds in all", &screen.prepTimeTxt)};
  // Headings and values share this, so that a column stays in line when its spacing changes.
  const auto columnX = [](int kind) { return 70 + Kit::InRow(kind, kDishKindCount, 80); };
  for (int kind = 0; kind < kDishKindCount; ++kind)
    Kit::AddLabel(table, kKindNames[kind], {columnX(kind), 48}, {76, 24}, kCaption);
  // Rows go down from 18 in steps of 31, to -13 and -44. Each cell is named after its row and
  // kind, for example "Price Main".
  for (float y = 18; const auto& [caption, values] : rows) {
    Kit::AddLabel(table, caption, {-156, y}, {140, 24}, Kit::Aligned(kCaption, Align::kLeft));
    for (int kind = 0; kind < kDishKindCount; ++kind) {
      (*values)[kind] = AddValue(table, fmt::format("{} {}", caption, kKindNames[kind]), {columnX(kind), y},
                                 {76, 30}, Kit::Heading(22));
    }
    y -= 31;
  }
}

void AddStars(Object& board, Generator& screen) {
  Object& inset = AddBox(board, "Stars", "ui/inset", {249, 208}, {268, 146});
  for (int stars = 1; stars <= std::ssize(screen.StarsAmountTxt); ++stars) {
    // The minus puts the row for one star on top, as y grows upwards. Row n shows n stars and
    // belongs to entry n - 1 of the generator's amounts.
    const float y = -Kit::InRow(stars - 1, screen.StarsAmountTxt.size(), 41);
    for (int star = 0; star < stars; ++star)
      Kit::AddIcon(inset, "icons/star", {-50 + Kit::InRow(star, stars, 38), y}, 38);
    screen.StarsAmountTxt[stars - 1] =
        AddValue(inset, fmt::format("Stars {}", stars), {66, y}, {96, 36}, Kit::Heading(27));
  }
}

void AddFigures(Object& board, Generator& screen) {
  constexpr int kColumns = 4;
  const struct {
    const char* caption;
    Picture icon;
    // A reference, so that assigning to it in the loop below sets the generator's own label.
    Ref<Label>& value;
  } figures[] = {
      {"Customer delay", "icons/clock", screen.customerDelaytxt},
      {"Arrival seconds", "icons/clock", screen.servingDelay},
      {"Cooking seconds", "icons/clock", screen.timeWithoutDelayTxt},
      {"Total seconds", "icons/clock", screen.totalTimeToCook},
      {"Customers", "icons/customer", screen.customerCountTxt},
      {"Dish count", "icons/dish", screen.dishAmountTxt},
      {"Like count", "icons/like", screen.likeAmountTxt},
      {"Stars for the key", "icons/key", screen.keyStarNumberTxt},
      {"Without tips", "icons/coin", screen.obtainableCoinsTxt},
      {"Tips", "icons/coin", screen.tipAmountTxt},
      {"With tips", "icons/coins", screen.totalCoinsTxt},
  };
  for (int index = 0; const auto& figure : figures) {
    // The row must be taken before the next line raises the index. Dish count, at index 5, lands
    // in row 1 and column 1 with a y of 94 - 70 = 24. The eleven figures fill three rows, and the
    // cards are 68 high, which leaves a gap of 2 between rows.
    const int row = index / kColumns;
    const Vec2 at(Kit::InRow(index++ % kColumns, kColumns, 193), 94 - 70 * row);
    Object& card = AddBox(board, "Figure", "ui/card", at, {188, 68});
    Kit::AddIcon(card, figure.icon, {-64, 2}, 40);
    Kit::AddLabel(card, figure.caption, {21, 16}, {126, 20}, Kit::Heading(14, Kit::kSoftInk));
    figure.value = AddValue(card, figure.caption, {21, -7}, {126, 30}, Kit::Heading(23));
  }
}

Label& AddOrderList(Object& board, const char* caption, float y) {
  Object& inset = AddBox(board, "List", "ui/inset", {0, y}, {766, 108});
  Kit::AddLabel(inset, caption, {-334, 0}, {76, 24}, kCaption);
  return AddValue(inset, caption, {38, 0}, {660, 90}, Kit::Aligned(Kit::Body(18), Align::kLeft));
}

}  // namespace

void BuildLevelDataScreen(Scene& scene) {
  // The generator comes first because the functions below store their labels and fields in it. Its
  // OnCreate uses getDataBtn, so that may run only once the whole form has been built.
  auto& screen = scene.root.AddChild("TestDataGenerator").Add<Generator>();
  scene.canvas.AddChild("Backdrop").FillParent().Add<Image>("menu/backdrop", Image::Fit::kCover);

  // The boards are placed by their middles: this one spans -658 to -194 and the figures -190 to
  // 658, so widening either makes them overlap.
  Object& form = AddBoard(scene.canvas, "Level Data", -426, 464, "ui/ribbon");
  AddChoices(form, screen);
  AddUpgrades(form, screen);
  AddUnlocks(form, screen);
  screen.messageTxt = Kit::AddLabel(form, "", {0, -243}, {380, 58}, Kit::Body(21, Kit::kTomato));
  screen.getDataBtn = Kit::AddButton(form, "GetDataBtn", {.text = "Generate", .at = {0, -320}});

  Object& figures = AddBoard(scene.canvas, "Figures", 234, 848, "ui/ribbon-blue");
  AddProductTable(figures, screen);
  AddStars(figures, screen);
  AddFigures(figures, screen);
  screen.orderTxtField = AddOrderList(figures, "Items", -140);
  screen.customersOrdersTxt = AddOrderList(figures, "Orders", -254);
}

}  // namespace zest
