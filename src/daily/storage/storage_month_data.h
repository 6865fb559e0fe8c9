#pragma once

namespace lookwell {

// How far one month has been played.
struct StorageMonthData {
  int Year = 0;
  int Month = 0;
  int CompletedDays = 0;
  int TotalDays = 0;
};

}  // namespace lookwell
