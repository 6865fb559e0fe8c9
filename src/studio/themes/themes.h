#pragma once

#include <span>
#include <string_view>

namespace lookwell::studio {

class Scene;

// A kind of place. Its function fills a scene of any size with a new layout each time.
struct Theme {
  std::string_view name;
  void (*stage)(Scene&);
};

std::span<const Theme> Themes();
// Throws std::invalid_argument for a name that is not a theme's.
const Theme& ThemeNamed(std::string_view name);

void StageBeach(Scene& scene);
void StageBedroom(Scene& scene);
void StageBurrow(Scene& scene);
void StageCafe(Scene& scene);
void StageCircus(Scene& scene);
void StageDanceHall(Scene& scene);
void StageDogPark(Scene& scene);
void StageMarket(Scene& scene);
void StageSpringGarden(Scene& scene);

}  // namespace lookwell::studio
