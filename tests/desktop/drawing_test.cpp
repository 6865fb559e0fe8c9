/*
 * Draws shapes, text and bitmaps with a software renderer into memory and judges the resulting
 * pixels. Most tests paint a small source bitmap, put it on a white canvas and measure where the
 * dark pixels landed or whether two ways of drawing agree exactly. Others look at what the
 * renderer holds between frames: textures, cached lines of text and places on the shared sheet.
 * Draws may wait until Present, so what a waiting frame still needs has to survive until then. The
 * last tests cover finding fonts and decoding images.
 */
#include <gmock/gmock.h>

#include <SDL_image.h>

#include <glm/common.hpp>

#include "desktop/drawing/font_library.h"
#include "desktop/drawing/screenshot.h"
#include "desktop/drawing/sdl_renderer.h"
#include "desktop/drawing/sprite_sheet.h"
#include "desktop/sdl/sdl_image_decoder.h"
#include "desktop/sdl/sdl_surface.h"
#include "engine/graphics/shapes.h"
#include "support/mixed_frame.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

// Colours are packed as alpha, red, green, blue from the highest byte down.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
// It starts at the origin, so its max also serves as the canvas size.
constexpr Box kCanvas{{0, 0}, {200, 200}};

// Fills row by row: with a side of 8, pixel 10 is at x 2, y 1.
std::shared_ptr<Bitmap> Paint(int side, const std::function<std::uint32_t(int, int)>& pixelAt) {
  auto bitmap = std::make_shared<Bitmap>(Bitmap{side, side});
  for (int i = 0; i < side * side; ++i) bitmap->pixels.push_back(pixelAt(i % side, i / side));
  return bitmap;
}

Quad Whole(const std::shared_ptr<Bitmap>& bitmap, const Box& target) {
  return {bitmap, {{0, 0}, {bitmap->width, bitmap->height}}, target};
}

// The shift binds tighter than the mask, so 0xFF204060 gives 0x40. One channel is enough to tell
// dark from light in these pictures.
int Green(const Bitmap& bitmap, int x, int y) {
  return bitmap.pixels[y * bitmap.width + x] >> 8 & 0xFF;
}

// The bounds of what is dark.
Box Ink(const Bitmap& bitmap) {
  // Starts inside out, from (200, 200) to (0, 0), so the first dark pixel sets both corners and a
  // blank picture leaves the box empty.
  Box ink{kCanvas.max, kCanvas.min};
  for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
    const Vec2 at(i % bitmap.width, i / bitmap.width);
    // The far edge is exclusive: a last dark pixel at (99, 69) gives a max of (100, 70).
    if (Green(bitmap, at.x, at.y) < 128) ink = {glm::min(ink.min, at), glm::max(ink.max, at + 1.f)};
  }
  return ink;
}

class Drawing : public testing::Test {
 protected:
  template <class Shape>
  Bitmap OnWhite(const Shape& shape, const Box& clip = kCanvas) {
    // The white backdrop is drawn before the clip is set, so all that the clip cuts off stays
    // white.
    return DrawOffscreen(kCanvas.max, fonts, [&](IRenderer& renderer) {
      renderer.Draw(Quad{.target = kCanvas});
      renderer.SetClip(clip);
      renderer.Draw(shape);
    });
  }

  // Draws on a renderer of its own, which the caller may also present between draws.
  Bitmap DrawnBy(const std::function<void(SdlRenderer&)>& draw) {
    const auto target = Paint(200, [](int, int) { return kWhite; });
    {
      // The renderer is declared after the surface it draws on and so is destroyed first. Present
      // has to run before the pixels are copied out, since draws may still be waiting.
      const SdlSurface surface = ViewAsSurface(*target);
      SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()), fonts);
      renderer.BeginFrame(kCanvas.max, kCanvas);
      draw(renderer);
      renderer.Present();
    }
    return *target;
  }

  TestDevice app;
  FontLibrary fonts{"en_US"};
};

TEST_F(Drawing, StronglyShrunkPicturesAverageTheirDetail) {
  // Each target pixel covers about 13 source pixels, more than one whole stripe period of 8.
  // Picking single pixels would give pure black or white, while averaging gives about 128.
  const auto stripes = Paint(256, [](int x, int) { return x % 8 < 4 ? kWhite : kBlack; });
  const Bitmap shot = OnWhite(Whole(stripes, {{0, 0}, {19, 19}}));
  for (int x = 0; x < 19; ++x) EXPECT_NEAR(Green(shot, x, 9), 128, 4) << x;
}

TEST_F(Drawing, ScaledSpritesHaveNoDarkFringe) {
  // The see-through pixels are black with zero alpha. If scaling blended their colour into the
  // white ones, a dark rim would show.
  const auto patch = Paint(8, [](int x, int y) { return x > 2 && y > 2 ? kWhite : 0; });
  EXPECT_TRUE(std::ranges::all_of(OnWhite(Whole(patch, kCanvas)).pixels,
                                  [](auto pixel) { return (pixel & 0xFF) > 245; }));
}

TEST_F(Drawing, ZoomedClippedTurnedAndFlippedQuadsLandInPlace) {
  // Only the top left quarter is dark, so each flip or turn moves the ink to a place of its own.
  const auto corner = Paint(400, [](int x, int y) { return x < 200 && y < 200 ? kBlack : kWhite; });
  // Allows five pixels in all for the errors of both corners, since scaled edges are soft.
  const auto expectInk = [](const Bitmap& shot, const Box& box) {
    EXPECT_LE(Length(Ink(shot).min - box.min) + Length(Ink(shot).max - box.max), 5);
  };
  // The target is 1200 wide, three times the source, so the dark quarter reaches from (-500, -530)
  // to (100, 70), and the clip cuts its start to (20, 10).
  expectInk(OnWhite(Whole(corner, {{-500, -530}, {700, 670}}), {{20, 10}, {180, 190}}),
            {{20, 10}, {100, 70}});
  Quad turned = Whole(corner, kCanvas);
  // A negative angle turns counterclockwise, which takes the top left quarter to the bottom left.
  turned.degrees = -90;
  expectInk(OnWhite(turned), {{0, 100}, {100, 200}});
  Quad flipped = Whole(corner, kCanvas);
  flipped.flipX = true;
  expectInk(OnWhite(flipped), {{100, 0}, {200, 100}});
  // A bar of 100 by 20 turns about its centre (100, 100) and becomes 20 by 100.
  expectInk(OnWhite(Quad{.target = {{50, 90}, {150, 110}}, .degrees = 90, .color = Color::Black()}),
            {{90, 50}, {110, 150}});
}

TEST_F(Drawing, ARoundedBoxInOnePieceLooksAsItsSevenPiecesDo) {
  const Sprite disc = DiscSprite(18);
  const auto whole = RoundedBoxSprite({83, 57}, disc);
  // The box measures 83 by 57, the sprite's own size, so no scaling blurs the comparison.
  const Box box{{31, 47}, {114, 104}};
  const Box inner{box.min + 18.f, box.max - 18.f};
  // The second colour is translucent, so pieces that overlapped or left a gap would show as a
  // darker or lighter seam.
  for (const Color color : {Color{0.1f, 0.2f, 0.5f, 1}, Color{0.9f, 0.3f, 0.1f, 0.55f}}) {
    const Bitmap inOnePiece = OnWhite(Quad{whole.bitmap, {{0, 0}, {83, 57}}, box, 0, false, color});
    const Bitmap inPieces = DrawOffscreen(kCanvas.max, fonts, [&](IRenderer& renderer) {
      renderer.Draw(Quad{.target = kCanvas});
      // A side of (1, 0) takes the disc's top right quarter and puts it at (96, 47), which is 18
      // short of the box's right edge.
      for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 corner = glm::mix(box.min, inner.max, side);
        renderer.Draw(Quad{disc.bitmap,
                           Box{side * 18.f, side * 18.f + 18.f},
                           {corner, corner + 18.f},
                           0,
                           false,
                           color});
      }
      // The middle column takes the full height and the two side strips only the part between the
      // corners, so no pixel is covered twice.
      renderer.Draw(
          Quad{.target = {{inner.min.x, box.min.y}, {inner.max.x, box.max.y}}, .color = color});
      renderer.Draw(Quad{.target = {{box.min.x, inner.min.y}, inner.min + Vec2(0, inner.Size().y)},
                         .color = color});
      renderer.Draw(
          Quad{.target = {{inner.max.x, inner.min.y}, {box.max.x, inner.max.y}}, .color = color});
    });
    EXPECT_TRUE(inOnePiece.pixels == inPieces.pixels) << color.a;
  }
}

TEST_F(Drawing, DrawsThatMoveUpToTheirKindLeaveEveryPixelAsItWas) {
  const auto swatches = Swatches();
  // Nothing is presented between the draws here, so the renderer is free to group them by kind.
  const Bitmap atTheEnd =
      DrawnBy([&](SdlRenderer& renderer) { DrawMixedFrame(renderer, swatches, [] {}); });
  // Presenting in between forces the draws out in the order they were made, which gives the
  // picture to match.
  const Bitmap inTurn = DrawnBy([&](SdlRenderer& renderer) {
    DrawMixedFrame(renderer, swatches, [&] { renderer.Present(); });
  });
  EXPECT_TRUE(atTheEnd.pixels == inTurn.pixels);
  // The frame has something to show.
  EXPECT_GT(std::ranges::count(atTheEnd.pixels, atTheEnd.pixels[0]), 0);
  // The colour of the first pixel may cover less than half of the 40000, so two blank pictures
  // cannot pass as equal.
  EXPECT_LT(std::ranges::count(atTheEnd.pixels, atTheEnd.pixels[0]), 200 * 200 / 2);
}

TEST_F(Drawing, ALineThatTheCacheLetsGoOfWhileItsFrameWaitsIsStillDrawn) {
  const TextLine first{
      .text = "Level 7", .pixelSize = 40, .anchor = {100, 60}, .color = Color::Black()};
  // The line drawn alone is the reference for the crowded frame.
  const Bitmap alone = DrawnBy([&](SdlRenderer& renderer) { renderer.Draw(first); });
  const Bitmap crowded = DrawnBy([&](SdlRenderer& renderer) {
    renderer.Draw(first);
    // Far more than the cache keeps, drawn where they show nothing.
    for (int i = 0; i < 40; ++i) {
      renderer.Draw(
          TextLine{.text = "WW" + std::to_string(i), .pixelSize = 300, .anchor = {100, 900}});
    }
    // The budget holds although the frame is not presented yet, so older lines have already left
    // the cache.
    EXPECT_LE(renderer.Lines().HeldPixels(), TextCache::kBudgetPixels);
  });
  EXPECT_TRUE(crowded.pixels == alone.pixels);
  EXPECT_EQ(Ink(alone).IsEmpty(), false);
}

TEST_F(Drawing, ASheetPlaceIsTakenAgainOnlyInTheFrameAfterItIsLetGo) {
  const auto target = Paint(8, [](int, int) { return kWhite; });
  const SdlSurface surface = ViewAsSurface(*target);
  // Declared before the sheet, so it outlives the sheet that uses it.
  const SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateSoftwareRenderer(surface.get()));
  SpriteSheet sheet(*renderer);
  const auto square = [](int side) { return *Paint(side, [](int, int) { return kRed; }); };
  // One pixel over the limit in either direction gets no place.
  EXPECT_FALSE(sheet.Add(square(SpriteSheet::kTallest + 1)));
  EXPECT_FALSE(sheet.Add(Bitmap{SpriteSheet::kWidest + 1, 2, std::vector<std::uint32_t>(1026)}));

  SpriteSheet::Place first = sheet.Add(square(100));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->w == 100 && first->h == 100 && first->x > 0 && first->y > 0);
  // Copied, because the place itself is gone after the reset.
  const SDL_Rect letGo = *first;
  first.reset();
  const SpriteSheet::Place sameFrame = sheet.Add(square(100));
  // Within the same frame the old place stays taken, so a draw that still waits on it cannot find
  // other pixels there.
  EXPECT_FALSE(SDL_RectEquals(sameFrame.get(), &letGo));
  // The start of a frame is what makes released places available again.
  sheet.BeginFrame();
  const SpriteSheet::Place nextFrame = sheet.Add(square(100));
  EXPECT_TRUE(SDL_RectEquals(nextFrame.get(), &letGo));

  // Until it is full.
  std::vector<SpriteSheet::Place> places;
  while (SpriteSheet::Place place = sheet.Add(square(120))) places.push_back(std::move(place));
  EXPECT_GE(places.size(), 50u);
  places.pop_back();
  // Releasing one place does not help until the next frame begins.
  EXPECT_FALSE(sheet.Add(square(120)));
  sheet.BeginFrame();
  EXPECT_TRUE(sheet.Add(square(120)));
}

TEST_F(Drawing, TextStandsOnItsBaselineAndIsAsWideAsMeasured) {
  // None of these reaches below the baseline, though some carry marks above the letters, so the
  // lowest ink must lie on the anchor's y of 120.
  for (const char* text : {"HEH", "HÉЙ", "บนม", "HบH"}) {
    const Box ink = Ink(OnWhite(
        TextLine{.text = text, .pixelSize = 60, .anchor = {100, 120}, .color = Color::Black()}));
    EXPECT_NEAR(ink.max.y, 120, 1) << text;
    EXPECT_NEAR(ink.Center().x, 100, 3) << text;
    // Advance is measured for a size of 1 and scaled by 60. The ink is a little narrower than that
    // because of the blank space at both ends, hence the 8.
    EXPECT_NEAR(ink.Size().x, fonts.Advance({}, text) * 60 - 8, 6) << text;
  }
}

TEST_F(Drawing, TexturesGoWithTheirBitmapsAndTextStaysWithinItsBudget) {
  const auto target = Paint(8, [](int, int) { return kWhite; });
  const SdlSurface surface = ViewAsSurface(*target);
  SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()), fonts);
  renderer.BeginFrame({8, 8}, {{0, 0}, {8, 8}});
  auto picture = Paint(4, [](int, int) { return kRed; });
  renderer.Draw(Whole(picture, kCanvas));
  EXPECT_EQ(renderer.Pictures().Count(), 1u);
  // The quad that shared the bitmap was a temporary, so this gives up the last owner outside the
  // renderer. By the next BeginFrame its texture must be gone.
  picture.reset();
  renderer.BeginFrame({8, 8}, {{0, 0}, {8, 8}});
  EXPECT_EQ(renderer.Pictures().Count(), 0u);

  for (int i = 0; i < 40; ++i)
    renderer.Draw(TextLine{.text = "WW" + std::to_string(i), .pixelSize = 300});
  EXPECT_LE(renderer.Lines().HeldPixels(), TextCache::kBudgetPixels);
  // The cache must also stay more than half full, so dropping everything on overflow would not
  // pass.
  EXPECT_GT(renderer.Lines().HeldPixels(), TextCache::kBudgetPixels / 2);
}

TEST_F(Drawing, TextThatNoFrameDrawsForAWhileIsLetGo) {
  const auto target = Paint(8, [](int, int) { return kWhite; });
  const SdlSurface surface = ViewAsSurface(*target);
  SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()), fonts);
  const TextLine shown{.text = "Level 7", .pixelSize = 20};
  const TextLine left{.text = "Level 6", .pixelSize = 20};
  renderer.BeginFrame({8, 8}, {{0, 0}, {8, 8}});
  renderer.Draw(left);
  renderer.Draw(shown);
  const std::size_t both = renderer.Lines().HeldPixels();
  // Runs one frame more than the kept number, drawing only one of the two lines, so the other
  // passes its limit.
  for (unsigned long frame = 0; frame <= TextCache::kKeptFrames; ++frame) {
    renderer.BeginFrame({8, 8}, {{0, 0}, {8, 8}});
    renderer.Draw(shown);
  }
  EXPECT_GT(renderer.Lines().HeldPixels(), 0u);
  EXPECT_LT(renderer.Lines().HeldPixels(), both);
}

TEST_F(Drawing, AMissingFontNamesItsPackage) {
  const std::filesystem::path folder = app.Folder().Path();
  // The folder holds no fonts yet, and the error has to name the package that brings the needed
  // one.
  EXPECT_THAT([&] { FontLibrary("en_US", folder); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-comfortaa")));

  // Copied one level down, so the search has to look into subfolders.
  std::filesystem::copy("/usr/share/fonts/truetype/comfortaa", folder / "elsewhere");
  FontLibrary few("ja_JP", folder);
  EXPECT_GT(few.Advance({}, "Level"), 0);
  // A font missing for the locale is not reported until some text needs it. The Japanese word then
  // logs its package once and still gets a width.
  EXPECT_EQ(app.LogCount("install"), 0);
  EXPECT_GT(few.Advance({}, "レベル"), 0);
  EXPECT_EQ(app.LogCount("fonts-noto-cjk"), 1);
}

TEST_F(Drawing, DecodesWhatItSavesAndRefusesTheRest) {
  // Half opaque and half translucent, so the comparison also covers the colour under partial
  // alpha.
  const auto picture = Paint(16, [](int x, int) { return x < 8 ? kRed : 0x80102030; });
  SavePng(*picture, app.Folder() / "picture.png");
  const std::string png = app.Read("picture.png");
  SdlImageDecoder decoder;
  const auto decoded = decoder.Decode(png, 16);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, picture->pixels);
  EXPECT_FALSE(decoded->isOpaque);
  // The second argument is the largest side allowed: 16 fits a picture of 16, while 15 refuses it.
  EXPECT_FALSE(decoder.Decode(png, 15));
  EXPECT_FALSE(decoder.Decode(png.substr(0, png.size() / 2), 16));
  EXPECT_FALSE(decoder.Decode("no picture", 16));
}

TEST_F(Drawing, DecodesAJpegAsTheImageLibraryDoes) {
  // Red rises by 4 per column and green by 4 per row, up to 252, so swapped channels or axes would
  // show.
  const auto picture =
      Paint(64, [](int x, int y) { return 0xFF000000u | x << 18 | y << 10 | 0x40; });
  const SdlSurface surface = ViewAsSurface(*picture);
  const std::string file = app.Folder() / "picture.jpg";
  ASSERT_EQ(IMG_SaveJPG(surface.get(), file.c_str(), 90), 0) << SDL_GetError();
  const std::string jpeg = app.Read("picture.jpg");
  // JPEG loses detail, so the library's own reading of the file is the reference, not the painted
  // picture.
  const SdlSurface loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded);

  SdlImageDecoder decoder;
  const auto decoded = decoder.Decode(jpeg, 64);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, CopyToBitmap(*loaded).pixels);
  EXPECT_TRUE(decoded->isOpaque);
  EXPECT_FALSE(decoder.Decode(jpeg, 63));
  EXPECT_FALSE(decoder.Decode(jpeg.substr(0, 200), 64));
}

}  // namespace
}  // namespace lookwell
