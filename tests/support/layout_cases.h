#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/graphics/text_layout.h"

namespace lookwell {

// A text laid out at size 20 in a room, and the lines that it should break into.
struct LayoutCase {
  std::string text;
  Vec2 room;
  std::vector<std::string> lines;
  bool shrinks;
};

// Each must also fit its room, with the host of the running application.
inline void ExpectLayouts(std::span<const LayoutCase> cases) {
  for (const auto& [text, room, lines, shrinks] : cases) {
    const TextLayout layout = LayOutText({.text = text, .fontSize = 20, .room = room});
    std::vector<std::string> got;
    for (const auto& line : layout.lines) got.push_back(line.text);
    EXPECT_EQ(got, lines);
    EXPECT_EQ(layout.fontSize < 20, shrinks) << text;
    EXPECT_TRUE(layout.Size().x <= room.x && layout.Size().y <= room.y) << text;
  }
}

}  // namespace lookwell
