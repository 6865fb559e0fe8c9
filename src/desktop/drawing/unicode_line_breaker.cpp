#include "desktop/drawing/unicode_line_breaker.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <stdexcept>
#include <string>

namespace lookwell {

UnicodeLineBreaker::UnicodeLineBreaker(std::string_view locale) {
  // The locale comes as ll_CC, which is also how the library names them.
  UErrorCode status = U_ZERO_ERROR;
  iterator = ubrk_open(UBRK_LINE, std::string(locale).c_str(), nullptr, 0, &status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("No line breaking rules: ") + u_errorName(status));
  }
}

UnicodeLineBreaker::~UnicodeLineBreaker() { ubrk_close(iterator); }

std::vector<std::size_t> UnicodeLineBreaker::LineStarts(std::string_view paragraph) {
  UErrorCode status = U_ZERO_ERROR;
  // Over UTF-8 the iterator's positions are byte offsets.
  UText* text = utext_openUTF8(nullptr, paragraph.data(), std::ssize(paragraph), &status);
  ubrk_setUText(iterator, text, &status);
  std::vector<std::size_t> starts;
  if (U_SUCCESS(status)) {
    for (int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
      if (static_cast<std::size_t>(at) < paragraph.size()) starts.push_back(at);
    }
  }
  // The iterator keeps a view of the paragraph, which must not outlive it.
  UText* none = utext_openUTF8(text, "", 0, &status);
  ubrk_setUText(iterator, none, &status);
  utext_close(none);
  return starts;
}

}  // namespace lookwell
