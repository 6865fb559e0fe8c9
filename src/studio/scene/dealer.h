#pragma once

#include <map>
#include <optional>

#include "studio/drawing/emoji_font.h"
#include "studio/scene/chance.h"
#include "studio/scene/things.h"

namespace lookwell::studio {

// Chooses the objects of one picture, as varied as it can. It sets about half of the families
// aside as singles and deals those only once, since only such an object can go on the list.
class Dealer {
 public:
  Dealer(EmojiFont& font, Chance chance) : font(font), chance(chance) {}

  // Avoids the objects `nearby` and prefers those of the colour `like`.
  // Nothing counts as dealt until `Count`.
  char32_t Offer(const Things& things, std::u32string_view nearby, std::optional<Color> like);
  void Count(char32_t emoji) { ++RecordOf(emoji).appearances; }
  void Withhold(char32_t emoji) { RecordOf(emoji).withheld = true; }
  Color ColorOf(char32_t emoji);

 private:
  struct Family {
    bool single = false;
    bool withheld = false;
    int appearances = 0;

    double Reluctance() const;
  };

  Family& RecordOf(char32_t emoji);

  EmojiFont& font;
  Chance chance;
  std::map<char32_t, Family> families;
  std::map<char32_t, Family*> familyOfEmoji;
  std::map<char32_t, Color> colors;
};

}  // namespace lookwell::studio
