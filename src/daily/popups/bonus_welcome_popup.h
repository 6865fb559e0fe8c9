#pragma once

#include "daily/popups/paged_popup.h"

namespace lookwell {

// Introduces the bonus levels, on the storage screen.
class BonusWelcomePopup : public PagedPopup {
 public:
  void Close() override;
  // For a first page that has a button of its own.
  void FirstButtonContinueOnClick();

 private:
  std::string LastLabel() const override;
  void Finish() override { Hide(); }
};

}  // namespace lookwell
