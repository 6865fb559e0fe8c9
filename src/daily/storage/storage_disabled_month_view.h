#pragma once

#include <string>

#include "daily/storage/storage_month_data.h"
#include "ui/views/base_view.h"

namespace lookwell {

class PushButton;
class Text;

// The locked face of a month's card: how many days are still to play.
class StorageDisabledMonthView : public BaseView<StorageMonthData> {
 public:
  static std::string Getlabel(int days);

  PushButton& MonthButton() const { return *monthButton; }

  Handle<Text> monthLabel;
  Handle<Text> descriptionLabel;
  Handle<PushButton> monthButton;

 private:
  void OnOpen() override;
};

}  // namespace lookwell
