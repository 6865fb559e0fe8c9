/*
 * Feeds a ramp or a constant through the music mixer in small blocks and checks single samples
 * around pauses, stops and restarts. The mixer moves on only as samples are asked for, so the
 * numbers are exact without a clock.
 */
#include "desktop/sdl/fading_music.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace lookwell {
namespace {

// At 100 samples a second a fade takes 30 of them; the piece's samples count up in hundreds.
class Fading : public testing::Test {
 protected:
  Fading() { std::iota(piece.begin(), piece.end(), std::int16_t{0}); }

  std::vector<std::int16_t> Mix(int frames) {
    // Filled with -1 so that samples left unwritten are not mistaken for silence.
    std::vector<std::int16_t> out(frames, -1);
    music.Mix(out);
    return out;
  }

  FadingMusic music{100, 1};
  std::vector<std::int16_t> piece = std::vector<std::int16_t>(300);
};

TEST_F(Fading, ResumesWhereItFadedOutAndStartsAgainFromTheBeginning) {
  // The highest sample becomes 29900, which still fits 16 bits.
  for (auto& sample : piece) sample *= 100;
  music.Play(piece, 1, false);
  EXPECT_EQ(Mix(60)[59], 5900);
  music.SetPaused(true);
  const auto fading = Mix(30);
  EXPECT_LT(fading[29], 200);
  EXPECT_GT(fading[0], 5500);
  EXPECT_EQ(Mix(20), std::vector<std::int16_t>(20, 0));

  // Sixty samples and a fade of 30 were used and the silence used none, so this block ends at
  // sample 119.
  music.SetPaused(false);
  // From sample 90 on, where the fade ended.
  EXPECT_EQ(Mix(30)[29], 11900);

  music.Stop();
  Mix(30);
  music.Play(piece, 0.5f, false);
  // Sample 29 is 2900, halved by the volume.
  EXPECT_EQ(Mix(30)[29], 1450);
}

TEST_F(Fading, PlayedAgainWhileItFadesOutItGoesOnWithoutAJump) {
  for (auto& sample : piece) sample = 10000;
  music.Play(piece, 1, true);
  Mix(40);
  music.Stop();
  const auto falling = Mix(10);
  music.Play(piece, 1, true);
  const auto rising = Mix(10);
  // A fade step is about 333 here, so 400 allows one step but no jump.
  EXPECT_NEAR(rising[0], falling[9], 400);
  EXPECT_GT(rising[9], rising[0]);
}

}  // namespace
}  // namespace lookwell
