#include "foundation/spare/string_extension.h"

#include <locale>

#include "engine/core/utf8.h"
#include "platform/device.h"

namespace lookwell {
namespace {

std::u32string LowerCase(std::string_view text, bool hasDotlessI = false) {
  const std::locale unicode("C.UTF-8");
  std::u32string lower;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t c = NextCodePoint(text, position);
    lower += hasDotlessI && c == U'I' ? U'ı' : std::tolower(static_cast<wchar_t>(c), unicode);
  }
  return lower;
}

}  // namespace

bool StringExtension::EqualsAnyCaseInvariant(std::string_view a, std::string_view b) {
  return LowerCase(a) == LowerCase(b);
}

bool StringExtension::ContainsAnyCaseInvariant(std::string_view haystack, std::string_view needle) {
  return LowerCase(haystack).find(LowerCase(needle)) != std::u32string::npos;
}

bool StringExtension::ContainsAnyCase(std::string_view haystack, std::string_view needle) {
  const std::string& locale = Device::Current().locale;
  const bool hasDotlessI = locale.starts_with("tr") || locale.starts_with("az");
  return LowerCase(haystack, hasDotlessI).find(LowerCase(needle, hasDotlessI)) !=
         std::u32string::npos;
}

}  // namespace lookwell
