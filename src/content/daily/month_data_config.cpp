/*
 * Names the cache file and object key of one month, and holds its content, which starts as a
 * placeholder and is replaced whole by TryParse or SetData.
 */
#include "content/daily/month_data_config.h"

#include "data/daily/config.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/parse_json.h"

namespace lookwell {

std::filesystem::path MonthDataConfig::ConfigsRoot() {
  return CreateFolder(rootPath() / Config::DataDirectoryName() / "MonthConfigs");
}

std::string MonthDataConfig::FileNameOf(int year, int month) {
  return fmt::format("{}-{}.json", year, month);
}

std::string MonthDataConfig::GetMonthJsonPath(int year, int month) {
  const bool isIos = Device::Current().kind == DeviceKind::Ios;
  return (isIos ? "IOS/daily/" : "Android/daily/") + FileNameOf(year, month);
}

std::filesystem::path MonthDataConfig::GetSaveMonthJsonPath(int year, int month) {
  return ConfigsRoot() / FileNameOf(year, month);
}

MonthDataConfig::MonthDataConfig(std::optional<MonthData> given, int year, int month)
    : BaseDigitalOceanConfig(GetSaveMonthJsonPath(year, month)), year(year), month(month) {
  data.bonus_level.bonus_level_id = 1;
  // One entry for each day, so 29 for February 2024, before any content is read.
  data.challenges.resize(DateTime::DaysInMonth(year, month));
  LoadFromFile();
  // Comes last, so that given content wins over whatever the cache file put into data.
  if (given) data = std::move(*given);
}

bool MonthDataConfig::TryParse(const std::string& text) {
  if (text.empty()) {
    Log::Warning("NULL JSON CONFIG DAILY");
    return false;
  }
  try {
    // FromJson throws before the assignment, so a text that does not read leaves the earlier
    // content in place.
    data = MonthData::FromJson(text);
    return true;
  } catch (const JsonError& error) {
    Log::Error("The month file {} does not read: {}", FileNameOf(year, month), error.what());
    return false;
  }
}

}  // namespace lookwell
