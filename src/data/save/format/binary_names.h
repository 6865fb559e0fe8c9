#pragma once

// The names that the models go by in MS-NRBF. Copies in the cloud carry them: never change one.
namespace lookwell::binary_names {

inline constexpr char kLibrary[] =
    "Lookwell, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr char kGameSave[] = "GameSave";
inline constexpr char kGameSaveModel[] = "GameSaveData+Model";
inline constexpr char kZoomItLevel[] = "GameSaveData+ZoomItLevelData";

inline constexpr char kYear[] = "Quillfen.DailyChallenge.Year";
inline constexpr char kMonth[] = "Quillfen.DailyChallenge.Month";
inline constexpr char kDailyModel[] = "Quillfen.DailyChallenge.DailyChallengeData+Model";
inline constexpr char kDayEntry[] = "Quillfen.DailyChallenge.DailyChallengeData+DailyDayData";
inline constexpr char kDayInfo[] = "Quillfen.DailyChallenge.DailyChallengeData+DailyLevelInfoModel";
inline constexpr char kMonthEntry[] = "Quillfen.DailyChallenge.DailyChallengeData+MonthBonusData";
inline constexpr char kMonthInfo[] = "Quillfen.DailyChallenge.DailyChallengeData+BonusLevelModel";

}  // namespace lookwell::binary_names
