#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fmt/args.h>

#include <map>
#include <optional>
#include <regex>

#include "daily/daily_challenge_manager.h"
#include "data/backend/internet_connection_controller.h"
#include "desktop/device/recording_link_opener.h"
#include "desktop/stand_ins/ads/house_mediation.h"
#include "engine/graphics/display_list.h"
#include "engine/widgets/text.h"
#include "localization/localization_document.h"
#include "localization/localization_settings.h"
#include "localization/texts.h"
#include "platform/ads/mediation_sdk.h"
#include "play/normal/first_level_tutorial.h"
#include "support/bonus_journey.h"
#include "support/stand_in.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

// Below this share of its size a text is cramped, unless a single word is what does not fit.
constexpr float kSmallestShare = 0.8f;

// The texts of the table that no widget shows, and why. A key that is neither shown on the screens
// below nor listed here fails the test, so that a new text is laid out wherever it appears. A key
// that ends in '*' stands for all that begin so.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kNeverShown = {
    {"goes to the phone's notifications", {"notification_*"}},
    {"belongs to the tools of development builds", {"test_*", "texts_level"}},
    {"is a reminder that nothing schedules", {"text_local_*"}},
    {"marks a part of the table", {"fields_below_are_not_used"}},
    {"is asked for by no code",
     {"label_sounds",
      "label_music",
      "button_close",
      "button_great",
      "button_retry",
      "button_ImIn",
      "game_result_notEnough",
      "game_result_notAllObjectsFound",
      "text_allLevelsComplete",
      "text_popup_freePromo",
      "text_welcomeToDaily",
      "text_levelLeft",
      "text_plusTwoHint",
      "text_alreadyGetHints",
      "error_ConnectionIssues",
      "texts_completedailychallenge",
      "texts_collectallstarsforagive",
      "texts_days",
      "texts_completed",
      "texts_welcometodailychallenge",
      "texts_gotit",
      "texts_1of15",
      "texts_welldone",
      "texts_differencesfound1of15",
      "texts_differencesfound",
      "texts_dailybonus",
      "texts_1of15differences",
      "texts_differences",
      "texts_hint",
      "texts_completed2",
      "texts_goodjob",
      "texts_youareawesome",
      "texts_keepyourprogress",
      "texts_restart",
      "texts_findalldifferences",
      "texts_store",
      "texts_free",
      "texts_sharetofacebook",
      "texts_bonus_NotAllFound",
      "texts_bonus_ooops",
      "texts_allDailyChallengesComplete",
      "misclick_popup_ads_title",
      "misclick_popup_ads_subtitle",
      "misklick_popup_ads_button",
      "tutorial_temp_key4",
      "tutorial_temp_key5",
      "tutorial_temp_key6",
      "tutorial_temp_key7",
      "tutorial_temp_key8",
      "tutorial_temp_key9",
      "tutorial_win_popup_startbtn",
      "tutorPopup_header",
      "consent_flow"}},
};

std::optional<std::string_view> WhyNeverShown(std::string_view key) {
  for (const auto& [reason, keys] : kNeverShown) {
    for (const std::string_view listed : keys) {
      if (listed.ends_with('*') ? key.starts_with(listed.substr(0, listed.size() - 1))
                                : key == listed)
        return reason;
    }
  }
  return std::nullopt;
}

// Texts that one widget shows in turn, of which the screens visited show one.
const std::vector<std::vector<std::string_view>> kTurns = {
    {"texts_january", "texts_february", "texts_march", "texts_april", "texts_may", "texts_june",
     "texts_july", "texts_august", "texts_september", "texts_october", "texts_november",
     "texts_december"},
};

// Where a text of the table is shown, in the box and at the size that the scene gives it.
struct Widget {
  // Its text in that language, with the values put in.
  std::string Text(LanguageId language) const {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    std::string text =
        before + fmt::vformat(Texts::Document().Item(key, language), arguments) + after;
    if (blanksBreak) std::ranges::replace(text, ' ', '\n');
    return text;
  }

  std::string place;
  TextRequest request;
  std::string key;
  std::vector<std::string> values;
  // What the code puts around the text.
  std::string before;
  std::string after;
  bool blanksBreak = false;

  // Shown as the whole text.
  bool IsAll() const { return before.empty() && after.empty(); }
};

// A text of the table in English; one that takes values matches any.
struct EnglishText {
  std::string key;
  std::string text;
  std::optional<std::regex> pattern;
};

std::vector<EnglishText> EnglishTexts() {
  std::vector<EnglishText> texts;
  for (const auto& [key, localized] : Texts::Document().localizedDictionary) {
    const std::string& text = Texts::Document().Item(key, LanguageId::English);
    EnglishText english{key, text};
    if (text.find("{0}") != text.npos) {
      const std::string escaped =
          std::regex_replace(text, std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
      english.pattern = std::regex(std::regex_replace(escaped, std::regex(R"(\{\d\})"), "(.+)"));
    }
    texts.push_back(std::move(english));
  }
  return texts;
}

// Plays through the screens in English, in a country that asks for consent, and finds the widget of
// each text of the table that it shows. Each of those texts is then laid out in every language in
// its own widget.
class TextFit : public BonusJourney, public testing::WithParamInterface<Vec2> {
 protected:
  TextFit() {
    options.locale = "en_GB";
    options.screen = GetParam();
  }

  void FindWidgets(std::string_view screen) {
    if (english.empty()) english = EnglishTexts();
    std::vector<std::pair<Widget, Handle<lookwell::Text>>> added;
    for (const DisplayItem& item : DisplayList()) {
      const auto* text = dynamic_cast<const lookwell::Text*>(item.graphic);
      if (!text || text->GetText().empty()) continue;
      const Widget widget{.place = fmt::format("{}, {}", screen, text->Object().Name()),
                          .request = {.font = text->GetFont(),
                                      .fontSize = text->FontSize(),
                                      .wraps = text->Wraps(),
                                      .room = text->Rect().Size()}};
      std::vector<Widget> found = Matches(text->GetText());
      // The sound switches break their labels at each blank.
      std::string joined = text->GetText();
      std::ranges::replace(joined, '\n', ' ');
      if (found.empty() && joined != text->GetText()) {
        found = Matches(joined);
        for (Widget& match : found) match.blanksBreak = true;
      }
      std::ranges::move(HeldTexts(text->GetText()), std::back_inserter(found));
      for (const std::vector<std::string_view>& turns : kTurns) {
        const auto shown = std::ranges::find_first_of(found, turns, {}, &Widget::key);
        if (shown == found.end()) continue;
        const Widget same = *shown;
        for (const std::string_view key : turns) {
          if (key != same.key) found.push_back({.key = std::string(key), .values = same.values});
        }
      }
      for (Widget& match : found) {
        match.place = widget.place;
        match.request = widget.request;
        std::vector<Widget>& shown = widgets[match.key];
        // A text in several widgets of one box and size is laid out once.
        if (std::ranges::none_of(shown,
                                 [&](auto& other) { return other.request == match.request; })) {
          shown.push_back(match);
          added.emplace_back(std::move(match), *text->Object().Get<lookwell::Text>());
        }
      }
    }
    // Only now, since frames build the display list anew.
    for (const auto& [widget, shown] : added) LayOut(widget, shown);
  }

  // The keys whose English this is, each with the values in it.
  std::vector<Widget> Matches(const std::string& shown) const {
    std::vector<Widget> matches;
    for (const EnglishText& text : english) {
      std::smatch values;
      if (text.pattern ? std::regex_match(shown, values, *text.pattern) : text.text == shown) {
        Widget& match = matches.emplace_back(Widget{.key = text.key});
        for (std::size_t i = 1; i < values.size(); ++i) match.values.push_back(values[i]);
      }
    }
    return matches;
  }

  // The keys of the longest text of the table that this holds with no other words, for a text that
  // the code builds of one and numbers or signs.
  std::vector<Widget> HeldTexts(const std::string& shown) const {
    const auto hasNoWord = [](std::string_view rest) {
      return std::ranges::none_of(
          rest, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    };
    std::vector<Widget> held;
    std::size_t longest = 0;
    for (const EnglishText& text : english) {
      const std::size_t at = shown.find(text.text);
      if (text.pattern || text.text.size() < longest || text.text == shown || at == shown.npos)
        continue;
      Widget match{.key = text.key,
                   .before = shown.substr(0, at),
                   .after = shown.substr(at + text.text.size())};
      if (!hasNoWord(match.before) || !hasNoWord(match.after)) continue;
      if (text.text.size() > longest) held.clear();
      longest = text.text.size();
      held.push_back(std::move(match));
    }
    return held;
  }

  // The size at which the widget draws its text in that language in that room, if that is below
  // its share of the widget's size though one of its lines could break once more.
  static std::optional<float> CrampedSize(const Widget& widget, LanguageId language, Vec2 room) {
    TextRequest request = widget.request;
    request.text = widget.Text(language);
    request.room = room;
    const TextLayout layout = LayOutText(request);
    const bool couldBreak = request.wraps && std::ranges::any_of(layout.lines, [](auto& line) {
                              return LinePieces(line.text).size() > 1;
                            });
    if (layout.fontSize >= request.fontSize * kSmallestShare || !couldBreak) return std::nullopt;
    return layout.fontSize;
  }

  // In every language. Where the text is cramped in the box that its English has, it is put in the
  // widget, since some scenes fit the box to the lines.
  void LayOut(const Widget& widget, Handle<lookwell::Text> shown) {
    for (const LanguageId language : Texts::Document().languages) {
      if (!CrampedSize(widget, language, widget.request.room)) continue;
      Vec2 room = widget.request.room;
      // A toast may have gone meanwhile.
      if (shown) {
        const std::string english = shown->GetText();
        shown->SetText(widget.Text(language));
        Game().RunFrames(2);
        room = shown->Rect().Size();
        shown->SetText(english);
        Game().RunFrames(2);
      }
      const auto size = CrampedSize(widget, language, room);
      if (!size) continue;
      cramped.push_back(fmt::format("{} in {} ({}): \"{}\" at {:.0f} of {:.0f} in {:.0f} x {:.0f}",
                                    widget.key, widget.place, LanguageName(language),
                                    widget.Text(language), *size, widget.request.fontSize, room.x,
                                    room.y));
    }
  }

  void VisitTheFirstRun() {
    Start();
    WaitForTarget("AcceptBtn");
    FindWidgets("the terms");
    Tap("AcceptBtn");
    FindWidgets("the consent");
    Tap("optionBtn");
    FindWidgets("the ad options");
    Tap("saveBtn");
    WaitUntil("the tutorial",
              [] { return FirstLevelTutorial::InTutorial() && !TransitionScreen::IsVisible(); });
    Wait(1);
    FindWidgets("the tutorial");
    Miss();
    Pinch(ScreenMiddle(), 200, 600);
    Tap("HiddenItemView");
    WaitForText(Texts::Tutorial_temp_key2());
    FindWidgets("the tutorial's zoom");
    Pinch(ScreenMiddle(), 200, 500);
    WaitForText(Texts::Tutorial_temp_key3());
    FindWidgets("the tutorial's last tap");
    Quit();
  }

  void VisitTheMenu() {
    StartAtLevel(2);
    FindWidgets("the menu");
    Back();
    FindWidgets("the question to quit");
    Tap("buttonNo");
    Tap("ButtonSettings");
    Wait(0.5);
    FindWidgets("the settings");
    for (const char* button : {"soundsButton", "musicButton", "vibroButton"}) Tap(button);
    FindWidgets("the settings with every switch off");
    Tap("buttonRateUs");
    FindWidgets("the rate prompt");
    Tap("buttonEnjoy");
    FindWidgets("the rate prompt of a happy player");
    Tap("buttonNotRate");
    Tap("buttonRateUs");
    Tap("buttonNotEnjoy");
    FindWidgets("the rate prompt of an unhappy player");
    Back();
    Tap("ButtonSettings");
    Tap("buttonMoreGames");
    Wait(1);
    FindWidgets("more games");
    // The settings come back once the page has closed.
    Back();
    Wait(0.5);
    StandIn<RecordingLinkOpener, LinkOpener>().fails = true;
    Tap("buttonTerms");
    FindWidgets("the toast");
    Quit();

    options.device = DeviceKind::Ios;
    StartAtLevel(2);
    Tap("ButtonSettings");
    Wait(0.5);
    FindWidgets("the settings on an iPhone");
    options.device = RunOptions().device;
    Quit();
  }

  void VisitTheMessages() {
    // Below the room that the game needs to save.
    options.freeMegabytes = 29;
    StartAtLevel(2);
    DataController::Data().SetLevelNumber(3);
    DataController::SaveData(true);
    WaitForText(Texts::Error_OutOfMemory());
    FindWidgets("the full storage");
    Tap("dialogOk");
    options.freeMegabytes = RunOptions().freeMegabytes;
    InternetConnectionController::ShowNoInternetMessage();
    WaitForText(Texts::Error_NoInternet());
    FindWidgets("the lost connection");
    Tap("dialogOk");
    Quit();

    options.beforeBoot = [] { StandIn<HouseMediation, MediationSdk>().failsLoads = true; };
    PlayLevel(2);
    Tap("buttonHint");
    WaitForText(Texts::Error_NoAd());
    FindWidgets("the missing video");
    options.beforeBoot = {};
    Quit();

    // A level that cannot be downloaded.
    options.beforeBoot = [] {
      Platform::Get<services::LocalServices>().SetFault(services::Service::ObjectStore,
                                                        services::Fault::Down);
    };
    StartAtLevel(8);
    Tap("ButtonPlay");
    WaitForText(Texts::Text_loading());
    FindWidgets("the curtain");
    WaitPastAds("TryAgain");
    WaitForText(Texts::Error_LevelLoadingError());
    FindWidgets("the level that did not load");
    options.beforeBoot = {};
    Quit();
  }

  void VisitTheNormalLevels() {
    StartAtLevel(2);
    Tap("ButtonPlay");
    WaitForPlay();
    for (int miss = 0; miss < 3; ++miss) Miss();
    Wait(0.5);
    FindWidgets("the hint offer");
    Tap("buttonClose");
    Tap("buttonPause");
    Wait(0.5);
    FindWidgets("the pause");
    Tap("buttonContinue");
    FindItems(15);
    WaitForTarget("nextButton");
    FindWidgets("the win");
    Quit();

    PlayLevel(3);
    LoseByMisses();
    FindWidgets("the loss");
    Tap("getSecondsButton");
    WaitForTarget("adClose");
    FindWidgets("the video");
    Wait(3.5);
    FindWidgets("the video's end");
    Quit();

    PlayLevel(4);
    FindItems(15);
    WaitPastAds("continueBtn");
    FindWidgets("the daily challenge's promotion");
    Quit();

    PlayLevel(5);
    FindItems(15);
    WaitPastAds("dialogOk");
    FindWidgets("the review prompt");
    Quit();

    StartAtLevel(100'000);
    Tap("ButtonPlay");
    WaitForText(Texts::Texts_youhavecompletedalllevels());
    FindWidgets("the last level");
    Quit();
  }

  void VisitTheDailyChallenge() {
    StartAtLevel(2);
    Tap("DailyLevelBtn");
    for (const char* page : {"A new picture awaits you", "Missed a day?", "Finish every day"}) {
      WaitForText(page);
      FindWidgets("the daily welcome");
      Tap("_buttonContinue");
    }
    WaitForText("Stage 1/3");
    WaitForPlay();
    FindWidgets("the daily stage");
    FindItems(15);
    WaitPastAds("nextButton");
    FindWidgets("the daily stage's win");
    Quit();

    StartAsRegular();
    DailyChallengeManager::OpenResultScreen({2026, 3, 14, 3});
    WaitForTarget("_buttonContinue");
    Wait(0.5);
    FindWidgets("the finished day");
    Quit();

    StartInCalendar();
    FindWidgets("the calendar");
    for (int month = 1; month < 12 && CanTap("_buttonPreviousMonth"); ++month) {
      Tap("_buttonPreviousMonth");
      Wait(0.5);
      FindWidgets("the calendar of an earlier month");
    }
    Quit();

    // The last day of a month.
    const auto today = std::exchange(options.now, DateTime(2026, 2, 28, 10, 0, 0));
    StartAsRegular([] {
      FinishMonth(2026, 2);
      Progress().SetDailyLevelProgress(2026, 2, 28, 2);
    });
    Tap("DailyLevelBtn");
    WaitForText("Stage 3/3");
    WaitForPlay();
    FindItems(15);
    WaitPastAds("nextButton");
    Tap("nextButton");
    WaitForText("Month complete!");
    FindWidgets("the month complete");
    options.now = today;
    Quit();
  }

  void VisitTheBonusLevels() {
    StartInCalendar([] {
      FinishMonth(2026, 2);
      Progress().SetNeedShowFirstBonusWelcomePopup(true);
    });
    Tap("_buttonPreviousMonth");
    WaitForTarget("_buttonContinue");
    FindWidgets("the first bonus welcome");
    Quit();

    StartAsRegular([] { FinishMonth(2026, 2); });
    Tap("ButtonStorage");
    WaitForTarget("infoButton");
    FindWidgets("the bonus levels");
    Tap("infoButton");
    for (int page = 0; page < 3; ++page) {
      WaitForTarget("_buttonContinue");
      Wait(0.5);
      FindWidgets("the bonus welcome");
      Tap("_buttonContinue");
    }
    Quit();

    StartWithFebruaryFinished();
    ChooseFebruary();
    WaitForText(Texts::Texts_bonusHint());
    FindWidgets("the bonus level's start");
    WaitForPlay();
    FindWidgets("the bonus level");
    FindItems(15);
    WaitForTarget("nextButton");
    FindWidgets("the bonus level's win");
    Quit();

    PlayFebruary([] { Progress().UpdateBonusLevelProgress(2026, 2, 1); });
    WaitUntil(
        "the loss", [&] { return CanTap("getSecondsButton"); }, 120);
    FindWidgets("the bonus level's loss");
    Quit();

    SwitchToZoomIt();
    PlayFebruary([] {
      DataController::Data().SetSavedZoomItLevels({{{Month{2026, 2}, std::vector(75, true)}}});
    });
    FindWidgets("the ZoomIt level");
    Back();
    Tap("buttonHome");
    Tap("ButtonStorage");
    WaitForTarget("buttonReplay");
    FindWidgets("the bonus levels of ZoomIt");
  }

  // Each key is either shown or listed as never shown, and not both.
  // A listed key may be shown under another key of the same English, or inside a longer text.
  void ExpectEveryKeyShownOrListed() const {
    const LocalizationDocument& table = Texts::Document();
    for (const auto& [key, localized] : table.localizedDictionary) {
      const auto reason = WhyNeverShown(key);
      const auto shown = widgets.find(key);
      if (!reason && shown == widgets.end()) {
        ADD_FAILURE() << key << " is shown on none of the screens visited; visit the one that "
                      << "shows it, or list why no widget does";
      }
      const auto sharesItsEnglish = [&](const auto& other) {
        return !WhyNeverShown(other.first) &&
               table.Item(other.first, LanguageId::English) == table.Item(key, LanguageId::English);
      };
      if (reason && shown != widgets.end() && std::ranges::any_of(shown->second, &Widget::IsAll) &&
          std::ranges::none_of(widgets, sharesItsEnglish)) {
        ADD_FAILURE() << key << " is listed as never shown, since it " << *reason
                      << ", but it is shown in " << shown->second.front().place;
      }
    }
  }

  std::vector<EnglishText> english;
  // Each box and size in which a key is shown.
  std::map<std::string, std::vector<Widget>> widgets;
  // Each text in a language that is drawn too small.
  std::vector<std::string> cramped;
};

TEST_P(TextFit, EveryTextOfTheTableWrapsBeforeItShrinksInEveryLanguage) {
  VisitTheFirstRun();
  VisitTheMenu();
  VisitTheMessages();
  VisitTheNormalLevels();
  VisitTheDailyChallenge();
  VisitTheBonusLevels();

  ExpectEveryKeyShownOrListed();
  for (const std::string& text : cramped) ADD_FAILURE() << text;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit,
                         testing::Values(Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)),
                         [](const auto& screen) {
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
}  // namespace lookwell
