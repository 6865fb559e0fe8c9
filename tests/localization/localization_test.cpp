#include <gtest/gtest.h>

#include <set>

#include "localization/localization_document.h"
#include "localization/localization_settings.h"
#include "localization/set_font_default.h"
#include "localization/texts.h"
#include "localization/ui_text_localizer.h"
#include "platform/device.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

using enum LanguageId;
using Localization::Settings;

LocalizationDocument Table(std::string_view csv) {
  return LocalizationDocument(std::span<const char>(csv));
}

std::set<char> Placeholders(std::string_view text) {
  std::set<char> found;
  for (std::size_t at = 0; (at = text.find('{', at)) != text.npos;) found.insert(text.at(++at));
  return found;
}

TEST(LocalizationDocument, LooksUpWithEnglishAsTheOnlyFallback) {
  TestApplication app;
  const auto table = Table(",,English,French\n,two,a<br>b,c<br>d\n,half,yes,\n,none,,\n,short,x");
  EXPECT_EQ(table.Item("two", French), "c\nd");
  EXPECT_EQ(table.Item("half", French), "yes");
  EXPECT_TRUE(table.IsEmptyText("half", French));
  EXPECT_EQ(table.Item("none", French), "");
  EXPECT_THROW(table.Item("short", French), std::out_of_range);
  EXPECT_THROW(table.Item("Two", English), std::out_of_range);

  LanguageId language = English;
  EXPECT_TRUE(table.ContainsLanguage("French", language));
  EXPECT_FALSE(table.ContainsLanguage("Elvish", language));
  EXPECT_EQ(language, Unknown);
  EXPECT_EQ(app.LogCount("Elvish"), 1);
}

TEST(LocalizationDocument, RejectsMalformedTables) {
  for (const char* csv : {"", ",,english", ",,English\n\n,a,b", ",,English\n,a,b\n,a,c",
                          ",,English\n,a,b,c", ",,Thai,Thai\n,a,b,c"}) {
    EXPECT_THROW(Table(csv), std::invalid_argument) << csv;
  }
}

TEST(LocalizationSettings, TakesTheLanguageFromTheDevice) {
  const std::tuple<const char*, std::vector<LanguageId>, LanguageId> cases[] = {
      {"pt_BR", {English, Russian}, English},
      {"pt_BR", {Portuguese}, Portuguese},
      {"nb_NO", {Norwegian}, Norwegian},
      {"zh_TW", {Chinese}, Chinese},
      {"zh_TW", {ChineseTraditional}, ChineseTraditional},
      {"zh_CN", {ChineseTraditional}, English},
      {"", {Afrikaans}, English},
  };
  TestApplication app;
  for (const auto& [locale, list, expected] : cases) {
    Device::Current().locale = locale;
    Settings::Instance().supportLanguage.languageList = list;
    EXPECT_EQ(Settings::Language(), expected) << locale;
  }
}

TEST(LocalizationSettings, AnnouncesOnlyRealChanges) {
  TestApplication app;
  Device::Current().locale = "de_AT";
  std::vector<LanguageId> announced;
  Settings::ChangeLanguage().Subscribe(Lifetime::Process(),
                                       [&](LanguageId id) { announced.push_back(id); });
  Settings::SetLanguage(Russian);
  Settings::SetLanguage(Russian);
  EXPECT_EQ(Texts::Game_level(12), "Уровень 12");
  Settings::SetLanguage(Unknown);
  EXPECT_EQ(Texts::Game_result_objectsFound(3, "15"), "3 von 15 gefunden");
  EXPECT_EQ(announced, (std::vector{Russian, Unknown}));
}

TEST(Texts, MissingResourcesAreLoggedAndLeaveEnglish) {
  TestApplication app;
  Device::Current().locale = "ru_RU";
  Host::Current().resourceFolder = "/no/such/folder";
  EXPECT_FALSE(Texts::ContainsLanguage(English));
  EXPECT_EQ(Settings::Language(), English);
  EXPECT_EQ(app.LogCount("Text asset is missing"), 1);
  EXPECT_EQ(app.LogCount("settings asset was not found"), 1);
}

TEST(Texts, EveryKeyIsInEnglishAloneOrInEveryLanguageWithTheSameValues) {
  TestApplication app;
  const LocalizationDocument& table = Texts::Document();
  EXPECT_EQ(table.languages, Settings::SupportLanguage().List());
  for (const auto& [key, texts] : table.localizedDictionary) {
    EXPECT_NE(texts.at(English), "") << key;
    for (const LanguageId language : table.languages) {
      SCOPED_TRACE(key + " in " + std::string(LanguageName(language)));
      EXPECT_EQ(Placeholders(table.Item(key, language)), Placeholders(texts.at(English)));
      if (language == English) continue;
      EXPECT_EQ(table.IsEmptyText(key, language), table.IsEmptyText(key, Russian));
    }
  }
}

TEST(UITextLocalizer, FollowsTheLanguageWhileActive) {
  TestApplication app;
  GameObject& label = GameObject::Create("label");
  auto& localizer = label.Add<UITextLocalizer>(Keys::button_next);
  EXPECT_EQ(label.Get<Text>()->GetText(), "Next");
  Settings::SetLanguage(German);
  EXPECT_EQ(localizer.GetText(), "Weiter");
  label.SetActive(false);
  Settings::SetLanguage(Italian);
  EXPECT_EQ(localizer.GetText(), "Weiter");
  label.SetActive(true);
  EXPECT_EQ(localizer.GetText(), "Avanti");
}

TEST(UITextLocalizer, KeepsItsTextForUnknownKeysAndItsFontWhenMarked) {
  TestApplication app;
  GameObject& label = GameObject::Create("label");
  auto& text = label.Add<Text>();
  text.SetText("before");
  text.SetFont({"Own"});
  label.Add<UITextLocalizer>();
  auto& localizer = label.Add<UITextLocalizer>("no_such_key");
  localizer.SetKey("nor_this");
  EXPECT_EQ(text.GetText(), "before");
  EXPECT_EQ(localizer.PushKey(), std::nullopt);
  EXPECT_EQ(app.LogCount("System exception"), 1);
  EXPECT_EQ(app.LogCount("System exception no_such_key"), 1);

  auto& marker = label.Add<SetFontDefault>();
  marker.isDefaultFont = false;
  localizer.SetKey(Keys::button_back);
  EXPECT_EQ(text.GetText(), "Back");
  EXPECT_EQ(text.GetFont().name, "Own");
  marker.isDefaultFont = true;
  localizer.SetKey(Keys::button_back);
  EXPECT_EQ(text.GetFont().name, "Comfortaa");
}

}  // namespace
}  // namespace lookwell
