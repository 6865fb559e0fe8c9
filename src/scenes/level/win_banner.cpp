/*
 * Builds a jointed ribbon with tails, stars and rays, together with the keyframe tracks of a
 * single animation. The helpers add objects and their tracks to one shared list, which
 * BuildWinBanner moves into the Armature once it is complete. A keyframe is a time, then degrees,
 * then a scale, and one with just a time is the plain pose. Joints are nested, so their motions
 * add up: a tail's tip swings on top of its root, and both follow the body.
 */
#include "scenes/level/win_banner.h"

#include "play/normal/win_popup.h"
#include "play/views/armature.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

using Tracks = std::vector<Armature::Track>;

constexpr Vec2 kRibbonSize{800, 170};
constexpr Color kRibbon = theme::kRed.face;
constexpr Color kTail = theme::kRed.lip;

// Has no size, so it turns and scales about its position wherever its pivot lies.
GameObject& Joint(GameObject& parent, Vec2 position) {
  return kit::Group(parent, "joint", kit::At(Anchor::kCenter, position, Vec2(0)));
}

// Two links that wave from behind one end of the ribbon; the side is -1 or 1.
void BuildTail(GameObject& body, float side, Tracks& tracks) {
  // The root is 400 - 30 = 370 from the middle, inside the ribbon's end, which hides the joint as
  // it swings.
  GameObject& root = Joint(body, {side * (kRibbonSize.x / 2 - 30), -26});
  GameObject& tip = Joint(root, {side * 66, 0});
  for (const float fork : {-1.f, 1.f}) {
    kit::Shape(tip, "fork", kTail, 14, kit::At(Anchor::kCenter, {side * 26, fork * 38}, {96, 56}))
        .Rect()
        .SetRotation(side * fork * 16);
  }
  // Made after the tip, so it covers the inner ends of the forks.
  kit::Shape(root, "link", kTail, 14, kit::At(Anchor::kCenter, {side * 34, 0}, {110, 122}));

  const auto wave = [side](float lag, float degrees) {
    // A swing that dies out. For side 1, no lag and 12 degrees, the beats give 12, -6, 4 and -3 at
    // 0.9, 1.2, 1.5 and 1.8 seconds, then 0 at 2.2. The side mirrors the angles, so both tails
    // move symmetrically.
    std::vector<Armature::Keyframe> keys{{0}, {0.3f, side * degrees}, {0.6f}};
    for (int beat = 1; beat <= 4; ++beat)
      keys.push_back({0.6f + lag + 0.3f * beat, side * degrees * (beat % 2 ? 1 : -1) / beat});
    keys.push_back({2.2f + lag});
    return keys;
  };
  tracks.push_back({root, wave(0, 12)});
  tracks.push_back({tip, wave(0.1f, 18)});
}

// A star at the end of an unseen stalk that swings about the ribbon's middle; the place is -1 to 1.
void BuildStar(GameObject& body, float place, Tracks& tracks) {
  GameObject& stalk = Joint(body, {0, -240});
  // Place 1 leans -30 degrees, which carries a star 476 up the stalk 238 to the side and about 172
  // above the body's origin.
  const float lean = -place * 30;
  stalk.Rect().SetRotation(lean);
  const float size = place == 0 ? 270 : 210;
  GameObject& star = kit::Icon(stalk, "star", "star",
                               kit::At(Anchor::kCenter, {0, place == 0 ? 450 : 476}, Vec2(size)))
                         .Object();

  // The stars pop in turn, at 0.6, 0.82 and 1.04 seconds for places -1, 0 and 1.
  const float turn = 0.6f + 0.22f * (place + 1);
  // Rest here is the lean, not 0: for place -1 the angles run 30, 36, 30, 30, 34.5, 30.
  tracks.push_back({stalk,
                    {{0, lean},
                     {0.3f, lean * 1.2f},
                     {0.6f, lean},
                     {1.5f, lean},
                     {1.8f, lean * 1.15f},
                     {2.2f, lean}}});
  tracks.push_back(
      {star, {{turn}, {turn + 0.18f, 14, 1.35f}, {turn + 0.4f, -6, 0.94f}, {turn + 0.55f}}});
}

}  // namespace

// Every joint is at rest 0.6 seconds in, where the popup's fade ends and starts the animation over.
Armature& BuildWinBanner(GameObject& panel, std::string titleKey) {
  // The panel must have a child of this name, as the result is used unchecked.
  panel.Find("titleBand")->SetActive(false);
  GameObject& banner =
      kit::Group(panel, "bannerArmature", kit::At(Anchor::kTop, {0, -24}, Vec2(0)));
  // A child of the panel, not of the banner, so that it can go behind the panel's other children;
  // the banner's animation still turns it.
  GameObject& rays = kit::Icon(panel, "rays", "glyph_rays",
                               kit::At(Anchor::kTop, {0, 90}, Vec2(900)), theme::kGold)
                         .Object();
  rays.SetSiblingIndex(0);

  Tracks tracks;
  tracks.push_back({rays, {{0}, {0.6f}, {1.4f, -20, 1.15f}, {2.4f, -40}}});
  GameObject& body = Joint(banner, {0, 0});
  tracks.push_back({body, {{0}, {0.25f, 0, 1.07f}, {0.6f}}});
  // The middle star comes last and so lies over its neighbours.
  for (const float place : {-1.f, 1.f, 0.f}) BuildStar(body, place, tracks);
  for (const float side : {-1.f, 1.f}) BuildTail(body, side, tracks);
  // Made after the stars and tails to cover their inner ends.
  GameObject& ribbon = kit::Panel(body, "ribbon", kRibbon, kTail, 40, kit::Sized(kRibbonSize));
  kit::Shadowed(kit::KeyLabel(ribbon, "title", std::move(titleKey), theme::kTitleSize,
                              theme::kWhite, kit::Fill({40, 10, 40, 10})));

  auto& armature = banner.Add<Armature>();
  armature.animations[WinPopup::kBannerAnimation] = std::move(tracks);
  return armature;
}

}  // namespace lookwell
