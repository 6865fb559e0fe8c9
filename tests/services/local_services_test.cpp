/*
 * Sends real HTTP requests to in-process services and checks how they and the curl client behave
 * when replies are good, bad, late or cut off. The fixture starts the services and completes the
 * settings for each test; a presigned address then leads through the client to the object
 * callback, which counts what it makes. A fault stays on a service until it is set again. The
 * clock stands still, so expiry depends only on the age given to an address.
 */
#include "services/local_services.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "desktop/web/curl_http_client.h"
#include "platform/web/signature_v4.h"

namespace lookwell::services {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// 14 March 2026, 10:00 UTC. The year matters to the case below that looks for "Date=2026" in an
// address.
constexpr std::chrono::sys_seconds kNow{1'773'482'400s};

class LocalServicesThreads : public testing::Test {
 protected:
  LocalServicesThreads() {
    services.emplace(LocalServices::Options{
        .objects = [this](std::string_view key) -> std::optional<std::string> {
          if (key == "broken") throw std::runtime_error("out of paint");
          if (key == "missing") return std::nullopt;
          // Counted after both early exits, so a missing or failing key adds nothing.
          ++objectsMade;
          return "object " + std::string(key);
        },
        .cacheBytes = 20,
        .now = [] { return kNow; }});
    settings = services->Complete();
  }

  std::string AddressOf(std::string_view key, std::chrono::seconds age = 0s) const {
    return PresignGet(settings.objectStore, key, kNow - age, 10s);
  }
  HttpResponse Fetch(HttpRequest request) { return client.Send(request)->TakeResponse(); }
  HttpResponse Get(std::string url) { return Fetch({.url = url}); }

  std::unique_ptr<HttpTransfer> StartStalledRequest() {
    services->SetFault(Service::Probe, Fault::Stall);
    // Read before sending: a count taken afterwards might already include this request, and the
    // loop would then wait for another that never comes.
    const int before = services->RequestCount(Service::Probe);
    auto transfer = client.Send({.url = settings.probeUrls[0]});
    while (services->RequestCount(Service::Probe) == before) std::this_thread::yield();
    return transfer;
  }

  // Declared before the services, so it is destroyed after them and their callback never counts
  // into a dead member.
  std::atomic<int> objectsMade = 0;
  std::optional<LocalServices> services;
  AppSettings settings;
  CurlHttpClient client;
};

TEST_F(LocalServicesThreads, TheStoreChecksSignatureAndExpiry) {
  // An address exactly ten seconds old still holds; the one of eleven seconds below does not. The
  // key must be decoded once only: a second pass would turn %41 into A, and form decoding would
  // turn the plus into a space.
  EXPECT_EQ(Get(AddressOf("a b/ü+%41?", 10s)).body, "object a b/ü+%41?");

  const auto with = [&](std::string ObjectStoreSettings::*field) {
    auto store = settings.objectStore;
    store.*field = "wrong";
    return PresignGet(store, "a", kNow, 10s);
  };
  // Alters an address after it was signed. If the text is not found, replace throws, so a case
  // cannot go on with an unchanged address.
  const auto replace = [](std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const auto good = AddressOf("a");
  const std::tuple<std::string, int, std::string> cases[] = {
      {with(&ObjectStoreSettings::secretKey), 403, "SignatureDoesNotMatch"},
      {with(&ObjectStoreSettings::accessKey), 403, "InvalidAccessKeyId"},
      {with(&ObjectStoreSettings::bucket), 404, "NoSuchBucket"},
      {replace(good, "/a?", "/b?"), 403, "SignatureDoesNotMatch"},
      {replace(good, "Expires=10", "Expires=99"), 403, "SignatureDoesNotMatch"},
      {replace(good, "Date=2026", "Date=x"), 400, "AuthorizationQueryParametersError"},
      {good.substr(0, good.find('?')), 403, "AccessDenied"},
      {AddressOf("a", 11s), 403, "Request has expired"},
      {AddressOf("a", -1h), 403, "not valid yet"},
      {AddressOf("missing"), 404, "NoSuchKey"},
      {AddressOf("broken"), 500, "InternalError"},
  };
  for (const auto& [url, status, code] : cases) {
    const auto response = Get(url);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.status, status) << code;
    EXPECT_THAT(response.body, HasSubstr(code));
  }
}

TEST_F(LocalServicesThreads, TheStoreMakesAnObjectOnceAndKeepsTheLastUsed) {
  std::vector<std::jthread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([this] { EXPECT_EQ(Get(AddressOf("a")).body, "object a"); });
  }
  // Clearing joins the threads, so the count is read after all four replies.
  workers.clear();
  EXPECT_EQ(objectsMade, 1);

  // Each body has 8 bytes, so two fit into the 20 and three do not. b is made, a is found, c
  // pushes out b as the one used longest ago, and a is found again: three made. Asking for b then
  // makes a fourth.
  for (const auto* key : {"b", "a", "c", "a"}) Get(AddressOf(key));
  EXPECT_EQ(objectsMade, 3);
  Get(AddressOf("b"));
  EXPECT_EQ(objectsMade, 4);
}

TEST_F(LocalServicesThreads, TheSinkKeepsJsonFromThoseWithItsToken) {
  const auto post = [&](std::string token, std::string body) {
    return Fetch({"POST",
                  settings.analytics.url,
                  {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
                  body});
  };
  EXPECT_EQ(post("wrong", "[1]").status, 401);
  EXPECT_EQ(post(settings.analytics.token, "[1").status, 400);
  EXPECT_EQ(post(settings.analytics.token + "\r\nX-Smuggled: 1", "[1]").status, 0);
  EXPECT_TRUE(post(settings.analytics.token, "[2]").Succeeded());

  const auto batches = services->AnalyticsBatches();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].body, "[2]");
  EXPECT_EQ(batches[0].headers.at("Content-Type"), "application/json");
}

TEST_F(LocalServicesThreads, BadRepliesAndAddressesEndWithAnError) {
  EXPECT_THAT(Fetch({.url = AddressOf("a"), .maxReplyBytes = 7}).error, HasSubstr("longer"));
  EXPECT_FALSE(Get("").Succeeded());
  EXPECT_FALSE(Get("file:///etc/passwd").Succeeded());

  services->SetFault(Service::ObjectStore, Fault::CutOff);
  const auto cut = Get(AddressOf("a"));
  EXPECT_FALSE(cut.Succeeded());
  // The part that came before the cut is not passed on.
  EXPECT_EQ(cut.body, "");
  services->SetFault(Service::ObjectStore, Fault::Down);
  EXPECT_EQ(Get(AddressOf("a")).status, 503);
  services->SetFault(Service::ObjectStore, Fault::Stall);
  EXPECT_THAT(Fetch({.url = AddressOf("a"), .timeout = 1s}).error, HasSubstr("Timeout"));

  services.reset();
  EXPECT_FALSE(Get(settings.remoteConfigUrl).Succeeded());
}

TEST_F(LocalServicesThreads, AStalledRequestHoldsUpNeitherOthersNorQuitting) {
  const auto first = StartStalledRequest();
  EXPECT_EQ(Get(settings.remoteConfigUrl).body, "{}");
  EXPECT_FALSE(first->IsDone());
  // Lifting the fault also releases the request that is already waiting.
  services->SetFault(Service::Probe, Fault::None);
  EXPECT_TRUE(first->TakeResponse().Succeeded());

  const auto second = StartStalledRequest();
  const CancellationSource quit;
  const std::jthread quitter([&] { quit.Cancel(); });
  EXPECT_FALSE(second->TakeResponse(quit.Token()).Succeeded());

  // The temporary client dies at the end of this statement, while the probe still stalls from the
  // call above. The transfer outlives it and must report an error instead of waiting.
  const auto orphan = CurlHttpClient().Send({.url = settings.probeUrls[0]});
  EXPECT_THAT(orphan->TakeResponse().error, HasSubstr("cancelled"));
}

TEST_F(LocalServicesThreads, OnlyServicesThatTheSettingsLeaveOutAreLocal) {
  const auto mixed = services->Complete({.remoteConfigUrl = "https://real.example"});
  EXPECT_EQ(mixed.remoteConfigUrl, "https://real.example");
  EXPECT_EQ(mixed.objectStore.secretKey, settings.objectStore.secretKey);
  EXPECT_NE(LocalServices({}).Complete().objectStore.secretKey, settings.objectStore.secretKey);
}

}  // namespace
}  // namespace lookwell::services
