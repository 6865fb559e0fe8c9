/*
 * Feeds extreme and negative numbers into the game as remote values and saved counters, then plays
 * on through the real buttons to see what they do. Each run gets its own numbered data folder, so
 * nothing saved in one run reaches the next. Remote values and the hook that runs before boot are
 * set ahead of StartAtLevel, as they have to be in place when the game starts. Results are read
 * from the screen, from the live save data and, once the game has quit, from the save file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "data/save/data_controller.h"
#include "localization/texts.h"
#include "platform/files.h"
#include "play/hints/hint_bonus_controller.h"
#include "support/level_journey.h"

namespace lookwell {
namespace {

using NumbersFromOutside = LevelJourney;

// The numeric remote values. The level's time goes on its own, as a time that was cut short would
// end the level before anything is tried, and so does the offer's delay, at whose largest the offer
// never comes.
const std::vector<std::vector<const char*>> kRemoteNumbers = {
    {"rate_and_review_index", "inter_start_index", "inter_show_interval",
     "daily_challenge_popup_index", "show_inter_after_daily_interval",
     "show_inter_on_restart_app_interval", "inter_normal_loyal_level",
     "inter_normal_loyal_ads_inrow", "inter_normal_loyal_ads_default",
     "inter_show_onlaunch_after_level", "count_of_calendar_months_in_the_past", "misclick_count",
     "misclick_time_interval", "promo_hint_reward", "promo_hint_free_on_start",
     "inter_time_interval", "Red_Dot", "incorrect_inter_time", "daily_challenge_time"},
    {"level_time"},
    {"promo_hint_time"},
};

TEST_F(NumbersFromOutside, AnyNumberLeavesTheFirstLevelPlayableAndNoCounterBelowZero) {
  int run = 0;
  // The last value, 4294967297, does not fit 32 bits: cut to an int it becomes 1, while the remote
  // JSON carries it whole.
  for (const std::int64_t value : {std::int64_t{INT_MIN}, std::int64_t{-1}, std::int64_t{0},
                                   std::int64_t{INT_MAX}, (std::int64_t{1} << 32) + 1}) {
    for (const auto& keys : kRemoteNumbers) {
      SCOPED_TRACE(fmt::format("{} and {} more set to {}", keys.front(), keys.size() - 1, value));
      // Five values times three groups of keys make folders 1 to 15.
      options.dataFolder = dataFolder / std::to_string(++run);
      nlohmann::json remote{{"promo_hint_enabled", true}};
      for (const char* key : keys) remote[key] = value;
      // The saved counters come from outside too.
      const int saved = static_cast<int>(value);
      options.beforeBoot = [saved] {
        GameSaveData& data = DataController::Data();
        data.SetBonusHintCount(saved);
        data.SetFoundedHiddenItems(saved);
        data.Save();
      };
      SetRemoteValues(remote.dump());
      StartAtLevel(1);
      EXPECT_GE(HintBonusController::HintAmount(), 0);
      Tap("ButtonPlay");
      WaitForPlay();

      const std::string_view first = keys.front();
      // With no hints in hand the hint button leads to a video first, so the amount has to be read
      // before the tap.
      const bool isPaid = HintBonusController::HintAmount() == 0;
      Tap("buttonHint");
      if (isPaid) WatchVideo();
      Tap("HintItemButton");
      FindItems(1);
      // One item comes from the hint and one from FindItems, which makes 2 of 15.
      EXPECT_TRUE(Shows("2/15"));
      // Holds even for a run that starts from a saved INT_MIN, so a negative counter must not
      // simply be counted up from where it was.
      EXPECT_GE(DataController::Data().FoundedHiddenItems(), 1);
      if (first != "promo_hint_time" || value != INT_MAX) {
        Tap("premiumHint");
        WatchVideo();
      }
      EXPECT_GE(HintBonusController::HintAmount(), 0);
      Quit();

      // Read after Quit, so that it holds what the game wrote last.
      const auto file = nlohmann::json::parse(Files::Read(options.dataFolder / "GameSave.json"));
      EXPECT_GE(file["BonusHintCount"].get<int>(), 0);
      EXPECT_GE(file["FoundedHiddenItems"].get<int>(), 0);
    }
  }
}

// Below zero, these numbers say "never" or "from the start".
TEST_F(NumbersFromOutside, ANegativeValueMeansWhatTheRulesMakeOfIt) {
  struct Case {
    const char* values;
    int level;
    bool hasInterstitialAtPlay;
    // What the win of that level must not open.
    const char* notOffered;
  };
  int run = 0;
  // A case with no notOffered ends once play has begun; the others go on to win the level.
  for (const auto& [values, level, hasInterstitialAtPlay, notOffered] : {
           Case{R"({"rate_and_review_index": -1})", 5, false, "dialogOk"},
           Case{R"({"daily_challenge_popup_index": -1})", 4, false, "tryLaterBtn"},
           Case{R"({"inter_start_index": -1, "inter_show_interval": 0})", 1, true, nullptr},
           Case{R"({"inter_show_interval": -1})", 4, true, nullptr},
       }) {
    SCOPED_TRACE(values);
    options.dataFolder = dataFolder / std::to_string(++run);
    options.beforeBoot = nullptr;
    SetRemoteValues(values);
    StartAtLevel(level);
    Tap("ButtonPlay");
    // Either may come first, and waiting for the level alone would hide which one it was.
    WaitUntil("the level or an interstitial",
              [&] { return CanTap("buttonPause") || CanTap("adClose"); });
    EXPECT_EQ(CanTap("adClose"), hasInterstitialAtPlay);
    WaitForPlay();
    if (notOffered) {
      FindItems(15);
      WaitUntil("the result",
                [&] { return CanTap(notOffered) || CanTap("nextButton") || CanTap("adClose"); });
      // An interstitial may lie over the result, and the checks below need the result itself.
      if (CanTap("adClose")) CloseAd();
      // Gives a late offer time to open; checked at once, its absence would prove little.
      Wait(2);
      EXPECT_FALSE(CanTap(notOffered));
      EXPECT_TRUE(CanTap("nextButton"));
    }
    Quit();
  }
}

TEST_F(NumbersFromOutside, ASavedLevelBelowOneIsTheFirst) {
  // Both the menu and the level itself must show 1 for a saved -5.
  StartAtLevel(-5);
  EXPECT_TRUE(Shows(Texts::Game_level(1)));
  Tap("ButtonPlay");
  WaitForTarget("HiddenItemView");
  EXPECT_TRUE(Shows(Texts::Game_level(1)));
}

}  // namespace
}  // namespace lookwell
