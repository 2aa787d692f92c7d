/*
 * Draws small scenes on white paper and reads colours back from captured frames, so each expected
 * value follows from blending over white. Painting lays the paper, its Add puts one thing in the
 * middle, and PixelAt and Inked examine the shot. The later tests measure text without drawing it,
 * and the Pictures tests decode files with no game running.
 */
#include <thread>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/io/application.h"
#include "engine/scene/screen.h"
#include "platform/drawing/picture_decoder.h"
#include "support/game_test.h"

namespace zest {
namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb kRedRgb{255, 0, 0}, kGreenRgb{0, 255, 0};
// A thing added without a position is drawn around this point of the capture.
constexpr Vec2 kMiddle{667, 375};

// Rows follow each other without gaps: in a bitmap 10 wide, (3, 2) is pixel 2 * 10 + 3 = 23, which
// starts at byte 92. Alpha is left out, and at() throws beyond the last pixel.
Rgb PixelAt(const Bitmap& bitmap, Vec2 point) {
  const std::uint8_t* pixel = &bitmap.pixels.at(
      (static_cast<int>(point.y) * bitmap.width + static_cast<int>(point.x)) * kBytesPerPixel);
  return {pixel[0], pixel[1], pixel[2]};
}

/// The box around all that is not white; empty if everything is.
Rect Inked(const Bitmap& bitmap) {
  // Starts inside out, so the first inked pixel sets both corners, and with none low stays beyond
  // high.
  Rect inked{Vec2(bitmap.width, bitmap.height), Vec2(0)};
  // Seen as text, the bytes can be searched for the next one that is not 0xff. Alpha bytes are
  // searched too, so the capture has to be opaque.
  const std::string_view bytes(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size());
  for (auto at = bytes.find_first_not_of('\xff'); at != bytes.npos;
       at = bytes.find_first_not_of('\xff', at + 1)) {
    // With a width of 10, byte 93 belongs to pixel 23, which is x 3 and y 2.
    const Vec2 point(at / kBytesPerPixel % bitmap.width, at / kBytesPerPixel / bitmap.width);
    inked = {glm::min(inked.low, point), glm::max(inked.high, point + 1.0f)};
  }
  return inked;
}

class Painting : public GameTest {
 protected:
  void SetUp() override {
    Launch([](Scene& scene) { scene.canvas.AddChild("Paper").FillParent().Add<Shade>(kWhite); });
  }

  static Object& Add(Vec2 size) { return Scenes::CurrentCanvas().AddChild("Thing").Sized(size); }
};

TEST_F(Painting, ClearPixelsLeaveNoDarkFringe) {
  // Were colours mixed without regard to alpha, the invisible black would show as grey between the
  // two pixels and along the slanted edges.
  const Bitmap whiteBesideClearBlack{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}};
  Add({200, 100}).Turned(20).Add<Image>(Picture::FromBitmap("edge", whiteBesideClearBlack)).color.a = 0.5f;
  const Bitmap shot = driver.Capture();
  EXPECT_GE(std::ranges::min(shot.pixels), 253);
}

TEST_F(Painting, AStretchedPictureIsSmoothAndAnOpaqueOneCanStillFade) {
  Image& image =
      Add({200, 100}).Add<Image>(Picture::FromBitmap("ramp", {2, 1, {0, 0, 0, 255, 200, 0, 0, 255}}));
  // Halfway between 0 and 200.
  EXPECT_NEAR(PixelAt(driver.Capture(), kMiddle)[0], 100, 3);
  image.color.a = 0.5f;
  // Black at half strength over white gives 255 / 2, about 128; green is 0 in both pixels of the
  // ramp.
  EXPECT_NEAR(PixelAt(driver.Capture(), kMiddle)[1], 128, 3);
}

TEST_F(Painting, AStoredPictureIsReplacedAndOutlivesItsScene) {
  Add({50, 50}).Add<Image>(Picture::FromBitmap("portrait", {1, 1, {255, 0, 0, 255}}));
  EXPECT_EQ(PixelAt(driver.Capture(), kMiddle), kRedRgb);
  // The Image on screen is not touched: storing under the same name must be enough to change it.
  Picture::FromBitmap("portrait", {1, 1, {0, 255, 0, 255}});
  EXPECT_EQ(PixelAt(driver.Capture(), kMiddle), kGreenRgb);

  // A scene without the picture is drawn in between, so finding it by name afterwards shows that
  // it was kept.
  OpenScene([](Scene&) {});
  driver.Capture();
  Add({50, 50}).Add<Image>("portrait");
  EXPECT_EQ(PixelAt(driver.Capture(), kMiddle), kGreenRgb);
}

TEST_F(Painting, AnOddWindowGetsBarsThatNothingIsDrawnOver) {
  Add({4000, 4000}).Add<Image>("common/white").color = Color::Hex(0xff0000);
  driver.Resize({1200, 300});
  const Bitmap shot = driver.Capture();
  const Rect view = Screen::Viewport();
  // The thing is larger than the window, so red must reach the view's corners and still stop short
  // of the bars at either side.
  EXPECT_EQ(PixelAt(shot, view.low + 1.0f), kRedRgb);
  EXPECT_EQ(PixelAt(shot, view.high - 1.0f), kRedRgb);
  EXPECT_LT(PixelAt(shot, {view.low.x - 2, 150})[0], 50);
  EXPECT_LT(PixelAt(shot, {view.high.x + 2, 150})[0], 50);
}

TEST_F(Painting, TextStaysInsideItsBoxAndFillsIt) {
  const TextStyle inked{.size = 60, .color = kBlack, .outline = 4};
  const std::pair<const char*, TextStyle> cases[] = {
      {"Serve every hungry customer before the kitchen closes for the night", inked},
      {"Unbreakablelongsingleword", inked},
      {"All on one line", {.size = 60, .color = kBlack, .wraps = false}},
      {"One\nTwo\n\nFour lines, the last of them much the longest",
       {.size = 60, .color = kBlack, .align = Align::kRight}},
  };
  const Rect box = Rect::Around(kMiddle, {300, 120});
  Label& label = Add(box.Size()).Add<Label>();
  for (const auto& [text, style] : cases) {
    label.text = text;
    label.style = style;
    const Rect ink = Inked(driver.Capture());
    // Ink may stick out by three pixels on each side, but must span over 0.7 * 300 = 210 pixels,
    // so text shrunk too far fails as well.
    EXPECT_TRUE(box.Contains(ink.low + 3.0f) && box.Contains(ink.high - 3.0f)) << text;
    EXPECT_GT(ink.Size().x, box.Size().x * 0.7f) << text;
  }
}

TEST_F(Painting, CharactersThatTheFontLacksTakeNoRoom) {
  const auto measure = [](std::string_view text) { return Application::Pictures().Measure(text, {}, 1000); };
  EXPECT_EQ(measure("Well 😀 done! 🎉"), measure("Well done!"));
  // The first stray byte can begin no UTF-8 character, and the last two are a three-byte character
  // cut short.
  EXPECT_EQ(measure("Cut\xff short\xe2\x82"), measure("Cut short"));
  EXPECT_GT(measure("Café").x, measure("Caf").x);
}

TEST_F(Painting, ALongListBreaksAfterItsCommasAndANumberDoesNot) {
  const auto height = [](std::string_view text) { return Application::Pictures().Measure(text, {}, 60).y; };
  // More than two lines at a width of 60, whereas the number below must stay on one.
  EXPECT_GT(height("MD2,M,MD1,D,A,MD1,M,D,AD1,D,AD1,A,D,D,A"), 2 * height("MD2"));
  EXPECT_EQ(height("1,000,000,000"), height("1"));
}

TEST(Pictures, OnlyWholePicturesOfABoundedSizeAreDecoded) {
  const TemporaryFolder folder;
  Bitmap picture = BlankBitmap(40, 10);
  // One byte that is not blank, so that the comparison below could not be met by an empty picture.
  picture.pixels[3] = 77;
  ASSERT_TRUE(WritePng(picture, folder.path() / "a.png"));
  const std::string png = ContentsOf(folder.path() / "a.png");
  EXPECT_EQ(DecodePicture(png, 40).value().pixels, picture.pixels);
  EXPECT_FALSE(DecodePicture(png, 39));
  // Forty bytes hold the PNG signature and header, 8 + 25 = 33 bytes, so the size can be read but
  // the pixels are not there.
  EXPECT_FALSE(DecodePicture(png.substr(0, 40), 40));

  const std::string jpeg = ContentsOf(ProjectFile("tests/platform/fixtures/12x20.jpg"));
  EXPECT_EQ(DecodePicture(jpeg, 20).value().width, 12);
  // The limit holds for the height too: the PNG met it with its width, this one with its 20 rows.
  EXPECT_FALSE(DecodePicture(jpeg, 19));
  for (const char* other : {"", "\xff\xd8\xff", "<svg width='5' height='5'/>"})
    EXPECT_FALSE(DecodePicture(other, 40));
}

TEST(Pictures, OneDecodedAheadIsKeptThroughOneSceneChangeOnly) {
  const TemporaryFolder folder;
  const auto first = folder.path() / "first.png", second = folder.path() / "second.png";
  PictureDecoder decoder;
  for (const auto& file : {first, second}) {
    WritePng(BlankBitmap(10, 6), file);
    decoder.DecodeAhead({file, 1});
  }
  while (decoder.IsBusy()) std::this_thread::yield();
  // With the files gone, Take can answer from memory alone; the wait above keeps them there until
  // both are decoded.
  std::filesystem::remove_all(folder.path());

  decoder.DropUnclaimed();
  EXPECT_EQ(decoder.Take({first, 2}).value().width, 3);
  // The first picture was claimed between the two drops and the second was not, so this one
  // discards it.
  decoder.DropUnclaimed();
  EXPECT_FALSE(decoder.Take({second, 1}));
}

}  // namespace
}  // namespace zest
