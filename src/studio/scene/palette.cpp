/*
 * Picks one row from each colour table to make a picture's palette, at a cost of four random
 * draws.
 */
#include "studio/scene/palette.h"

namespace lookwell::studio {
namespace {

constexpr std::array<Color, 5> kAccents[] = {
    {0xf2635f, 0xffc247, 0x35b8a6, 0x4a97e8, 0x9d7be0},
    {0xf47fa4, 0xffd166, 0x62c9a5, 0x6fb3f2, 0xb493ea},
    {0xe8704a, 0xf2b944, 0x2fa39a, 0x3f7fb8, 0x8fb857},
    {0xe85670, 0xff9f5a, 0x48bfd0, 0x6672d6, 0x7ccb72},
    {0xd9594f, 0xf0c75e, 0x5fae82, 0x58a6cf, 0xc47bb4},
};
constexpr Color kWoods[] = {0xc98a4f, 0xb06f42, 0xdca868, 0x9c6240, 0xd1955f};
// The top of the sky comes first, then the low part.
constexpr std::array<Color, 2> kSkies[] = {
    {0x3fa4f2, 0xcdeeff}, {0x55b9ee, 0xe9fbf2}, {0x6c9cf0, 0xffe3c4},
    {0x8a86e4, 0xffc9a3}, {0x2f8fe8, 0xb4e4ff},
};
constexpr std::array<Color, 2> kGreens[] = {
    {0x8fd35f, 0x45a857}, {0x7acb70, 0x2f9a68}, {0xa9d65c, 0x5cab45}, {0x86d489, 0x3aa57a}};

}  // namespace

// The braces below are evaluated from left to right, which fixes the order of draws. Reordering
// the picks or changing a table's length can change the palette of existing seeds.
Palette Palette::Choose(Chance& chance) {
  const auto sky = chance.Pick(kSkies);
  const auto greens = chance.Pick(kGreens);
  return {chance.Pick(kAccents), chance.Pick(kWoods), sky[0], sky[1], greens[0], greens[1]};
}

}  // namespace lookwell::studio
