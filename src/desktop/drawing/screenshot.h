#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace lookwell {

class FontLibrary;
class IRenderer;

// Draws one frame in memory, with no need of a display.
Bitmap DrawOffscreen(Vec2 size, FontLibrary& fonts, const std::function<void(IRenderer&)>& draw);

// Throws std::runtime_error when the file cannot be written.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace lookwell
