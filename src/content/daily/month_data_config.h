#pragma once

#include <optional>

#include "data/config/base_digital_ocean_config.h"
#include "data/daily/month_data.h"

namespace lookwell {

// The downloadable content of one month of the daily challenge. Main thread only.
class MonthDataConfig final : public BaseDigitalOceanConfig {
 public:
  // The months' cache folder; created when it is missing.
  static std::filesystem::path ConfigsRoot();
  // "2024-5.json".
  static std::string FileNameOf(int year, int month);
  // The object key.
  static std::string GetMonthJsonPath(int year, int month);
  // The cache file.
  static std::filesystem::path GetSaveMonthJsonPath(int year, int month);

  // Starts with the given content, else the cached one, else a placeholder that is not loaded.
  MonthDataConfig(std::optional<MonthData> given, int year, int month);

  const MonthData& Data() const { return data; }
  void SetData(MonthData value) { data = std::move(value); }

  std::string GetCloudPath() const override { return GetMonthJsonPath(year, month); }
  bool TryParse(const std::string& text) override;

 private:
  const int year;
  const int month;
  MonthData data;
};

}  // namespace lookwell
