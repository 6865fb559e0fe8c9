#pragma once

#include <array>
#include <cstddef>

namespace lookwell {

// The characters that mean something in CSV text, shared by the reader and the writer.
class CsvCommon {
 public:
  char Delimiter() const { return specialChars[delimiterIndex]; }
  void SetDelimiter(char value) { specialChars[delimiterIndex] = value; }
  char Quote() const { return specialChars[quoteIndex]; }
  void SetQuote(char value) { specialChars[quoteIndex] = value; }

 protected:
  static constexpr std::size_t delimiterIndex = 0;
  static constexpr std::size_t quoteIndex = 1;

  CsvCommon() = default;

  std::array<char, 4> specialChars = {',', '"', '\r', '\n'};
};

}  // namespace lookwell
