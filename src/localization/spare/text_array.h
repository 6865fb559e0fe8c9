#pragma once

#include <numeric>
#include <string>
#include <vector>

namespace lookwell {

// A base for a fixed set of texts with an order that a subclass may rearrange.
class TextArray {
 public:
  virtual ~TextArray() = default;

  virtual std::vector<std::string> Array() const = 0;
  std::size_t Count() const { return Array().size(); }

 protected:
  // Takes the length of Array(), which a constructor cannot ask its subclass for.
  explicit TextArray(std::size_t count) : indexes(count) {
    std::iota(indexes.begin(), indexes.end(), 0);
  }

  std::vector<int> indexes;
};

}  // namespace lookwell
