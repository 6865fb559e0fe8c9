/*
 * Makes levels from recipes, packs them into zip bytes, reads those bytes back and checks that a
 * player could find the items. ExpectFair does the whole round and hands items to ExpectInSight
 * and ExpectUpright, which compare pixels; the tests over themes and months choose recipes and
 * item counts for it. Its checks do not stop at the first failure, so one run can report several
 * items. The last tests look at levels or emoji families directly, without packing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "studio/catalogue.h"
#include "studio/level/bundle.h"
#include "studio/month.h"
#include "studio/opened_bundle.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

// Picture pixels times this over the picture's width give play area units: in a picture 2160 wide,
// 140 pixels count as 70.
constexpr double kPlayAreaWidth = 1080;

// LOOKWELL_SEEDS=40 makes a thorough run of these tests.
int Seeds(int usual) {
  const char* seeds = std::getenv("LOOKWELL_SEEDS");
  return seeds ? std::atoi(seeds) : usual;
}

// The opaque area in pixels, where a partly clear pixel counts in part: ten pixels at alpha 255
// and ten at 51 make 12. One pointer walks the whole image, so the rows must lie without gaps.
double Coverage(const Image& image) {
  double sum = 0;
  for (const uint32_t* pixel = image.Row(0); pixel != image.Row(image.Height()); ++pixel)
    sum += *pixel >> 24;
  return sum / 255;
}

// The item's area must lie within the background, as the lookup below does not check its
// coordinates.
void ExpectInSight(const OpenedBundle::Item& item, const Image& background, double wholeCoverage) {
  const Image& sprite = item.levelSprite;
  const auto shown = [&](int x, int y) {
    return Color(background.Row(item.area.y + y)[static_cast<int>(item.area.x) + x]);
  };
  Color around;
  int aroundPixels = 0;
  std::vector<std::pair<Color, Color>> spriteAndShown;
  for (int y = 0; y < sprite.Height(); y += 2) {
    for (int x = 0; x < sprite.Width(); x += 2) {
      const uint32_t pixel = sprite.Row(y)[x];
      // A running mean of what shows where the sprite is clear: the weights 1, 1/2 and 1/3 take
      // the values 10, 20 and 30 to 10, 15 and 20.
      if (pixel >> 24 == 0) around = around.Mixed(shown(x, y), 1.0 / ++aroundPixels);
      if (pixel >> 24 >= 250) spriteAndShown.emplace_back(pixel, shown(x, y));
    }
  }
  double matching = 0, distinct = 0;
  for (const auto& [inSprite, inPicture] : spriteAndShown) {
    // The allowance is for the JPEG's loss.
    matching += Distance(inSprite, inPicture) < 0.15;
    distinct += Distance(inPicture, around) > 0.12;
  }
  // With no nearly opaque pixel this is 0 / 0, and the comparison with NaN fails the test.
  EXPECT_GT(matching / spriteAndShown.size(), 0.9) << "the picture does not show the sprite";
  EXPECT_GT(distinct / spriteAndShown.size(), 0.5) << "it vanishes against its background";
  EXPECT_GE(Coverage(sprite) / wholeCoverage, 0.85) << "too much of it is covered";
}

void ExpectUpright(const Image& listSprite, const Image& emoji) {
  // The emoji must sit centred and unscaled: in a sprite 140 wide, one of 128 starts at 6. Only
  // alpha is compared, at every third pixel each way.
  const int left = (listSprite.Width() - emoji.Width()) / 2,
            top = (listSprite.Height() - emoji.Height()) / 2;
  int different = 0;
  for (int y = 0; y < emoji.Height(); y += 3) {
    for (int x = 0; x < emoji.Width(); x += 3)
      different += emoji.Row(y)[x] >> 24 != listSprite.Row(top + y)[left + x] >> 24;
  }
  EXPECT_EQ(different, 0);
}

// Judges the packed bundle; the level tells only what else is in the picture, and how large.
OpenedBundle ExpectFair(const Recipe& recipe, size_t itemCount, int copies = 1) {
  SCOPED_TRACE(recipe.seed);
  EmojiFont font;
  const Level level = MakeLevel(recipe, font);
  const std::string zip = PackBundle(level, "Test", font);
  OpenedBundle bundle = OpenedBundle::Of(zip);
  const Rect frame{0, 0, 1.0 * bundle.background.Width(), 1.0 * bundle.background.Height()};
  EXPECT_EQ(bundle.items.size(), itemCount);
  EXPECT_GE(level.objects.size(), 150u);
  EXPECT_LE(frame.h, 4096);
  if (itemCount == 15) {
    EXPECT_LT(zip.size(), 1'000'000u);
  }

  for (size_t i = 0; i < bundle.items.size(); ++i) {
    const OpenedBundle::Item& item = bundle.items[i];
    const Object& object = level.items[i].object;
    SCOPED_TRACE(item.id);
    EXPECT_EQ(item.id, CodePointName(object.emoji));
    // The item itself is among the counted, so 1 means that nothing else in the level belongs to
    // its family.
    EXPECT_EQ(std::ranges::count(level.objects, FamilyOf(object.emoji),
                                 [](const Object& o) { return FamilyOf(o.emoji); }),
              copies);
    EXPECT_GE(std::min(item.area.w, item.area.h) * kPlayAreaWidth / frame.w, 70);
    for (size_t j = 0; j < i; ++j) EXPECT_EQ(item.area.Overlap(bundle.items[j].area), 0);
    // ExpectInSight would read beyond the background, so such an item is reported and skipped.
    if (!frame.Contains(item.area)) {
      ADD_FAILURE() << "the tap area leaves the picture";
      continue;
    }
    const Image& emoji = font.Picture(object.emoji);
    // Two units at 50 pixels each make 100; from an emoji 200 wide the scale is 0.5, and its
    // coverage shrinks by the square, to a quarter.
    const double scale = object.box.w * level.pixelsPerUnit / emoji.Width();
    ExpectInSight(item, bundle.background, Coverage(emoji) * scale * scale);
    ExpectUpright(item.listSprite, emoji);
  }
  return bundle;
}

class FairPlay : public testing::TestWithParam<std::string_view> {};

TEST_P(FairPlay, HoldsAtEveryDifficulty) {
  for (int seed = 0; seed < Seeds(4); ++seed) {
    const std::string name = std::string(GetParam()) + std::to_string(seed);
    ExpectFair({&ThemeNamed(GetParam()), name, seed % 4 / 3.0}, 15);
  }
}

TEST_P(FairPlay, HoldsForThirtyItems) {
  int painted = 0;
  // Months of other themes are passed over without counting, so the walk ends only once this theme
  // has come up often enough.
  for (Month month{2026, 1}; painted < Seeds(1); month = month.Next()) {
    const std::string key =
        "daily/" + std::to_string(month.year) + "-" + std::to_string(month.number) + "/1_30";
    const Recipe recipe = DailyRecipe(key).value();
    if (recipe.theme->name != GetParam()) continue;
    ExpectFair(recipe, 30);
    ++painted;
  }
}

std::vector<std::string_view> ThemeNames() {
  std::vector<std::string_view> names;
  for (const Theme& theme : Themes()) names.push_back(theme.name);
  return names;
}

// Theme names become test names, which GoogleTest requires to be unique and free of spaces and
// hyphens.
INSTANTIATE_TEST_SUITE_P(Themes, FairPlay, testing::ValuesIn(ThemeNames()),
                         [](const auto& info) { return std::string(info.param); });

class BonusFairPlay : public testing::TestWithParam<int> {};

TEST_P(BonusFairPlay, HoldsForBothPicturesOfTheMonth) {
  for (int year = 2026; year < 2026 + Seeds(1); ++year) {
    const std::string key = "bonus/" + std::to_string(year) + "_" + std::to_string(GetParam());
    // All fifteen items are of one family here, hence the fifteen copies, and no further relative
    // may be in the picture.
    const OpenedBundle classic = ExpectFair(BonusRecipe(key).value(), 15, 15);
    for (const auto& item : classic.items) EXPECT_EQ(item.id, classic.items[0].id);
    const OpenedBundle zoomIt = ExpectFair(BonusRecipe(key + "_75").value(), 75);
    EXPECT_GT(zoomIt.background.Width(), 1.5 * classic.background.Width());
  }
}

INSTANTIATE_TEST_SUITE_P(Months, BonusFairPlay, testing::Range(1, 13),
                         testing::PrintToStringParamName());

TEST(FirstLevel, OpensWithTwoLargeItemsWellInsideThePicture) {
  const OpenedBundle bundle = ExpectFair(NormalRecipe(CatalogueKeys()[0]).value(), 15);
  const Rect frame{0, 0, 1.0 * bundle.background.Width(), 1.0 * bundle.background.Height()};
  for (int i : {0, 1}) {
    EXPECT_TRUE(frame.Inset(frame.w / 5, frame.h / 5).Contains(bundle.items[i].area));
    // The root turns an area into the side of an equal square: 1600 opaque pixels count as 40.
    EXPECT_GT(std::sqrt(Coverage(bundle.items[i].levelSprite)) * kPlayAreaWidth / frame.w, 36);
  }
}

TEST(Difficulty, LaterItemsAreSmallerAndMoreTilted) {
  EmojiFont font;
  const auto sizeAndTilt = [&](std::initializer_list<int> numbers) {
    std::pair<double, double> sum;
    for (int number : numbers) {
      const Level level = MakeLevel(NormalRecipe(CatalogueKeys()[number - 1]).value(), font);
      for (const Cutout& item : level.items) {
        sum.first += std::sqrt(Coverage(item.sprite));
        sum.second += std::abs(item.object.tiltRadians);
      }
    }
    return sum;
  };
  const auto early = sizeAndTilt({1, 2, 3}), late = sizeAndTilt({30, 31, 32});
  EXPECT_LT(late.first, 0.85 * early.first);
  EXPECT_GT(late.second, 2 * early.second);
}

TEST(Twins, ShareAFamily) {
  for (std::u32string_view twins : {U"🐕🐩", U"🐶🦮", U"📕📚", U"🔑🗝", U"🚗🚕", U"😀🤠"}) {
    EXPECT_EQ(FamilyOf(twins[0]), FamilyOf(twins[1])) << CodePointName(twins[0]);
  }
  EXPECT_NE(FamilyOf(U'🐺'), FamilyOf(U'🐈'));
}

TEST(Twins, OfWhatIsDrawnAreNeverListed) {
  const Theme oddOnesDrawn{"test", [](Scene& scene) {
                             ThemeNamed("cafe").stage(scene);
                             for (const Object& object : scene.objects) {
                               // Odd code points are declared as depicted by the scene, so an odd
                               // item in the level means that something depicted was listed.
                               if (object.emoji % 2) scene.Depicts({&object.emoji, 1});
                             }
                           }};
  EmojiFont font;
  for (const Cutout& item : MakeLevel({&oddOnesDrawn, "drawn"}, font).items)
    EXPECT_EQ(item.object.emoji % 2, 0u);
}

}  // namespace
}  // namespace lookwell::studio
