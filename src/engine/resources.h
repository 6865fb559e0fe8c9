#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace lookwell {

// What ships with the game, by name: files of the resource folder, and values (templates,
// settings assets) that start-up registers.
class Resources {
 public:
  // The name includes the extension. Any thread may call it.
  static std::optional<std::string> ReadFile(std::string_view name);

  // The name has no extension ("icons/gear"). A missing picture is logged and shows as nothing.
  static Sprite LoadSprite(std::string_view name);

  static void Register(std::string_view name, std::any value);
  // None when nothing has that name, or it is no T.
  template <class T>
  static const T* Find(std::string_view name) {
    return std::any_cast<T>(FindAny(name));
  }

 private:
  static const std::any* FindAny(std::string_view name);
};

}  // namespace lookwell
