#pragma once

#include <string>

// The objects that pictures are filled with, as emoji, and what is known about each.
namespace lookwell::studio {

// A choice of objects. Choices join with `+`.
struct Things {
  std::u32string emoji;

  Things(std::u32string emoji) : emoji(std::move(emoji)) {}
  Things(const char32_t* emoji) : emoji(emoji) {}
};

// A named choice that needs no initialiser at run time.
struct Kind {
  const char32_t* emoji;

  operator Things() const { return emoji; }
};

inline Things operator+(const Things& a, const Things& b) { return a.emoji + b.emoji; }

// The formatter takes each emoji for four columns and would cut these lines up.
// clang-format off
inline constexpr Kind kFruit{U"🍎🍐🍊🍋🍌🍉🍇🍓🫐🍈🍒🍑🥭🍍🥥🥝"};
inline constexpr Kind kVegetables{U"🍅🍆🥑🥦🥬🥒🌶🫑🌽🥕🧄🧅🥔🍠🥜🌰🎃🫛"};
inline constexpr Kind kBakery{U"🥐🥯🍞🥖🥨🧇🥞🧀🥪🥧"};
inline constexpr Kind kSweets{U"🧁🍰🎂🍮🍭🍬🍫🍩🍪🍡🍨🍧🍦🥮🍿"};
inline constexpr Kind kMeals{U"🍔🍟🍕🌭🌮🌯🥗🍝🍜🍣🍱🥟🍙🍳🍗🍤🍲"};
inline constexpr Kind kDrinks{U"☕🍵🧃🥤🧋🥛🍹🧉🫖🍶"};
inline constexpr Kind kPantry{U"🍯🫙🥫🧂🧈🫖🥣🏺🧺🥡⚖⏲"};
inline constexpr Kind kToys{U"🧸🪆🎲🧩🪀🚂🚗🚒🚜🚁🚀🤖🦖🦕🎠🪅🥁⛵🎁🎮🕹🛸🐘🦒🐧🐊🦩🏎🎪♟🦘🐒"};
inline constexpr Kind kOrnaments{U"⏰🕰⏳🏆🔮🕯🏺📻📷☎🌵🪴🗿🐚💎👑🔔🪔🔬🔭🗽🦉🗼🛎💐📺🎥⚗🏮"};
inline constexpr Kind kStationery{U"✏🖍✂📏📎📌📚📒✉🖌🎨🔍🧮💻📱🔦🔑🧲🧭📐💿🎧"};
inline constexpr Kind kClothes{U"👕👖👗👘🧥🎽🩳🧣🥋👔🦺🩱"};
inline constexpr Kind kAccessories{U"🎩👒🧢🎓👜👛🎒🕶👓🧤🧦💼🌂⌚💄💍🪭🪮🎀⛑"};
inline constexpr Kind kShoes{U"👟👠👢🥾🩰🩴⛸🛼👞"};
inline constexpr Kind kSports{U"⚽🏀🏈⚾🎾🏐🥏🏓🏸🥊🛹🎳🪃"};
inline constexpr Kind kInstruments{U"🎸🎻🎷🎺🥁🪘🪗🪕🪇🪈🎤📯"};
inline constexpr Kind kBallGames{U"⚽🏀🏈⚾🎾🏐🥏🏓🏸🪃"};
inline constexpr Kind kTools{U"🔨🔧🪛🪚🧰🪣🧹🪓🧽🧵🧶🔦🔒📦"};
inline constexpr Kind kParty{U"🎁🎉🪅🎭🎩👑🪄🏆📣🎟🪭💐🎀📷🥇"};
inline constexpr Kind kFlowers{U"🌷🌹🌻🌼🪻🌺🌱🍀🍄🌸🌾🌿"};
inline constexpr Kind kCrawlers{U"🐌🐞🐛🐜🪲🦗🦎🐢"};
inline constexpr Kind kWildlife{U"🐿🦔🦨🦡🦫🐁🐈🦆🦚"};
inline constexpr Kind kFarmAnimals{U"🐓🐥🐣🐑🐐🐖🐄🪿🦃🦙"};
inline constexpr Kind kPerchers{U"🦉🦜🐿🦋🐝🍎🍐🍒🪺🪁🐛"};
inline constexpr Kind kFliers{U"🦋🐝🕊🦅🎈🪁🛩🚁🪂🛸"};
inline constexpr Kind kPondLife{U"🦆🦢🪷🐟🐢⛵🦦🐠"};
inline constexpr Kind kSeaLife{U"🐬🐳🐠🐟🐡🦈🐙🦑🪼🐢🦭🦦🛟"};
inline constexpr Kind kBoats{U"⛵🚤🛶🛥🚣🚢"};
inline constexpr Kind kShoreFinds{U"🦀🦞🐚🦪🪸⭐⚓🪣🦐🪵🪶🤿🩴🥥🗝💎🦎🗺"};
inline constexpr Kind kVehicles{U"🚗🚕🚙🚌🚓🚑🚒🚚🚜🛵🛺🏍"};
inline constexpr Kind kCurios{U"🪥🧼🧻🩺🧯🔋💡🔌💰📮🎯🛷🥌🎿🏹🪩🧿🛡⚙🔩🍼🌡📜💾🖱📼🚦"};
inline constexpr Kind kFlotsam{U"🧸🎩👒🪣🧴📦🛢🪵🐊🦛🐧🐸🥾🧊🎁🪷🥫🏺🏀🍉🍍🎃🧺"};
inline constexpr Kind kSmileys{U"😀😄😆😂😉😊😍😘😋😜🤩😎🤓😮😴🥰🤗🤔😇🥳🤠🧐🥸😲🤭"};
inline constexpr Kind kMasks{U"🤡👽🤖👹😈🥶🎃🐶🐱🐭🐰🦊🐻🐼🐨🐯🦁🐮🐷🐸🐵🐔🦄🐺🦝🐲🌞"};
// clang-format on

// Objects that a player could take for one another share a family, named by its first member.
char32_t FamilyOf(char32_t emoji);
// How large the object is drawn next to an ordinary one.
double RelativeSize(char32_t emoji);
// Whether it looks as right facing the other way.
bool MayMirror(char32_t emoji);

}  // namespace lookwell::studio
