#pragma once

#include <map>
#include <optional>
#include <string>

#include "studio/drawing/emoji_font.h"
#include "studio/scene/chance.h"
#include "studio/scene/things.h"

namespace lookwell::studio {

// Chooses the objects of one picture: as varied as it can, and with many families appearing only
// once, since only those can go on the list.
class Dealer {
 public:
  // `singleShare` of the families are kept to one appearance.
  Dealer(EmojiFont& font, Chance chance, double singleShare);

  // Prefers objects of the colour `like`, when one is given. Nothing counts until `Count`.
  char32_t Offer(const Things& things, std::optional<Color> like);
  void Count(char32_t emoji) { ++families[FamilyOf(emoji)].appearances; }
  void Withhold(char32_t emoji) { families[FamilyOf(emoji)].withheld = true; }
  Color ColorOf(char32_t emoji);

 private:
  struct Family {
    int appearances = 0;
    bool withheld = false;
    std::optional<bool> single;
  };

  double Reluctance(char32_t emoji);

  EmojiFont& font;
  Chance chance;
  double singleShare;
  std::map<char32_t, Family> families;
  std::map<char32_t, Family*> familyOfEmoji;
  std::map<char32_t, Color> colors;
};

}  // namespace lookwell::studio
