/*
 * Follows events from the calls that report them to four receivers, played by local substitutes
 * that record what arrives. The fixture turns the records into lines with a letter for the
 * receiver, and tests compare the lines before and after an action. Events are buffered, so they
 * have to be flushed and given time before a check. The later tests take services down, stall them
 * or restart the game, to see what is retried, what is held back and what is remembered.
 */
#include <gmock/gmock.h>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "analytics/analytics.h"
#include "analytics/analytics_events.h"
#include "analytics/attribution/play_install_referrer_manager.h"
#include "analytics/rest/analytic_event.h"
#include "analytics/user_agent/user_agent_platforms.h"
#include "analytics/user_agent/user_agent_service.h"
#include "data/save/data_controller.h"
#include "desktop/stand_ins/attribution/local_attribution.h"
#include "desktop/stand_ins/attribution/local_device_identity.h"
#include "desktop/stand_ins/attribution/local_install_referrer.h"
#include "desktop/stand_ins/backend/local_backend_suite.h"
#include "desktop/stand_ins/backend/local_second_analytics.h"
#include "engine/time/clock.h"
#include "foundation/container/project_context.h"
#include "platform/preferences.h"
#include "services/local_services.h"
#include "support/journey.h"
#include "support/stand_in.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;
using services::Fault;
using services::Service;
using testing::ElementsAre;
using Mode = DataController::GameModeType;

class AnalyticsJourney : public Journey {
 protected:
  // With everything that start-up reports delivered.
  void StartSettled() {
    // Start-up reports events of its own; they are delivered here so that they do not turn up
    // among those a test provokes.
    Start();
    Wait(3);
    Flush();
  }

  void Flush() {
    // This starts the sending, and the wait gives the requests time to arrive.
    Analytics::SendBufferedEvents();
    Wait(0.2);
  }

  static services::LocalServices& Services() { return Platform::Get<services::LocalServices>(); }

  // Every event so far, as "<receiver> <name> <parameters>".
  static std::array<std::vector<std::string>, 4> Received() {
    // The order of the four lists is also the order in which EventsOf joins them, and so the order
    // of the expected lines.
    std::array<std::vector<std::string>, 4> lines;
    const auto describe = [](const char* receiver, const Json& name, const Json& parameters) {
      return receiver + name.get<std::string>() + (parameters.empty() ? "" : parameters.dump());
    };
    for (const Json& event : StandIn<LocalSecondAnalytics, SecondAnalytics>().events.Records()) {
      lines[0].push_back(describe("S ", event["name"], event["parameters"]));
    }
    for (const Json& event : StandIn<LocalBackendSuite, BackendSuite>().events.Records()) {
      lines[1].push_back(describe("B ", event["name"], event["parameters"]));
    }
    for (const auto& batch : Services().AnalyticsBatches()) {
      const Json document = Json::parse(batch.body);
      for (const Json& event : document["events"]) {
        // A parameter is an object with its name first and its value second, the latter under a
        // key that varies with the type. Taking front and back avoids listing those keys, and
        // works because this Json keeps the order of its members.
        Json parameters;
        for (const Json& param : event["params"])
          parameters[param.front().get<std::string>()] = param.back();
        lines[2].push_back(describe("D ", event["event_key"], parameters));
      }
    }
    for (const Json& record : StandIn<LocalAttribution, AttributionSdk>().records.Records()) {
      // Other records, such as "start", share this list and are not events.
      if (record["type"] == "event")
        lines[3].push_back(describe("A ", record["name"], record["values"]));
    }
    return lines;
  }

  std::vector<std::string> EventsOf(const Action& action, int times = 1) {
    // The records only grow, so their sizes beforehand mark where the new ones begin. The result
    // is grouped by receiver, not sorted by time.
    const auto before = Received();
    for (int i = 0; i < times; ++i) action();
    Flush();
    std::vector<std::string> added;
    for (int receiver = 0; const auto& lines : Received()) {
      added.insert(added.end(), lines.begin() + before[receiver++].size(), lines.end());
    }
    return added;
  }
};

TEST_F(AnalyticsJourney, EachReceiverGetsItsOwnFormOfAnEvent) {
  using Events = AnalyticsEvents;
  StartSettled();
  DataController::Instance()->GameMode = Mode::Normal;
  EXPECT_THAT(EventsOf(Events::EventStartLevel),
              ElementsAre(R"(S LevelStarted{"Level":1,"Name":"BuiltIn"})",
                          R"(B level_start{"level":1,"level_name":"BuiltIn"})",
                          R"(D LevelStarted{"Level":1,"Name":"BuiltIn"})"));
  // With a number and a text among the parameters the forms differ: B receives just the text, and
  // D receives the event twice.
  EXPECT_THAT(EventsOf([] {
                Events::CustomEvent("e", {{"i", 1}, {"t", "x"}});
              }),
              ElementsAre(R"(S e{"i":1,"t":"x"})", R"(B e{"t":"x"})", R"(D e{"i":1,"t":"x"})",
                          R"(D e{"i":1,"t":"x"})"));
  // Of seven calls only the fifth reports, so a name with a number in it stands for a threshold
  // reached.
  EXPECT_THAT(EventsOf(Events::RewardedHint_N, 7),
              ElementsAre("S RewardedHint_5", "B RewardedHint_5", "D RewardedHint_5"));
  EXPECT_THAT(EventsOf(Events::EventRewardedHint),
              ElementsAre(R"(S RewardedHint{"Hint":1})", R"(B RewardedHint{"level":1})",
                          R"(D RewardedHint{"Hint":1})"));
  // The second activation is silent, and the first goes to S alone.
  EXPECT_THAT(EventsOf(Events::EventZoomActivated, 2),
              ElementsAre(R"(S ZoomActivated{"Level":1})"));
  // Again the fifth of several calls reports, this time to the attribution receiver and no other.
  EXPECT_THAT(EventsOf(Events::AppsFlyerEvent, 6),
              ElementsAre(R"(A full_screen_ads5{"full_screen_ads5":"5"})"));
  // This level is not among those that are reported.
  EXPECT_THAT(EventsOf([] { Events::EventLevel_N_started(31); }), ElementsAre());
  EXPECT_THAT(EventsOf([] { DataController::StorageIsFull().Raise(); }),
              ElementsAre("B EventStorageIsFull", "D EventStorageIsFull"));

  DataController::Instance()->GameMode = Mode::Daily;
  // The daily level is supplied by a callback. It appears as day, month, year and number, so 2023,
  // 3, 5, 2 becomes "5-3-2023/2".
  Events::ConnectSelectedDailyLevel([] { return DailyLevel(2023, 3, 5, 2); });
  EXPECT_THAT(EventsOf(Events::EventStartLevel), ElementsAre());
  EXPECT_THAT(EventsOf([] { Events::EventInterstitial(InterstitialReason::EndDaily); }),
              ElementsAre(R"(S InterstitialShown{"Level":"5-3-2023/2","Reason":"EndDaily"})",
                          R"(B InterstitialShown{"level":"5-3-2023/2"})",
                          R"(D InterstitialShown{"Level":"5-3-2023/2","Reason":"EndDaily"})"));

  DataController::Instance()->GameMode = Mode::Bonus;
  EXPECT_THAT(EventsOf([] { Events::EventEndBonusLevel(4, 15); }),
              ElementsAre(R"(S BonusMonthDone{"Month":4,"Time":5,"Differences":15})",
                          R"(B BonusMonthDone{"Month ":4,"Time ":5,"Differences ":15})",
                          R"(D BonusMonthDone{"Month":4,"Time":5,"Differences":15})"));
}

TEST_F(AnalyticsJourney, AnOfflineStartSilencesMostEventsAndMovesNoCounter) {
  // Set before the boot, because the game has to find itself offline while it starts.
  options.beforeBoot = [] { Services().SetFault(Service::Probe, Fault::Down); };
  StartSettled();
  // Three of the five calls stay silent. The cohort's name and the end of a level are reported
  // even so.
  EXPECT_THAT(
      EventsOf([] {
        AnalyticsEvents::EventRewardedHint();
        AnalyticsEvents::EventZoomActivated();
        AnalyticsEvents::CustomEvent("e");
        AnalyticsEvents::CohortName();
        AnalyticsEvents::AppsFlyerEventEndLevel(350);
      }),
      ElementsAre(testing::StartsWith("S cohort_name"), testing::StartsWith("B cohort_name"),
                  testing::StartsWith("D cohort_name"),
                  R"(A level 350 achieved{"level achieved":"350"})"));
  // Had a silent event been counted, the numbers and thresholds reported later would be off.
  EXPECT_FALSE(Preferences::HasKey("Hint"));
  EXPECT_FALSE(Preferences::HasKey("ZoomActivated"));
}

TEST_F(AnalyticsJourney, LosingFocusPostsABatchWithHeadersAndIdentity) {
  // Shows up in three forms below: "de-AT" in the header, and "de" and "AT" apart in the body.
  options.locale = "de_AT";
  StartSettled();
  ProjectContext::GetInstance<UserAgentService>()->WriteAdvertisingIdentifier();
  // One parameter for each way of writing a value. An empty one is left out, a 64-bit number and a
  // flag become text, a float keeps its short form 0.1, and a malformed byte becomes the
  // replacement character.
  Analytics::SendCustomEvent("e", {{"zero", 0},
                                   {"none", {}},
                                   {"long", std::int64_t{5}},
                                   {"float", 0.1f},
                                   {"flag", true},
                                   {"broken", "\xFF"}});
  // Read before time moves on, so that it equals the date stamped on the event just sent.
  const std::string date = EventDataTimeConverter::Write(Clock::Now());
  // No flush follows: losing the focus has to post the batch by itself.
  Game().Pause();
  Wait(0.1);

  services::AnalyticsBatch batch = Services().AnalyticsBatches().back();
  EXPECT_EQ(batch.headers["User-Agent"],
            "com.example.lookwell/1.0.0 (build: 6103; phone/Desktop; Android 13) MarrowSDK/1.0.0");
  EXPECT_EQ(batch.headers["Accept-Language"], "de-AT");
  EXPECT_EQ(batch.headers["Accept"], "application/json");
  EXPECT_EQ(batch.headers["Content-Type"], "application/json");
  const Json params = Json::parse(R"([
      {"param_key": "zero", "param_int_value": 0},
      {"param_key": "long", "param_string_value": "5"},
      {"param_key": "float", "param_float_value": 0.1},
      {"param_key": "flag", "param_string_value": "True"},
      {"param_key": "broken", "param_string_value": "\uFFFD"}])");
  const Json event{{"event_key", "e"}, {"params", params}, {"event_date", date}};
  auto& identity = Platform::Get<DeviceIdentity>();
  const Json expected{{"events", Json::array({event})},
                      {"idfa", identity.ReadAdvertisingId().id},
                      {"idfv", identity.UniqueId()},
                      {"firebase_id", Preferences::GetString("firebase-instance-id", "missing")},
                      {"appsflyer_id", Platform::Get<AttributionSdk>().DeviceId()},
                      {"device_language", "de"},
                      {"device_region", "AT"}};
  // This Json type compares members in order, so the order of the fields is checked along with
  // their values.
  EXPECT_EQ(Json::parse(batch.body), expected);
}

TEST_F(AnalyticsJourney, BatchesWaitOutAnOutageAndArriveInOrder) {
  StartSettled();
  // Start-up has already sent batches, so what follows is measured against these counts.
  const std::size_t delivered = Services().AnalyticsBatches().size();
  const int requests = Services().RequestCount(Service::Analytics);
  Services().SetFault(Service::Analytics, Fault::Down);
  // Enough for two full batches of 20. The remaining 5 do not fill a third and are still waiting
  // at the end.
  for (int i = 0; i < 45; ++i) Analytics::SendCustomEvent(std::to_string(i));
  Wait(25);
  EXPECT_EQ(Services().RequestCount(Service::Analytics), requests + 3) << "At 0, 12 and 24 seconds";

  Services().SetFault(Service::Analytics, Fault::None);
  // Long enough for the next attempt, since attempts come 12 seconds apart.
  Wait(12);
  const auto batches = Services().AnalyticsBatches();
  ASSERT_EQ(batches.size(), delivered + 2);
  for (int i = 0; i < 2; ++i) {
    const Json events = Json::parse(batches[delivered + i].body)["events"];
    EXPECT_EQ(events.size(), 20);
    // The batches begin with events "0" and "20": the one that failed is sent again before the
    // next, and nothing is lost or doubled.
    EXPECT_EQ(events[0]["event_key"], std::to_string(20 * i));
  }
  EXPECT_EQ(LogCount("Request post GetType is error"), 3);
  // The failures are logged without giving away the token.
  EXPECT_EQ(LogCount(Platform::Get<AppSettings>().analytics.token), 0);
}

TEST_F(AnalyticsJourney, AStalledEndpointHoldsUpNeitherFramesNorTheQuit) {
  // A stalled request has to be sat through in real time to show that frames go on meanwhile.
  options.isRealtime = true;
  options.beforeBoot = [] { Services().SetFault(Service::Analytics, Fault::Stall); };
  Start();
  // Two batches' worth, yet a single request is counted below: the second batch waits for the
  // first to be answered.
  for (int i = 0; i < 40; ++i) Analytics::SendCustomEvent("e");
  WaitUntil("the request", [] { return Services().RequestCount(Service::Analytics) > 0; });
  WaitForScene("Main");
  EXPECT_EQ(Services().RequestCount(Service::Analytics), 1);
  // The request is still open, so there is no failure to report yet.
  EXPECT_EQ(LogCount("Request post"), 0);
  // Has to finish although the request never gets its answer.
  Quit();
}

TEST_F(AnalyticsJourney, FailingDeviceQueriesAreLoggedAndTheReferrerIsNotAskedAgain) {
  options.beforeBoot = [] {
    StandIn<LocalDeviceIdentity, DeviceIdentity>().failsAdvertisingId = true;
    StandIn<LocalInstallReferrer, InstallReferrer>().failure = {{.responseCode = 2}};
  };
  for (const DeviceKind device : {DeviceKind::Android, DeviceKind::Ios}) {
    options.device = device;
    Restart();
    Wait(1);
    // Start-up may already have logged this failure, so the explicit call below is counted from
    // here.
    const int failures = LogCount("advertising id could not be read");
    PlayInstallReferrerManager::Init();
    ProjectContext::GetInstance<UserAgentService>()->WriteAdvertisingIdentifier();
    Wait(0.1);
    EXPECT_EQ(LogCount("advertising id could not be read"), failures + 1);
    // A failed read leaves no identifier behind, not even an empty one.
    EXPECT_FALSE(Preferences::HasKey("aid"));
  }
  // One line for both rounds together, although Init is called in each: the failed answer is
  // remembered across the restart.
  EXPECT_EQ(LogCount("Response code: 2"), 1);
}

TEST_F(AnalyticsJourney, AttributionWaitsForTheBackEndsIdOnlyOnTheFirstRun) {
  const auto starts = [] {
    const auto records = StandIn<LocalAttribution, AttributionSdk>().records.Records();
    return std::ranges::count_if(records,
                                 [](const Json& record) { return record["type"] == "start"; });
  };
  Start();
  // On the first run attribution holds back until the back end has supplied its id, which takes a
  // moment.
  EXPECT_EQ(starts(), 0);
  Wait(1);
  EXPECT_EQ(starts(), 1);
  Restart();
  // The id is known from the run before, so the start follows at once. The check after another
  // second makes sure it does not happen twice.
  EXPECT_EQ(starts(), 2);
  Wait(1);
  EXPECT_EQ(starts(), 2);
}

TEST_F(AnalyticsJourney, AStartWithoutTheBackEndReportsNoCrashesButKeepsItsIdInTheBatches) {
  const auto crashReportingStarts = [] {
    const auto records = StandIn<LocalBackendSuite, BackendSuite>().crashReports.Records();
    return std::ranges::count(records, Json{{"started", true}});
  };
  const auto id = [] { return ProjectContext::GetInstance<UserAgentService>()->FirebaseID(); };
  StartSettled();
  EXPECT_EQ(crashReportingStarts(), 1);
  const std::string firstId = id();
  EXPECT_NE(firstId, "");

  Restart();
  // Changed after the restart but before time passes, so that this run finds the back end
  // unavailable.
  StandIn<LocalBackendSuite, BackendSuite>().status = DependencyStatus::UnavailableOther;
  Wait(1);
  // Still the one start from the first run; the second run added none.
  EXPECT_EQ(crashReportingStarts(), 1);
  EXPECT_EQ(id(), firstId);
}

TEST_F(AnalyticsJourney, AScreenOfSixAndAHalfInchesIsATablet) {
  // The diagonal is about 2577 pixels. At 400 dots per inch that is 6.4 inches, a phone, and at
  // 380 it is 6.8, a tablet. A density of 0 gives no usable size and counts as a tablet.
  options.screen = Vec2(1080, 2340);
  Start();
  for (const auto& [density, type] : {std::pair(400, "phone"), {380, "tablet"}, {0, "tablet"}}) {
    Device::Current().dotsPerInch = density;
    EXPECT_EQ(AndroidUserAgent().DeviceType(), type);
  }
}

TEST(EventDates, CarryTheZonesOffset) {
  // In TZ the sign is reversed: "AAA-3" lies three hours ahead of UTC, and "BBB3:30" three and a
  // half behind.
  const std::pair<const char*, std::string> zones[] = {{"AAA-3", "+03:00"}, {"BBB3:30", "-03:30"}};
  const char* zone = std::getenv("TZ");
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> zoneBefore =
      zone ? std::optional<std::string>(zone) : std::nullopt;
  for (const auto& [name, offset] : zones) {
    setenv("TZ", name, true);
    // Makes the C library take up the changed variable before local times are worked out.
    tzset();
    const DateTime time(2023, 5, 14, 9, 3, 27, DateTimeKind::Local);
    EXPECT_EQ(EventDataTimeConverter::Write(time), "2023-05-14T09:03:27" + offset);
    EXPECT_EQ(EventDataTimeConverter::Read("2023-05-14T09:03:27" + offset), time);
  }
  // The variable belongs to the whole process, so it is put back, or removed if it was not set,
  // for the tests that run afterwards.
  zoneBefore ? setenv("TZ", zoneBefore->c_str(), true) : unsetenv("TZ");
  tzset();
  // Without an offset the moment is ambiguous, and reading refuses it instead of assuming a zone.
  EXPECT_THROW(EventDataTimeConverter::Read("2023-05-14T09:03:27"), std::logic_error);
}

}  // namespace

}  // namespace lookwell
