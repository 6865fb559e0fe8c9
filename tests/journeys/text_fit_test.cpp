#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fmt/args.h>

#include <map>
#include <optional>
#include <regex>

#include "engine/graphics/display_list.h"
#include "engine/widgets/text.h"
#include "localization/localization_document.h"
#include "localization/localization_settings.h"
#include "localization/texts.h"
#include "play/normal/first_level_tutorial.h"
#include "support/daily_journey.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

// Below this share of its size a text is cramped, unless a single word is what does not fit.
constexpr float kSmallestShare = 0.8f;

// Where a text of the table is shown, in the box and at the size that the scene gives it.
struct Widget {
  // Its text in that language, with the values put in.
  std::string Text(LanguageId language) const {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    std::string text = fmt::vformat(Texts::Document().Item(key, language), arguments);
    if (blanksBreak) std::ranges::replace(text, ' ', '\n');
    return text;
  }

  std::string place;
  TextRequest request;
  std::string key;
  std::vector<std::string> values;
  bool blanksBreak = false;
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
class TextFit : public DailyJourney, public testing::WithParamInterface<Vec2> {
 protected:
  TextFit() {
    options.locale = "en_GB";
    options.screen = GetParam();
  }

  void FindWidgets(std::string_view screen) {
    if (english.empty()) english = EnglishTexts();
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
      for (Widget& match : found) {
        match.place = widget.place;
        match.request = widget.request;
        widgets.try_emplace(match.key, std::move(match));
      }
    }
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

  // Each text drawn below its share of its size though one of its lines could break once more.
  std::vector<std::string> CrampedTexts() const {
    std::vector<std::string> cramped;
    const LocalizationDocument& table = Texts::Document();
    for (const auto& [key, widget] : widgets) {
      for (const LanguageId language : table.languages) {
        TextRequest request = widget.request;
        request.text = widget.Text(language);
        const TextLayout layout = LayOutText(request);
        const bool couldBreak = request.wraps && std::ranges::any_of(layout.lines, [](auto& line) {
                                  return LinePieces(line.text).size() > 1;
                                });
        if (layout.fontSize >= request.fontSize * kSmallestShare || !couldBreak) continue;
        cramped.push_back(
            fmt::format("{} in {} ({}): \"{}\" at {:.0f} of {:.0f} in {:.0f} x {:.0f}", key,
                        widget.place, LanguageName(language), request.text, layout.fontSize,
                        request.fontSize, request.room.x, request.room.y));
      }
    }
    return cramped;
  }

  std::vector<EnglishText> english;
  std::map<std::string, Widget> widgets;
};

TEST_P(TextFit, EveryTextOfTheTableWrapsBeforeItShrinksInEveryLanguage) {
  Start();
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
  Quit();

  StartAtLevel(2);
  FindWidgets("the menu");
  Back();
  FindWidgets("the question to quit");
  Tap("buttonNo");
  Tap("ButtonSettings");
  Wait(0.5);
  FindWidgets("the settings");
  Tap("buttonRateUs");
  FindWidgets("the rate prompt");
  Back();
  Tap("ButtonSettings");
  Tap("buttonMoreGames");
  Wait(1);
  FindWidgets("more games");
  // The settings come back once the page has closed.
  Back();
  Wait(0.5);
  Back();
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
  Quit();

  StartAtLevel(2);
  Tap("DailyLevelBtn");
  for (const char* page : {"A new picture awaits you", "Missed a day?", "Finish every day"}) {
    WaitForText(page);
    FindWidgets("the daily welcome");
    Tap("_buttonContinue");
  }
  Quit();

  StartInCalendar();
  FindWidgets("the calendar");
  Quit();

  StartAsRegular([] { FinishMonth(2026, 2); });
  Tap("ButtonStorage");
  WaitForTarget("infoButton");
  FindWidgets("the bonus levels");

  // Enough to show that the screens were read.
  EXPECT_GE(widgets.size(), 80u);
  for (const std::string& cramped : CrampedTexts()) ADD_FAILURE() << cramped;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit,
                         testing::Values(Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)),
                         [](const auto& screen) {
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
}  // namespace lookwell
