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
  // For a long list, more families are kept to one appearance, and more strictly.
Dealer(EmojiFont& font, Chance chance, bool longList);

  // Avoids the objects `nearby` and prefers those of the colour `like`. Nothing counts as dealt
  // until `Count`.
  char32_t Offer(const Things& things, std::u32string_view nearby, std::optional<Color> like);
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
// A single family gives in only when the others have been seen this many times.
double singleWeight;
  std::map<char32_t, Family> families;
  std::map<char32_t, Family*> familyOfEmoji;
  std::map<char32_t, Color> colors;
};

}  // namespace lookwell::studio
