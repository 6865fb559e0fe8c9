/*
 * Scores each candidate emoji and offers the one with the lowest reluctance. Records belong to
 * families, so dealing one emoji makes its relatives less welcome too, while nearness and colour
 * are judged for the emoji itself.
 */
#include "studio/scene/dealer.h"

#include <limits>

namespace lookwell::studio {
namespace {

constexpr double kSingleShare = 0.45;

// Reluctances, where 1 is that against an object that has been dealt once.
constexpr double kAgainstOppositeColor = 4;
constexpr double kAgainstNearby = 3;
constexpr double kAgainstRepeatingSingle = 4.5;

constexpr double kAgainstWithheld = 1000;

}  // namespace

double Dealer::Family::Reluctance() const {
  if (withheld) return kAgainstWithheld;
  // A single dealt once costs 4.5, more than another family dealt four times. After a second
  // showing it is no longer unique and costs 2.
  return single && appearances == 1 ? kAgainstRepeatingSingle : appearances;
}

char32_t Dealer::Offer(const Things& things, std::u32string_view nearby,
                       std::optional<Color> like) {
  char32_t best = 0;
  double least = std::numeric_limits<double>::max();
  for (char32_t emoji : things.emoji) {
    double reluctance = RecordOf(emoji).Reluctance() + chance.Between(0, like ? 0.3 : 1);
    if (nearby.find(emoji) != nearby.npos) reluctance += kAgainstNearby;
    // Colour can only add reluctance, so a candidate that has already lost skips the colour
    // lookup.
    if (like && reluctance < least)
      reluctance += kAgainstOppositeColor * Distance(*like, ColorOf(emoji));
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

Dealer::Family& Dealer::RecordOf(char32_t emoji) {
  Family*& family = familyOfEmoji[emoji];
  // Pointers into a std::map survive later insertions, so they can be kept. Each new emoji spends
  // a draw here, but an existing family keeps its record.
  if (!family)
    family =
        &families.try_emplace(FamilyOf(emoji), Family{chance.Odds(kSingleShare)}).first->second;
  return *family;
}

}  // namespace lookwell::studio
