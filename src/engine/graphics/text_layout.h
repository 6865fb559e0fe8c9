#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/font.h"

namespace lookwell {

struct TextRequest {
  bool operator==(const TextRequest&) const = default;

  std::string text;
  Font font;
  float fontSize = 48;
  bool wraps = true;
  Vec2 room{0};
};

struct TextLayout {
  static constexpr float kLineHeightEms = 1.3f;

  struct Line {
    std::string text;
    float width = 0;
  };

  Vec2 Size() const;

  std::vector<Line> lines;
  float fontSize = 0;
};

// The pieces of a paragraph between the places where a line may end, whatever its size.
std::vector<std::string> LinePieces(std::string_view paragraph);

// Breaks the text into lines at the largest size, up to the one asked for, that fits the room.
TextLayout LayOutText(const TextRequest& request);

}  // namespace lookwell
