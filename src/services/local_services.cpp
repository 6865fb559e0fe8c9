/*
 * Runs the game's services on one HTTP server inside the process. LocalServices forwards to
 * Server, which binds a port, derives the settings from it and listens on a thread of its own. A
 * request passes the FaultSwitch of its service first and then, unless a fault replaces the
 * answer, reaches the handler. Tests and handlers run on different threads, so shared state is
 * kept behind locks in the switches, the sink, the store and around the remote configuration.
 */
#include "services/local_services.h"

#include <fmt/core.h>
#include <httplib.h>

#include <array>
#include <random>
#include <thread>

#include "services/object_store.h"

namespace lookwell::services {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBucket = "lookwell";
constexpr const char* kRemoteConfigPath = "/remote-config";
constexpr const char* kAnalyticsPath = "/analytics";
constexpr const char* kProbePath = "/probe";
// Must equal the number of Service values, which index the switches.
constexpr std::size_t kServiceCount = 4;
// A stalled request keeps its thread until the stall ends, so this also limits how many can stall
// while others are still answered.
constexpr std::size_t kThreadCount = 12;
constexpr std::size_t kMaxPostBytes = 1 << 20;

// Not from the game's generator: a seed must not give the credentials away.
std::string RandomText(std::size_t length, std::string_view alphabet) {
  std::random_device device;
  // Both bounds are inclusive, hence the - 1; the alphabet must not be empty.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text(length, '\0');
  for (char& c : text) c = alphabet[pick(device)];
  return text;
}

AppSettings MakeSettings(int port) {
  const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::string base64 = capitals + "abcdefghijklmnopqrstuvwxyz+/";
  const auto origin = fmt::format("http://{}:{}", kHost, port);
  // The access key has no slash in its alphabet, because ObjectStore looks for the key followed by
  // a slash in the credential.
  return {.objectStore = {origin, kBucket, RandomText(20, capitals), RandomText(43, base64)},
          .remoteConfigUrl = origin + kRemoteConfigPath,
          .analytics = {origin + kAnalyticsPath, RandomText(32, base64)},
          .probeUrls = {origin + kProbePath, origin + kProbePath + "?fallback"}};
}

int Bind(httplib::Server& http) {
  // The default options let another process share the port.
  http.set_socket_options([](socket_t) {});
  http.set_tcp_nodelay(true);
  // Only binds. The port has to be known before the settings can be made, and listening starts
  // later, once the routes are in place.
  const int port = http.bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("The local services found no free port on 127.0.0.1");
  return port;
}

void SendHalfAndHangUp(Reply reply, httplib::Response& response) {
  const auto length = reply.body.size();
  // The full length is announced but only half is written, and returning false ends the transfer:
  // of 11 bytes the client gets 5.
  response.set_content_provider(
      length, reply.contentType,
      [body = std::move(reply.body)](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
      });
}

}  // namespace

class LocalServices::Server {
 public:
  // The initializers depend on the order of the members: http is bound to make the settings, and
  // the sink and the store read those.
  explicit Server(Options options)
      : settings(MakeSettings(Bind(http))),
        sink(settings.analytics.token),
        now(std::move(options.now)),
        store(settings.objectStore, std::move(options.objects), options.cacheBytes),
        remoteConfig(std::move(options.remoteConfig)) {
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    // A connection that is kept open would hold up the stop.
    http.set_keep_alive_max_count(1);
    http.set_payload_max_length(kMaxPostBytes);
    http.Post(kAnalyticsPath, Route(Service::Analytics, &Server::PostAnalytics));
    http.Get(kRemoteConfigPath, Route(Service::RemoteConfig, &Server::GetRemoteConfig));
    http.Get(kProbePath, Route(Service::Probe, &Server::GetProbe));
    // The pattern needs a second slash, so it takes /bucket/key but not /probe. A wrong bucket
    // still arrives here and is answered by the store.
    http.Get("/[^/]+/.*", Route(Service::ObjectStore, &Server::GetObject));

    listener = std::thread([this] { http.listen_after_bind(); });
    // A stop that came before the start would be lost.
    while (!http.is_running()) std::this_thread::yield();
  }

  ~Server() {
    // Wakes the handlers that wait in a stall. Without this, stopping would wait for pool threads
    // that never finish, and the join would hang.
    for (auto& faultSwitch : switches) faultSwitch.Set(Fault::Down);
    http.stop();
    listener.join();
  }

  FaultSwitch& SwitchOf(Service service) { return switches.at(static_cast<std::size_t>(service)); }
  const AppSettings& Settings() const { return settings; }
  const AnalyticsSink& Sink() const { return sink; }

  void SetRemoteConfig(std::string json) {
    const std::scoped_lock lock(remoteConfigMutex);
    remoteConfig = std::move(json);
  }

 private:
  using Answer = Reply (Server::*)(const httplib::Request&);

  httplib::Server::Handler Route(Service service, Answer answer) {
    return [=, this](const httplib::Request& request, httplib::Response& response) {
      // Waits here during a stall, so the handler, and with it the clock that judges signatures,
      // runs only afterwards.
      const Fault fault = SwitchOf(service).Admit();
      // The handler runs for None and CutOff alone. A batch posted under CutOff is therefore
      // stored, although the client sees a broken answer.
      Reply reply = fault == Fault::Down        ? Reply{503, "text/plain", "Service Unavailable"}
                    : fault == Fault::Throttled ? Reply{429, "text/plain", "Too Many Requests"}
                    : fault == Fault::Garbage   ? Reply{200, "text/html", "<html>\xFF\xFE{[\x01"}
                                                : (this->*answer)(request);
      response.status = reply.status;
      // An empty body has no half to send and goes out as usual.
      if (fault == Fault::CutOff && !reply.body.empty()) {
        SendHalfAndHangUp(std::move(reply), response);
      } else {
        response.set_header("Content-Type", reply.contentType);
        response.body = std::move(reply.body);
      }
    };
  }

  Reply GetObject(const httplib::Request& request) {
    // Rounded down to whole seconds, the unit in which signatures are dated.
    return store.Get({request.get_header_value("Host"),
                      request.path,
                      {request.params.begin(), request.params.end()}},
                     std::chrono::floor<std::chrono::seconds>(now()));
  }

  Reply GetRemoteConfig(const httplib::Request&) {
    // The body is copied under the lock, as SetRemoteConfig may replace the text from another
    // thread.
    const std::scoped_lock lock(remoteConfigMutex);
    return {.body = remoteConfig};
  }

  Reply GetProbe(const httplib::Request&) { return {200, "text/plain", "Connected\n"}; }

  Reply PostAnalytics(const httplib::Request& request) {
    return sink.Post(request.get_header_value("Authorization"),
                     {{request.headers.begin(), request.headers.end()}, request.body});
  }

  // Keep this first and the settings second: the constructor's initializers rely on it.
  httplib::Server http;
  const AppSettings settings;
  AnalyticsSink sink;
  const decltype(Options::now) now;
  ObjectStore store;
  std::mutex remoteConfigMutex;
  std::string remoteConfig;
  std::array<FaultSwitch, kServiceCount> switches;
  std::thread listener;
};

LocalServices::LocalServices(Options options)
    : server(std::make_unique<Server>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Server to delete it.
LocalServices::~LocalServices() = default;

AppSettings LocalServices::Complete(AppSettings settings) const {
  const AppSettings& local = server->Settings();
  // The endpoint alone decides for the whole group: settings with keys but no endpoint get the
  // local keys too, since the local store accepts no others. Analytics goes by its URL in the same
  // way.
  if (settings.objectStore.endpoint.empty()) settings.objectStore = local.objectStore;
  if (settings.remoteConfigUrl.empty()) settings.remoteConfigUrl = local.remoteConfigUrl;
  if (settings.analytics.url.empty()) settings.analytics = local.analytics;
  if (settings.probeUrls.empty()) settings.probeUrls = local.probeUrls;
  return settings;
}

void LocalServices::SetFault(Service service, Fault fault) { server->SwitchOf(service).Set(fault); }

void LocalServices::SetRemoteConfig(std::string json) { server->SetRemoteConfig(std::move(json)); }

int LocalServices::RequestCount(Service service) const {
  return server->SwitchOf(service).RequestCount();
}

std::vector<AnalyticsBatch> LocalServices::AnalyticsBatches() const {
  return server->Sink().Batches();
}

}  // namespace lookwell::services
