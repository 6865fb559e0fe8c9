#include "studio/scene/dealer.h"

#include <limits>

namespace lookwell::studio {

Dealer::Dealer(EmojiFont& font, Chance chance, double singleShare)
    : font(font), chance(chance), singleShare(singleShare) {}

char32_t Dealer::Offer(const Things& things, std::optional<Color> like) {
  constexpr double kColorWeight = 5;
  char32_t best = 0;
  double least = std::numeric_limits<double>::max();
  for (char32_t emoji : things.emoji) {
    double reluctance = Reluctance(emoji) + chance.Between(0, like ? 0.3 : 1);
    if (like && reluctance < least) reluctance += kColorWeight * Distance(*like, ColorOf(emoji));
    if (reluctance < least) {
      least = reluctance;
      best = emoji;
    }
  }
  return best;
}

Color Dealer::ColorOf(char32_t emoji) {
  const auto [entry, added] = colors.try_emplace(emoji);
  if (added) entry->second = font.Picture(emoji).MeanColor();
  return entry->second;
}

double Dealer::Reluctance(char32_t emoji) {
  // A single family gives in only when the others have been seen this many times.
  constexpr double kSingleWeight = 4;
  constexpr double kWithheld = 1000;
  Family*& family = familyOfEmoji[emoji];
  if (!family) family = &families[FamilyOf(emoji)];
  if (!family->single) family->single = chance.Odds(singleShare);
  if (family->withheld) return kWithheld;
  return *family->single && family->appearances == 1 ? kSingleWeight : family->appearances;
}

}  // namespace lookwell::studio
