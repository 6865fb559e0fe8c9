#pragma once

#include <optional>
#include <string>
#include <string_view>

// The contents of the game's object store, made on demand. Any thread may call these.
namespace lookwell::studio {

// Whether the key names a catalogue, a month file or a bundle. Paints nothing.
bool HasObject(std::string_view key);

// The object's bytes, the same for the same key; nothing for a key that names nothing. Throws
// std::runtime_error, naming the package to install, when the emoji font is missing.
std::optional<std::string> MakeObject(std::string_view key);

}  // namespace lookwell::studio
