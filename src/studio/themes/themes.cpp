/*
 * Keeps the table that links theme names to their staging functions, for listing and for lookup by
 * name.
 */
#include "studio/themes/themes.h"

#include <stdexcept>
#include <string>

namespace lookwell::studio {
namespace {

// Names and functions need not match: "easter" runs StageSpringGarden. The table is static, so
// returned spans and references stay valid.
constexpr Theme kThemes[] = {
    {"hamsters", StageBurrow},     {"beach", StageBeach},     {"bedroom", StageBedroom},
    {"cafe", StageCafe},           {"dance", StageDanceHall}, {"dogs", StageDogPark},
    {"easter", StageSpringGarden}, {"faces", StageCircus},    {"other", StageMarket},
};

}  // namespace

std::span<const Theme> Themes() { return kThemes; }

const Theme& ThemeNamed(std::string_view name) {
  for (const Theme& theme : kThemes) {
    if (theme.name == name) return theme;
  }
  throw std::invalid_argument("There is no theme named " + std::string(name));
}

}  // namespace lookwell::studio
