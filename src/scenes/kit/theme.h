#pragma once

#include "engine/graphics/color.h"

// The look of every screen. Lengths are canvas units.
namespace lookwell::theme {

constexpr Color kSky = Color::Rgb(44, 148, 244);
constexpr Color kDeepSky = Color::Rgb(26, 108, 200);
constexpr Color kNavy = Color::Rgb(18, 66, 126);
constexpr Color kCream = Color::Rgb(255, 248, 233);
// Wells and the lip of panels.
constexpr Color kSand = Color::Rgb(241, 226, 198);
constexpr Color kWhite = Color::White();
constexpr Color kGold = Color::Rgb(255, 201, 54);
constexpr Color kLeaf = Color::Rgb(98, 214, 112);
constexpr Color kAlert = Color::Rgb(218, 48, 60);
constexpr Color kDim = Color::Rgb(10, 28, 60, 0.72f);
constexpr Color kShadow = Color::Rgb(10, 28, 60, 0.28f);
constexpr Color kBannerBand = Color::Rgb(222, 226, 232);

// Text on cream or white. On blue it is white: at any size on kDeepSky, only large on kSky.
constexpr Color kInk = Color::Rgb(74, 52, 30);
constexpr Color kSoftInk = Color::Rgb(122, 98, 70);
constexpr Color kLink = kDeepSky;

// A button's colours. Each ink has a contrast of at least 4.5:1 on its face, as small labels such
// as a tile's caption sit on it; only kRed carries nothing but large text.
struct Tone {
  Color face;
  Color lip;
  Color ink;
};
// The way forward.
constexpr Tone kGreen{Color::Rgb(28, 134, 62), Color::Rgb(18, 98, 44), kWhite};
// Hints, rewards and the daily challenge.
constexpr Tone kYellow{kGold, Color::Rgb(220, 152, 16), kInk};
constexpr Tone kBlue{Color::Rgb(24, 116, 214), Color::Rgb(14, 84, 164), kWhite};
// Bonus levels.
constexpr Tone kPurple{Color::Rgb(126, 84, 228), Color::Rgb(96, 58, 182), kWhite};
constexpr Tone kRed{Color::Rgb(232, 76, 80), Color::Rgb(176, 44, 54), kWhite};
constexpr Tone kPlain{kWhite, Color::Rgb(204, 212, 224), kDeepSky};

constexpr float kTitleSize = 76;
constexpr float kHeadingSize = 60;
constexpr float kButtonTextSize = 56;
constexpr float kBodySize = 46;
constexpr float kSmallSize = 36;

// Nothing that a finger must hit is smaller.
constexpr float kTouchSize = 120;
constexpr float kMargin = 36;
constexpr float kGap = 32;
constexpr float kPanelRadius = 64;
constexpr float kPopupWidth = 900;
constexpr float kPopupTitleHeight = 170;
// The strip along the bottom that belongs to the banner ad.
constexpr float kBannerHeight = 150;

// Sorting orders of what lies over the scenes, which are at 0.
constexpr int kBannerOrder = 100;
constexpr int kCurtainOrder = 200;
constexpr int kFullScreenAdOrder = 300;
constexpr int kTestPanelOrder = 330;
constexpr int kWebViewOrder = 360;
constexpr int kNativeUiOrder = 400;
constexpr int kDebugGuiOrder = 500;

}  // namespace lookwell::theme
