#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lookwell {

// How much of a name from outside (a key from a downloaded list, a name in a bundle, a host) a
// line of the log shows, and how much of a reply's text.
inline constexpr std::size_t kShownNameBytes = 200;
inline constexpr std::size_t kShownReplyBytes = 300;

// Text that comes from outside the game, made fit to stand inside one line of the log. Plain text
// stays as it is. Text that holds a line break, another control character (C0, DEL, C1), U+2028,
// U+2029, a bidirectional control or bytes that are not UTF-8 is quoted with those escaped, such
// as "a\nb" or "\u202e", so that it can neither start a line of its own nor reorder or hide
// what the terminal shows. Text longer than `maxBytes` is cut at a character's end, quoted, and
// followed by its whole length.
std::string OutsideText(std::string_view text, std::size_t maxBytes = kShownNameBytes);

// A reply's body as the log shows it: its first few hundred bytes, and its whole length when they
// are not all.
inline std::string OutsideReply(std::string_view body) {
  return OutsideText(body, kShownReplyBytes);
}

// Any text with what could start a line of the log or drive a terminal escaped as OutsideText does,
// but neither quoted nor cut: the log's last guard for every line it writes.
std::string WithoutControls(std::string_view text);

}  // namespace lookwell
