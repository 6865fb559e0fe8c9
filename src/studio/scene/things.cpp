#include "studio/scene/things.h"

#include <string_view>

namespace lookwell::studio {
namespace {

// clang-format off
// Families of near twins, with a space after each.
constexpr std::u32string_view kFamilies =
    U"🐕🐶🐩🦮🐺 🐈🐱 🐹🐁🐭 🐇🐰 🐥🐣 🐓🐔 🐖🐷 🐄🐮 🐒🐵 🧸🐻 🦆🪿🦢 🦖🦕 🐟🐠🐡 🐙🦑 "
    U"🦞🦐🍤 🐬🦈🐳 🦦🦫 🦨🦡 🐑🐐🦙 🐜🪲 🦎🐊 🕊🦅 🎠🦄 🥚🪺 🍎🍏🍅 🍊🍑🥭 🥔🍠 🧄🧅 🥒🫛 "
    U"🥦🥬 🍩🥯 🍰🎂 🍨🍧🍦 🥧🥮 🌮🌯 🍜🍲🥣 ☕🍵 🥤🧋 🍯🫙 🌻🌼 🌺🌸🪷 🌷🌹💐 🌱🍀🪴🌿 "
    U"⏰🕰⏲⌚ 🔔🛎 🕯🪔 📷🎥 📚📕📒📖 ✏🖍🖌 📏📐 🔑🗝 🕶👓 👕👔🎽 👖🩳 👗👘 👜👛💼🧳 "
    U"👟👞 🥾👢 ⛸🛼 ⚽🏐⚾ 🎾🏸 🎸🪕🎻 🎺📯 🥁🪘 🎮🕹 🔨🪓 🚗🚕🚙🚓🏎 🛵🏍 🚲🛴 🚤🛥🚢 🛶🚣 "
    U"🎈🪀 ⭐🌟 ☂🌂⛱ 🏠🏡🛖 🎪⛺ 🐅🐯 🌳🌲 🔮🪩 🍇🫐 🏊🤽 🍶🏺 🧀🧽 🍗🍖 "
    U"😀😄😆😂😉😊😍😘😋😜🤩😎🤓😮😴🥰🤗🤔😇🥳🤠🧐🥸😲🤭🌞 ";

constexpr std::u32string_view kLarge =
    U"🎸🎻🪕🎷🥁🪘🪗🧹🧳🛴🚲🛹🛒🐈🐕🐩🦮🦚🦢🪿🦃🐓🐑🐐"
    U"🐖🐄🦙🦩🦭🐬🐳🦈⛵🚤🛶🛥🚣🚢🪂🛩🚁🔭🪴🌻📺💻⚓🧺";
constexpr std::u32string_view kSmall =
    U"🍓🫐🍒🥜🌰🧄🍬🍪🎲📎📌🔑💍💄⌚⚾🐞🐜🪲🐝🐌🐛💎🧂🍋🍎🍊🍅🍑🥝🪀⭐🧭💿🔒🍀";
constexpr std::u32string_view kFacingSideways =
    U"🐕🐩🦮🐈🐁🐿🦔🦨🦡🦫🦆🦢🪿🐓🐑🐐🐖🐄🦙🦩🐌🐢🐟🐠🐡🐬🐳🦈🐝🕊🦅⛵🚤🛶🛥🚣🚲🛴🚁";
// clang-format on

bool Lists(std::u32string_view list, char32_t emoji) { return list.find(emoji) != list.npos; }

}  // namespace

char32_t FamilyOf(char32_t emoji) {
  const size_t at = kFamilies.find(emoji);
  // Before the first family there is no space, and npos + 1 is 0.
  return at == kFamilies.npos ? emoji : kFamilies[kFamilies.rfind(U' ', at) + 1];
}

double RelativeSize(char32_t emoji) {
  return Lists(kLarge, emoji) ? 1.35 : Lists(kSmall, emoji) ? 0.86 : 1;
}

bool MayMirror(char32_t emoji) { return Lists(kFacingSideways, emoji); }

}  // namespace lookwell::studio
