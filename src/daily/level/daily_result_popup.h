#pragma once

#include "play/screens/result_popup.h"

namespace lookwell {

// What the daily win and lose popups share: in place of a level number, the days done this month.
class DailyResultPopup : public ResultPopup {
 public:
  static bool isJpOrKo();

  void SetParams(int level, int found, int from) override;
};

}  // namespace lookwell
