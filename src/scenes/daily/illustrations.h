#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// A small scene that explains one idea of the daily challenge; it paints about its card's middle.
using Illustration = void (*)(GameObject& card);

// A sky-blue card as wide as a popup's content.
constexpr float kIllustrationHeight = 440;
GameObject& BuildIllustration(GameObject& parent, Illustration illustration);

namespace Illustrations {

void PictureOfTheDay(GameObject& card);
void MissedDay(GameObject& card);
void MonthPrize(GameObject& card);
void MonthBadges(GameObject& card);
void SearchThePicture(GameObject& card);
// This one moves.
void OpenedPrize(GameObject& card);

}  // namespace Illustrations

}  // namespace lookwell
