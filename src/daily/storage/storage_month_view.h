#pragma once

#include <string>

#include "daily/storage/storage_month_data.h"
#include "data/daily/bonus_level_data.h"
#include "engine/core/event.h"
#include "ui/views/base_view.h"

namespace lookwell {

class StorageActiveMonthView;
class StorageDisabledMonthView;

// One month's card on the storage screen. It shows its unlocked face once every day is done.
class StorageMonthView : public BaseView<StorageMonthData> {
 public:
  static Event<BonusLevelData>& BonusLevelChoosed();

  static std::string GetMonthLabel(int month, bool withLineCut);
  // The month with its year, in the order of the device's language.
  static std::string GetTitle(const StorageMonthData& month);

  Handle<StorageActiveMonthView> activeView;
  Handle<StorageDisabledMonthView> disabledView;

 private:
  void OnCreate() override;
  void OnOpen() override;
};

}  // namespace lookwell
