#pragma once

#include "daily/popups/paged_popup.h"

namespace lookwell {

// Introduces the daily challenge. The first time it is closed, today's stage starts.
class WelcomePopup : public PagedPopup {
 public:
  void Hide() override;
  void Open() override;
  void Close() override;

 private:
  std::string LastLabel() const override;
  void Finish() override { Close(); }
};

}  // namespace lookwell
