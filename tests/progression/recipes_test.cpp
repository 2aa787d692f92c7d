/*
 * Tests how keys unlock recipes, how the recipe book shows them and how one is shared as a
 * picture. Every third key brings a recipe, and the tests set the key count directly to reach the
 * marks. WinWith shows the announcement after a level and OpenBook the list, each on a freshly
 * opened map. Sharing goes through a picture file in the data folder, which the tests read back or
 * block.
 */
#include <filesystem>

#include "data/files.h"
#include "engine/io/application.h"
#include "progression/map_test.h"
#include "progression/recipes/recipe_system.h"

namespace zest {
namespace {

class Recipes : public MapTest {
 protected:
  void WinWith(int keys) {
    OpenMap();
    // The count is changed after the map has opened and before the popup is made, so the popup is
    // the first to meet the new number.
    SetInt("Keys", keys);
    OpenTemplate("GameWinPopup");
  }
  void OpenBook() {
    OpenMap();
    Tap("RecipesBtn");
    Wait(0.5s);
  }
  static float Filling(std::string_view row) {
    return Shown(row).Get<RecipeBarConfig>()->fillBarFg->FillAmount();
  }
  std::filesystem::path SharedFile() const { return DataFolder() / "ShareImg.png"; }
};

TEST_F(Recipes, TheThirdKeyUnlocksTheFirstWhichCanBeRead) {
  SaveProgress(2);
  WinWith(2);
  // The unlock popup would come after about two seconds, so three are waited before its absence
  // means anything.
  Wait(3s);
  EXPECT_TRUE(Shows("Collect 2/3 Keys to Unlock New Recipe."));
  EXPECT_FALSE(Sees("RecipeUnlockPopup"));

  WinWith(3);
  EXPECT_TRUE(Shows("Congrats! New Recipe Unlocked."));
  EXPECT_NEAR(Until("RecipeUnlockPopup", 3s), 2, 0.1);
  EXPECT_TRUE(Flag("RecipeAwailableToView"));
  Wait(0.5s);
  Tap("View");
  EXPECT_EQ(TextOf("RecipePopup"), "Crispy Nuggets");
  EXPECT_TRUE(Shows("• 2 chicken breasts (400 g)\n• 50 g plain flour"));
  EXPECT_TRUE(Shows("• Heat the oven"));
  // The recipe was opened from the unlock popup and lies above it, so the windows close in this
  // order.
  for (const char* window : {"RecipePopup", "RecipeUnlockPopup"}) {
    Wait(0.5s);
    Tap("CloseBtn");
    UntilGone(window, 2s);
  }

  // With the same three keys nothing new is unlocked, and the line already counts towards the next
  // recipe, from zero.
  WinWith(3);
  EXPECT_TRUE(Shows("Collect 0/3 Keys")) << "a replay announced it again";
  OpenBook();
  EXPECT_FALSE(Flag("RecipeAwailableToView"));
}

TEST_F(Recipes, AKeyCountThatJumpsPastTheMarkStillUnlocksAndTheLastEndsTheLine) {
  SaveProgress(2);
  WinWith(kLevelCount);
  Until("RecipeUnlockPopup", 3s);
  // The first win jumped over all the marks at once. With nothing left to unlock, the second must
  // show neither the popup nor the line about the next recipe.
  WinWith(kLevelCount);
  EXPECT_FALSE(Sees("RecipeUnlockPopup")) << "it outlived its scene";
  EXPECT_FALSE(Sees("RecipeTag"));
  Wait(3s);
  EXPECT_FALSE(Sees("RecipeUnlockPopup"));
}

TEST_F(Recipes, TheListFollowsTheKeysHoweverTheyWereGained) {
  SaveProgress(4);
  OpenBook();
  EXPECT_TRUE(CanTap("Recipe1/ViewBtn"));
  EXPECT_FALSE(CanTap("Recipe2/ViewBtn"));
  // Of four keys, three went to the first recipe and one counts here. With eight, six are used up
  // and the third recipe stands at two of three.
  EXPECT_FLOAT_EQ(Filling("Recipe2"), 1 / 3.0f);
  EXPECT_EQ(Filling("Recipe3"), 0);

  SetInt("Keys", 8);
  OpenBook();
  EXPECT_FLOAT_EQ(Filling("Recipe3"), 2 / 3.0f);
  Tap("Recipe2/ViewBtn");
  EXPECT_EQ(TextOf("RecipePopup"), "Strawberry Slush");
}

TEST_F(Recipes, SharingHandsOverAPictureOfTheOpenRecipeEvenWhileTheGameStandsStill) {
  SaveProgress(3);
  OpenBook();
  // With the scale at zero, the blink and the saving have to run on time that does not stop with
  // the game.
  Time::SetScale(0);
  Tap("Recipe1/ShareBtn");
  Until("Blink(copy)", 1s);
  // The blink comes first, and nothing may be handed over until the picture has been saved.
  EXPECT_TRUE(driver.device().sharedFiles.empty());
  Wait(1.1s);
  EXPECT_THAT(driver.device().sharedFiles, testing::ElementsAre(SharedFile()));

  const auto picture = Application::Pictures().Decode(ReadFile(SharedFile(), 1 << 24).value_or(""), 4096);
  ASSERT_TRUE(picture);
  const Bitmap screen = Application::CaptureScreen();
  ASSERT_EQ(picture.value().pixels.size(), screen.pixels.size());
  // The map moves on behind the recipe, so only the middle is compared.
  const auto middle = [](const Bitmap& bitmap) {
    // Four values make up a pixel: the index is the middle row times the width, plus half a row,
    // times four. The 2000 values on either side are 500 pixels each way along the rows.
    const auto centre = bitmap.pixels.begin() + (bitmap.height / 2 * bitmap.width + bitmap.width / 2) * 4;
    return std::vector(centre - 2000, centre + 2000);
  };
  EXPECT_TRUE(middle(picture.value()) == middle(screen));
}

TEST_F(Recipes, APictureThatCannotBeSavedIsNotShared) {
  SaveProgress(3);
  OpenBook();
  Tap("Recipe1/ViewBtn");
  Wait(0.5s);
  // A directory under the picture's name makes writing the file fail. Once it is removed, the same
  // button must work again.
  std::filesystem::create_directory(SharedFile());
  Tap("Share");
  Wait(2s);
  EXPECT_TRUE(driver.device().sharedFiles.empty());

  std::filesystem::remove(SharedFile());
  Tap("Share");
  Wait(2s);
  EXPECT_EQ(driver.device().sharedFiles.size(), 1u);
}

TEST_F(Recipes, EachHasAPictureAndFitsItsPageInLettersOfFullSize) {
  OpenMap();
  RecipeSystem& book = *RecipeSystem::instance;
  EXPECT_GE(book.recpInfo.size(), 20u);
  for (const RecipeInfo& recipe : book.recpInfo) {
    EXPECT_TRUE(recipe.myImg) << recipe.name;
    book.OpenRecipePopup(recipe);
    for (const Ref<Label> text : {book.recipePopup->ingrediantsTxt, book.recipePopup->methodTxt}) {
      // The text's own height at full size must not exceed its box, or a long recipe would run out
      // of the page.
      EXPECT_LE(text->PreferredHeight(), text->object().size.y) << recipe.name;
    }
    // The one popup is used for each recipe in turn, so it is hidden before the next is opened.
    book.recipePopup->object().SetActive(false);
  }
}

}  // namespace
}  // namespace zest
