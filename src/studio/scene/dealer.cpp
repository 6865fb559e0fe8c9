#include "studio/scene/dealer.h"

#include <limits>

namespace lookwell::studio {

Dealer::Dealer(EmojiFont& font, Chance chance, bool longList)
    : font(font), chance(chance), singleShare(longList ? 0.6 : 0.4), singleWeight(longList ? 7 : 3) {}

char32_t Dealer::Offer(const Things& things, std::u32string_view nearby, std::optional<Color> like) {
  constexpr double kColorWeight = 4, kNearbyWeight = 3;
  char32_t best = 0;
  double least = std::numeric_limits<double>::max();
  for (char32_t emoji : things.emoji) {
    double reluctance = Reluctance(emoji) + chance.Between(0, like ? 0.3 : 1);
    if (nearby.find(emoji) != nearby.npos) reluctance += kNearbyWeight;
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
  constexpr double kWithheld = 1000;
  Family*& family = familyOfEmoji[emoji];
  if (!family) family = &families[FamilyOf(emoji)];
  if (!family->single) family->single = chance.Odds(singleShare);
  if (family->withheld) return kWithheld;
  return *family->single && family->appearances == 1 ? singleWeight : family->appearances;
}

}  // namespace lookwell::studio
