#pragma once

namespace lookwell {

// The consent package, which knows what privacy law the player lives under.
class ConsentService {
 public:
  virtual ~ConsentService() = default;

  virtual bool IsUnderGdpr() const = 0;
};

}  // namespace lookwell
