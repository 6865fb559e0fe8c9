#pragma once

#include <string_view>
#include <vector>

#include "engine/host/host.h"

struct UBreakIterator;

namespace lookwell {

// The line breaking rules of the Unicode standard, with dictionaries for the scripts that put no
// spaces between words. For the main thread only.
class UnicodeLineBreaker : public ILineBreaker {
 public:
  // The locale tailors the rules, as Japanese does for small kana. Throws std::runtime_error when
  // the rules cannot be loaded.
  explicit UnicodeLineBreaker(std::string_view locale);
  UnicodeLineBreaker(const UnicodeLineBreaker&) = delete;
  UnicodeLineBreaker& operator=(const UnicodeLineBreaker&) = delete;
  ~UnicodeLineBreaker() override;

  std::vector<std::size_t> LineStarts(std::string_view paragraph) override;

 private:
  UBreakIterator* iterator;
};

}  // namespace lookwell
