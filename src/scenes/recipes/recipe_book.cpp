/*
 * Builds the recipe book's windows under one root object and stores their labels, images and
 * buttons in the components that run them. The windows are made once and start hidden, while the
 * list's rows are made on demand by a function that AddList leaves with the book. The photos in
 * the unlock and recipe windows are created empty. The system must be added to the root before the
 * three builders run, since they fill its fields and hang their windows on its object.
 */
#include "scenes/recipes/recipe_book.h"

#include "engine/scene/screen.h"
#include "progression/recipes/recipe_system.h"
#include "scenes/kit/kit.h"
#include "services/take_screenshot.h"

namespace zest {
namespace {

using Kit::Tint;

constexpr int kBookLayer = kCanvasLayer + 100;
constexpr float kRowPitch = 150;
constexpr Vec2 kPhotoSize{400, 250};

TextStyle FromTopLeft(TextStyle style) {
  style.verticalAlign = VerticalAlign::kTop;
  return Kit::Aligned(style, Align::kLeft);
}

RecipeBarConfig& AddRow(ScrollView& list, int index, const RecipeInfo& recipe) {
  // The thumbnail keeps the photo's proportions: 400 × 250 at 0.48 is 192 × 120.
  constexpr Vec2 kPhotoPlace{-342, 2}, kThumbnail = kPhotoSize * 0.48f;
  Object& row = Kit::AddListItem(list, fmt::format("Recipe{}", index + 1), index, kRowPitch);
  auto& bar = row.Add<RecipeBarConfig>();
  Kit::AddImage(row, "ui/card", {0, 0}, {904, kRowPitch - 6});
  Kit::AddImage(row, recipe.myImg, kPhotoPlace, kThumbnail);
  bar.titleTxt = Kit::AddLabel(row, "", {-22, 46}, {410, 38}, Kit::Aligned(Kit::Heading(29), Align::kLeft));
  bar.discpTxt = Kit::AddLabel(row, "Win keys in the levels to unlock this recipe.", {-22, 0}, {410, 58},
                               Kit::Aligned(Kit::Body(21, Kit::kSoftInk), Align::kLeft));
  bar.fillBarFg = Kit::AddBar(row, {-32, -44}, {390, 24});

  // Whatever marks a row as locked sits in this group, so switching it off uncovers the photo and
  // removes the key counter at once.
  Object& lock = Kit::AddGroup(row, "Lock");
  Kit::AddImage(lock, "RecipesImages/veil", kPhotoPlace, kThumbnail);
  Kit::AddIcon(lock, "icons/lock", kPhotoPlace, 64);
  Kit::AddCounter(lock, "KeysNeeded", "icons/key", {330, 2}, 160).SetNumber(recipe.keysNeeded);
  bar.lockBtn = lock;

  bar.viewRecpBtn = Kit::AddButton(row, "ViewBtn", {.text = "View", .at = {266, 2}, .size = {150, 80}});
  bar.ShareBtn = Kit::AddRoundButton(row, "ShareBtn", {.icon = "icons/share", .at = {392, 2}, .side = 80});
  // The key counter takes the place of these two buttons, so a new row shows the lock and hides
  // them.
  bar.viewRecpBtn->object().Hidden();
  bar.ShareBtn->object().Hidden();
  return bar;
}

void AddList(RecipeSystem& book) {
  book.recipeList = book.object().AddChild("RecipeList").Hidden().Add<Popup>(RecipePopupConfig::kClosing);
  Object& window = Kit::AddPopup(
      *book.recipeList,
      {.title = "Recipe Book", .size = {1020, 650}, .onClose = Call(book, &RecipeSystem::CloseRecipeList)});
  ScrollView& list = Kit::AddList(window, {0, -20}, {934, 526}, Kit::Direction::kDown, 0, kRowPitch);
  // The function keeps a reference to the list, so it may be called only while the window exists.
  book.recpBarPref = [&list](int index, const RecipeInfo& recipe) -> RecipeBarConfig& {
    return AddRow(list, index, recipe);
  };
}

void AddUnlockPopup(RecipeSystem& book) {
  const Popup::Closing closing{"CloseRecipeUnlock", 1.9f};
  book.recipeUnlockPopup = book.object().AddChild("RecipeUnlockPopup").Hidden().Add<Popup>(closing);
  Object& window =
      Kit::AddPopup(*book.recipeUnlockPopup, {.title = "New Recipe!",
                                              .size = {680, 520},
                                              .onClose = Call(book, &RecipeSystem::CloseRecipeUnlock),
                                              .ribbon = "ui/ribbon-green"});
  book.unlockedImg = Kit::AddGroup(window, "Photo", {0, 42}, kPhotoSize).Add<Image>();
  Kit::Sway(book.unlockedImg->object(), 2, 3);
  Kit::AddSparkles(window, {0, 42}, kPhotoSize + 60.0f);
  book.unlockedTitleTxt = Kit::AddLabel(window, "", {0, -136}, {540, 52}, Kit::Heading(36));
  book.viewUnlockedRecipe =
      Kit::AddButton(window, "ViewBtn",
                     {.text = "View", .icon = "icons/book", .at = Kit::Footer(window), .size = {270, 92}});
  Kit::AddConfetti(window, {0, 200});
}

/// A heading with a text of that size under it; `topLeft` is the heading's corner.
Label& AddSection(Object& window, const std::string& heading, Vec2 topLeft, Vec2 size, float letters) {
  constexpr float kHeadingHeight = 38;
  // The group's origin is the middle of the heading's top edge. For "Ingredients", -566 + 430 / 2
  // puts it at -351, the heading's centre lies 19 below, and the text's 38 + 120 = 158 below, so
  // that the text starts right under the heading.
  Object& section = Kit::AddGroup(window, heading, topLeft + Vec2(size.x / 2, 0));
  Kit::AddLabel(section, heading, {0, -kHeadingHeight / 2}, {size.x, kHeadingHeight},
                FromTopLeft(Kit::Heading(27, Kit::kTomato)));
  return Kit::AddLabel(section, "", {0, -kHeadingHeight - size.y / 2}, size, FromTopLeft(Kit::Body(letters)));
}

void AddRecipePopup(RecipeSystem& book) {
  auto& popup = book.object().AddChild("RecipePopup").Hidden().Add<RecipePopupConfig>();
  Object& window = Kit::AddPopup(popup, {.title = "The longest name of a dish",  // Sizes the ribbon.
                                         .size = {1240, 650},
                                         .onClose = Call(popup, &RecipePopupConfig::CloseRecipePopup)});
  // Handed over so that a dish's name can replace the placeholder in a ribbon that already has its
  // size.
  popup.titleTxt = Kit::Title(window);
  popup.recpImg = Kit::AddGroup(window, "Photo", {-366, 128}, kPhotoSize).Add<Image>();
  popup.ingrediantsTxt = AddSection(window, "Ingredients", {-566, -4}, {430, 240}, 22);
  // Added before the method's text, which is drawn on top of it.
  Kit::AddImage(window, "ui/inset", {226, -4}, {700, 510});
  popup.methodTxt = AddSection(window, "Method", {-96, 234}, {648, 420}, 26);
  Kit::AddButton(window, "ShareBtn",
                 {"Share", "icons/share", Tint::kBlue, Kit::Footer(window, 226), {240, 80}},
                 Call(popup, &RecipePopupConfig::ShareBtnPressed));
  book.recipePopup = popup;
}

void BuildFlash(Object& root) { root.FillParent(2).Add<Shade>(Color::Hex(0xffffff, 0.85f)); }

}  // namespace

void BuildRecipeBook(Object& root) {
  auto& book = root.Add<RecipeSystem>();
  Canvas::AddToScreen(root, kBookLayer);
  // BuildFlash is passed as a function, so the white shade is not part of the canvas until the
  // template is used.
  root.Add<TakeScreenshot>().blink = {"Blink", BuildFlash};
  AddList(book);
  AddUnlockPopup(book);
  AddRecipePopup(book);
}

}  // namespace zest
