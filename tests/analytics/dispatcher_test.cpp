/*
 * Checks the way from an analytics call to its providers, and the debugging aids beside it. The
 * first test records what reaches a provider and compares the whole list at its end, so a wrongly
 * delivered event shows up as an extra entry. The others follow the overlay's list of recent
 * events and the switches of the verbose loggers.
 */
#include <gmock/gmock.h>

#include "analytics/analytics.h"
#include "analytics/debug/analytics_overlay.h"
#include "analytics/debug/verbose.h"
#include "foundation/main_thread.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

// Keeps each event as one line of text, so a test can compare names, parameters and their order at
// once.
struct RecordingProvider : IAnalytics {
  lookwell::AnalyticsType AnalyticsType() const override {
    return lookwell::AnalyticsType::Vantrel;
  }
  void SetUserData() override {}
  void SendCustomEvent(const std::string& name, const EventParameters& param) override {
    events.push_back(AnalyticsDebugData(name, param, 0).Message);
  }
  void SendTutorialStep(int step) override { events.push_back(std::to_string(step)); }
  void SendBufferedEvents() override {}

  std::vector<std::string> events;
};

TEST(AnalyticsDispatcher, AddsExtraParametersAndFiltersByProviderType) {
  using enum Analytics::AnalyticsIncludingType;
  TestDevice device;
  const auto provider = std::make_shared<RecordingProvider>();
  // No provider is there yet, and the event is not kept for later: it is missing from the list
  // below.
  Analytics::SendCustomEvent("too early");
  Analytics::RegisterProvider(provider);
  // A second provider of the same type is refused.
  EXPECT_THROW(Analytics::RegisterProvider(std::make_shared<RecordingProvider>()),
               std::invalid_argument);

  // An empty list to include means no restriction, so this one arrives.
  Analytics::SendCustomEventInIncludedAnalytics("all", {}, Include, {});
  Analytics::SendCustomEventInIncludedAnalytics("others", {}, Include, {AnalyticsType::AppsFlyer});
  Analytics::SendCustomEventInIncludedAnalytics("ours", {}, Exclude, {AnalyticsType::AppsFlyer});
  Analytics::SendCustomEventInIncludedAnalytics("not ours", {}, Exclude, {AnalyticsType::Vantrel});
  // The function runs anew for each event, giving 1 for "a" and 2 for the tutorial step. Its value
  // also wins over the event's own "n".
  Analytics::AddOrUpdateCustomEventsParam("n", [count = 0]() mutable { return ++count; });
  Analytics::AddOrUpdateTutorialEventsParam("new", [] { return true; });
  Analytics::SendCustomEvent("a", {{"n", "own"}, {"b", 0.5f}});
  // Arrives twice: as a custom event with both kinds of extra parameters, then as the bare step.
  Analytics::SendTutorialStep(7, true);
  Analytics::RemoveCustomEventsParam("n");
  Analytics::SendCustomEvent("z");
  EXPECT_THAT(provider->events, ElementsAre("all: ", "ours: ", "a: n: 1; b: 0.5; ",
                                            "Tutorial: step: 7; new: True; n: 2; ", "7", "z: "));
}

TEST(AnalyticsDispatcher, TheOverlayKeepsAnEventForThirtySeconds) {
  TestDevice device;
  MainThread::Instance().Init();
  AnalyticsCore::Debug::SetEnabled(true);
  // The overlay takes events even though no provider is registered here.
  Analytics::SendCustomEvent("first");
  device.RunSeconds(29);
  Analytics::SendCustomEvent("second");
  EXPECT_EQ(AnalyticsCore::Debug::Data().size(), 2);
  // The first event is now 31 seconds old and gone, the second only 2.
  device.RunSeconds(2);
  ASSERT_EQ(AnalyticsCore::Debug::Data().size(), 1);
  EXPECT_EQ(AnalyticsCore::Debug::Data().front().Message, "second: ");
}

TEST(VerboseLoggers, FollowSwitchesThatOutliveTheRunAndSilenceTheEngineLog) {
  TestDevice device;
  Verbose::REST().Log({"unseen"});
  EXPECT_FALSE(Log::IsEnabled());
  Verbose::Variables::Current().RestCVar.SetValue(true);
  Verbose::REST().LogError({"unseen"});
  device.Restart();
  // The two parts form one entry, with a line break after each.
  Verbose::REST().Log({"a", "b"});
  Verbose::Ads().Log({"unseen"});
  // One line of the log, whose line breaks are escaped.
  EXPECT_EQ(device.LogCount(R"([REST] a\nb\n)"), 1);
  EXPECT_EQ(device.LogCount("unseen"), 0);
}

}  // namespace

}  // namespace lookwell
